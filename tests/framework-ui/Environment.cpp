// Every test of this folder runs with SDL's dummy drivers, a 1280 x 720 screen and the shipped
// content (its sounds).
#include "engine/assets/Resources.h"
#include "support/InputFixtures.h"

namespace {
class UiEnvironment : public inputtest::InputEnvironment {
public:
    void SetUp() override {
        inputtest::InputEnvironment::SetUp();
        eng::Resources::setContentRoot(TOYTOWER_CONTENT_DIR);
    }
};
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new UiEnvironment);
}  // namespace
