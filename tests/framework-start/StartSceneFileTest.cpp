// The shipped start scene: it loads with every part found, plays its logo and intro without a
// warning, and its start button leads through "Loading" into "Main", which arrives in the lobby.
// The headless tour of the README then runs from the start screen to the lobby.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "StartWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/PlaceholderAdvertView.h"
#include "engine/render/Camera.h"
#include "engine/render/Png.h"
#include "engine/services/Files.h"
#include "engine/ui/Button.h"
#include "game/framework/analytics/AnalyticsService.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/framework/shell/SceneProperty.h"
#include "game/framework/shell/Start_Anim.h"

namespace starttest {
namespace {

TEST(StartSceneFile, RunsFromTheLogoThroughLoadingIntoTheLobby) {
    eng::LogCapture log;
    StartOptions options;
    options.shippedScene = true;
    StartWorld w(options);
    ASSERT_NE(w.find("Main Camera"), nullptr);
    auto* start = w.find("Main Camera")->getComponent<tt::Start_Anim>();
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->tuzi && start->shizi && start->gameName_Tf && start->chiBang_Tf && start->startImg &&
                start->startBtn && start->UI)
        << "every title part is set in the scene";
    EXPECT_EQ(w.find("Main Camera")->tag(), "MainCamera");

    eng::Button* button = start->startBtn.get();
    ASSERT_TRUE(w.stepUntil([&] { return button->interactable(); }, 15));
    EXPECT_FALSE(log.contains("LumoworldAnim:")) << "every logo armature completes on its own";
    EXPECT_FALSE(log.contains("Start_Anim: no"));
    EXPECT_FALSE(log.contains("armature:"));
    EXPECT_FALSE(w.find("Logo")->activeSelf());

    ASSERT_TRUE(StartWorld::waitForAnalytics());
    w.tapUi("UI/StartBtn");
    bool logged = false;
    for (const auto& e : tt::AnalyticsService::Get().sdk().events()) logged |= e.name == "开始按钮";
    EXPECT_TRUE(logged);
    eng::SceneManager& scenes = w.world().engine().scenes();
    ASSERT_TRUE(
        w.stepUntil([&] { return scenes.find("Main") != nullptr && scenes.find("Loading") == nullptr; }, 10))
        << "\"Loading\" brings \"Main\" in and goes";
    w.world().stepSeconds(1.0);
    EXPECT_EQ(tt::MyGlobal::Instance()->ActiveScene_Enum, tt::SceneNameType::SelectRoom);
    EXPECT_EQ(scenes.find("Start"), nullptr);
    // What Main's globals set up as they woke beside the loading scene outlives that scene: the
    // touch router aims through Main's camera.
    eng::Camera* cam = tt::SceneProperty::Instance()->MainCam();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->gameObject()->scene()->name(), "Main");
}

TEST(StartSceneFile, TheHeadlessTourReachesTheLobbyWithItsThreeScreenshots) {
    StartEnvironment env;
    const std::filesystem::path shots = env.dir / "shots";
    const std::string command = std::string("\"") + TOYTOWER_BINARY + "\" --headless --script \"" +
                                TOYTOWER_CONTENT_DIR + "/tour.json\" --screenshots \"" + shots.string() +
                                "\" --data-dir \"" + (env.dir / "data").string() + "\" --log > \"" +
                                (env.dir / "run.log").string() + "\" 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << eng::Files::read(env.dir / "run.log").value_or("");
    const std::string out = eng::Files::read(env.dir / "run.log").value_or("");
    for (const char* name : {"logo", "title", "lobby"})
        EXPECT_TRUE(std::filesystem::is_regular_file(shots / (std::string(name) + ".png"))) << name << "\n"
                                                                                            << out;
    EXPECT_EQ(out.find("step skipped"), std::string::npos) << "the start button was found\n" << out;
    // Three different pictures: the logo, the title and the lobby.
    const auto logo = eng::Files::read(shots / "logo.png").value_or("");
    const auto title = eng::Files::read(shots / "title.png").value_or("");
    const auto lobby = eng::Files::read(shots / "lobby.png").value_or("");
    EXPECT_NE(logo, title);
    EXPECT_NE(title, lobby);
    EXPECT_NE(logo, lobby);

    // On the way back from Floor1 the interstitial shows as the placeholder, with its close button
    // at the top right; then the floor's visit is in the analytics file with its length.
    const auto advert = eng::Png::decode(eng::Files::read(shots / "floor1-back-advert.png").value_or(""));
    ASSERT_TRUE(advert.has_value()) << out;
    const eng::Rect close = eng::PlaceholderAdvertView::closeButtonRect();
    // Just inside the box's lower-left corner, clear of its white X.
    const int x = static_cast<int>(close.x) + 4;
    const int y = advert->height - 1 - (static_cast<int>(close.y) + 4);  // rows top to bottom
    const eng::Color32 c = advert->at(x, y);
    EXPECT_LT(std::max({c.r, c.g, c.b}), 90) << "the close button's dark box";
    const std::string analytics = eng::Files::read(env.dir / "data" / "analytics.jsonl").value_or("");
    for (const char* event : {"Floor1楼场景进入", "Floor1楼场景退出", "Floor1楼场景时长"})
        EXPECT_NE(analytics.find(std::string("\"event\":\"") + event + "\""), std::string::npos) << event;
    const auto length = analytics.find("Floor1楼场景时长");
    ASSERT_NE(length, std::string::npos);
    EXPECT_NE(analytics.find("\"time\":", length), std::string::npos) << "the visit's length";
}

}  // namespace
}  // namespace starttest
