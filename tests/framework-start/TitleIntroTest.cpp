// The title intro after the logo: the lobby's music, the figures, the game name, the wings and the
// start image reaching their placed poses on the 0.8 s beats, and the start button usable only
// once the wings have grown, then logging its event and leaving for "Loading".
#include <gtest/gtest.h>

#include <cmath>

#include "StartWorld.h"
#include "engine/core/Engine.h"
#include "engine/math/Ease.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "game/framework/analytics/AnalyticsService.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/shell/LumoworldAnim.h"
#include "game/framework/shell/Start_Anim.h"

namespace starttest {
namespace {

constexpr float kEps = 1e-3f;

struct Intro {
    StartWorld w;
    double t0 = -1;  // when the logo ended
    eng::Subscription sub;

    explicit Intro(StartOptions options = {}) : w(std::move(options)) {
        tt::LumoworldAnim* logo = w.find("Logo")->getComponent<tt::LumoworldAnim>();
        sub = logo->animFinished.subscribe([this] { t0 = w.now(); });
        EXPECT_TRUE(w.stepUntil([this] { return t0 >= 0; }, 5));
    }
    eng::Transform* tf(const char* path) { return w.find(path)->transform(); }
    eng::Button* button() { return w.find("UI/StartBtn")->getComponent<eng::Button>(); }
    void at(double seconds) { w.stepTo(t0 + seconds); }
    // Steps until the object is shown; seconds from the logo's end.
    double beat(const char* path) {
        EXPECT_TRUE(w.stepUntil([&] { return w.find(path)->activeSelf(); }, 3)) << path;
        return w.now() - t0;
    }
};

TEST(TitleIntro, ElementsReachTheirPlacedPosesOnTheBeats) {
    // A wider screen starts the figures further out.
    for (const auto& [width, halfWidth] : {std::pair{1280, 9.6f}, std::pair{1600, 12.0f}}) {
        SCOPED_TRACE(width);
        StartOptions options;
        options.screenWidth = width;
        Intro in(options);
        const double frame = StartWorld::kStep + 1e-6;
        // 0 s (one frame of motion done): the UI, the figures outside the view on either side.
        EXPECT_TRUE(in.w.find("UI")->activeSelf());
        EXPECT_TRUE(in.w.find("Tuzi")->activeSelf());
        EXPECT_TRUE(in.w.find("Shizi")->activeSelf());
        const float firstFrame = eng::evaluateEase(eng::Ease::OutBack, 0.02f);
        EXPECT_NEAR(in.tf("Tuzi")->position().x, -2.5f - halfWidth + firstFrame * (halfWidth - 3.5f), 0.02f);
        EXPECT_NEAR(in.tf("Shizi")->position().x, halfWidth + 2.5f - firstFrame * (halfWidth - 3.5f), 0.02f);
        EXPECT_FALSE(in.w.find("GameName")->activeSelf());

        // 0.8 s: the name appears above the view and starts to drop.
        EXPECT_NEAR(in.beat("GameName"), 0.8, frame);
        EXPECT_NEAR(in.tf("GameName")->position().y, 5.4f + 2.0f, 0.05f);
        EXPECT_FALSE(in.w.find("ChiBang")->activeSelf());
        EXPECT_EQ(tt::AudioManager::Instance()->GetNowMusicClipName(), "SelectRoom_Bg")
            << "the lobby's music has faded in from the logo's end";

        // 1 s: the figures stand where the scene placed them.
        in.w.stepTo(in.t0 + 1.0);
        EXPECT_NEAR(in.tf("Tuzi")->position().x, -6.0f, kEps);
        EXPECT_NEAR(in.tf("Shizi")->position().x, 6.0f, kEps);
        EXPECT_NEAR(in.tf("Tuzi")->position().y, -2.0f, kEps) << "only x moves";

        // 1.6 s: the wings from nothing, the start image turned by 90 degrees.
        EXPECT_NEAR(in.beat("ChiBang"), 1.6, frame);
        EXPECT_LT(in.tf("ChiBang")->localScale().x, 0.1f);
        EXPECT_TRUE(in.w.find("UI/StartBtn/StartImg")->activeSelf());
        EXPECT_NEAR(in.tf("UI/StartBtn/StartImg")->eulerAngles().z, 90.0f, 4.0f);
        EXPECT_FALSE(in.button()->interactable());

        // 1.8 s: the name has landed.
        in.w.stepTo(in.t0 + 1.8 + frame);
        EXPECT_NEAR(in.tf("GameName")->position().y, 2.0f, kEps);

        // 2.6 s: wings open, image upright, button usable; then the image pulses.
        in.w.stepTo(in.t0 + 2.6 - 3 * StartWorld::kStep);
        EXPECT_FALSE(in.button()->interactable());
        in.w.stepTo(in.t0 + 2.6 + frame);
        EXPECT_NEAR(in.tf("ChiBang")->localScale().x, 1.0f, kEps);
        EXPECT_NEAR(std::remainder(in.tf("UI/StartBtn/StartImg")->eulerAngles().z, 360.0f), 0.0f, 0.01f);
        EXPECT_TRUE(in.button()->interactable());
        in.w.stepTo(in.t0 + 3.1);
        EXPECT_GT(in.tf("UI/StartBtn/StartImg")->localScale().x, 1.05f);
        in.w.stepTo(in.t0 + 3.6 + frame);
        EXPECT_NEAR(in.tf("UI/StartBtn/StartImg")->localScale().x, 1.2f, 0.01f);
    }
}

TEST(TitleIntro, TheStartButtonWorksOnlyAfterTheWingsAndThenLeavesForLoading) {
    Intro in;
    ASSERT_TRUE(StartWorld::waitForAnalytics());
    in.at(2.0);
    in.w.tapUi("UI/StartBtn");
    EXPECT_NE(in.w.find("Main Camera"), nullptr) << "a tap before the wings have grown does nothing";
    EXPECT_TRUE(tt::AnalyticsService::Get().sdk().events().empty());

    in.at(2.7);
    in.w.tapUi("UI/StartBtn");
    std::vector<std::string> names;
    for (const auto& e : tt::AnalyticsService::Get().sdk().events()) names.push_back(e.name);
    EXPECT_EQ(names, std::vector<std::string>{"开始按钮"});
    EXPECT_EQ(in.w.find("Main Camera"), nullptr) << "\"Start\" is replaced";
    EXPECT_NE(in.w.world().engine().scenes().find("Loading"), nullptr);
    EXPECT_EQ(in.w.world().engine().scenes().find("Start"), nullptr);
}

TEST(TitleIntro, TheIntroStopsQuietlyWhenTheStartScreenGoesMidway) {
    Intro in;
    in.at(1.0);
    in.w.world().engine().scenes().loadScene("Loading");
    in.w.step();
    in.w.stepTo(in.t0 + 3.0);  // later beats and the wings' callback find nothing to touch
    EXPECT_EQ(in.w.world().engine().scenes().find("Start"), nullptr);
}

}  // namespace
}  // namespace starttest
