// Every test of this folder runs with SDL's dummy drivers and the shipped content (its sounds).
#include "engine/assets/Resources.h"
#include "support/InputFixtures.h"

namespace {
class GadgetsEnvironment : public inputtest::InputEnvironment {
public:
    void SetUp() override {
        inputtest::InputEnvironment::SetUp();
        eng::Resources::setContentRoot(TOYTOWER_CONTENT_DIR);
    }
};
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new GadgetsEnvironment);
}  // namespace
