// Every test of this folder runs with SDL's dummy video driver and a 1280 x 720 screen.
#include "support/InputFixtures.h"

namespace {
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new inputtest::InputEnvironment);
}
