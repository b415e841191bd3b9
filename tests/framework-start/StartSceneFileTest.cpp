// The shipped start scene: it loads with every part found, plays its logo and intro without a
// warning, and its start button leads through "Loading" into "Main", which arrives in the lobby.
// The headless tour of the README then runs from the start screen to the lobby.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

// One line of the run's log: its frame, game time and text.
struct LogLine {
    std::uint64_t frame = 0;
    double time = 0;
    std::string text;
};

std::vector<LogLine> stampedLines(const std::string& log) {
    std::vector<LogLine> lines;
    std::istringstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        LogLine l;
        int used = 0;
        unsigned long long frame = 0;
        if (std::sscanf(line.c_str(), "[frame %llu t=%lf] %n", &frame, &l.time, &used) < 2 || used == 0)
            continue;
        l.frame = frame;
        l.text = line.substr(static_cast<std::size_t>(used));
        lines.push_back(std::move(l));
    }
    return lines;
}

// The tour's pictures: the logo, the title and the lobby, and the advert on the way back from
// Floor1; the floor's visit in the analytics file.
void checkScreenshots(const StartEnvironment& env, const std::filesystem::path& shots,
                      const std::string& out) {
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

// Every line carries its frame and game time, and each switch of the tour shows its four events
// on the switch's timeline: from the call, the app gathers its data at 1.5 s; from the overlay
// (at once going in, after the advert going back), the next scene is on at 2.5 s and the overlay
// closes at 3 s.
void checkSwitchTimeline(const std::string& out) {
    const std::vector<LogLine> lines = stampedLines(out);
    ASSERT_FALSE(lines.empty()) << out;
    std::size_t written = 0;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) written += line.empty() ? 0 : 1;
    EXPECT_EQ(lines.size(), written) << "every line is stamped\n" << out;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_GE(lines[i].frame, lines[i - 1].frame);
        EXPECT_GE(lines[i].time, lines[i - 1].time);
    }

    constexpr double kFrame = 1.0 / 60.0;
    int switches = 0, back = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& call = lines[i].text;
        if (call.rfind("DontDestory: switching ", 0) != 0) continue;
        SCOPED_TRACE(call);
        ++switches;
        const bool goingIn = call.rfind("DontDestory: switching in ", 0) == 0;
        if (!goingIn) ++back;
        const auto from = call.find(" from ") + 6, to = call.find(" to ");
        const std::string last = call.substr(from, to - from), next = call.substr(to + 4);
        const auto find = [&](const std::string& text) -> const LogLine* {
            for (std::size_t j = i + 1; j < lines.size(); ++j) {
                if (lines[j].text.rfind("DontDestory: switching ", 0) == 0) break;
                if (lines[j].text == text) return &lines[j];
            }
            return nullptr;
        };
        const LogLine* shown = find("scene switch: startLoadingScene " + last + " -> " + next);
        const LogLine* gathered = find("scene switch: GetMyData " + last + " -> " + next);
        const LogLine* entered = find("scene switch: LoadSceneDone " + next);
        const LogLine* closed = find("scene switch: CloseLoading " + next);
        ASSERT_TRUE(shown && gathered && entered && closed) << out;
        if (goingIn) {
            EXPECT_EQ(shown->frame, lines[i].frame) << "going in, the overlay shows at once";
        }
        EXPECT_NEAR(gathered->time - lines[i].time, 1.5, kFrame);
        EXPECT_NEAR(entered->time - shown->time, 2.5, kFrame);
        EXPECT_NEAR(closed->time - shown->time, 3.0, kFrame);
    }
    EXPECT_GE(switches, 12) << "into each floor and back";
    EXPECT_GE(back, 6);
}

// Whether the screenshot's objects list an object at `path`.
bool shows(const std::filesystem::path& shots, const std::string& shot, const std::string& path) {
    const nlohmann::json all = nlohmann::json::parse(
        eng::Files::read(shots / (shot + ".objects.json")).value_or(""), nullptr, false);
    if (!all.is_object() || !all.contains("objects")) return false;
    for (const nlohmann::json& o : all["objects"])
        if (o.value("path", "") == path) return true;
    return false;
}

// A fresh data folder meets the first-run tutorial before anything else: the hand in the lobby and
// on Floor1, the back button away until the panel closes, the piece it pulled out kept, and the
// lobby after it without a hand; the record it writes lets the next launch skip it.
void checkTutorial(const StartEnvironment& env, const std::filesystem::path& shots, const std::string& out) {
    const std::string hand = "Main Camera/MyUI/Tutorial/LeadHand/Hand";
    const std::string back = "Main Camera/MyUI/Back_Btn";
    EXPECT_TRUE(shows(shots, "tutorial-lobby", hand));
    EXPECT_TRUE(shows(shots, "tutorial-floor1", hand));
    EXPECT_FALSE(shows(shots, "tutorial-floor1", back));
    EXPECT_TRUE(shows(shots, "tutorial-drag-hint", hand));
    EXPECT_TRUE(shows(shots, "tutorial-done", back));
    EXPECT_FALSE(shows(shots, "tutorial-done", hand));
    EXPECT_TRUE(shows(shots, "tutorial-done",
                      "Floor1/FurnitureFloor/FurnitureGround/bedroom_ins_01(Clone)/GroundColl"));
    EXPECT_FALSE(shows(shots, "lobby", hand));
    EXPECT_NE(out.find("BeginnerLead: the first-run tutorial is done"), std::string::npos);

    // The next launch on the tour's folder: no hand, Floor2 taken at once.
    const std::filesystem::path again = env.dir / "again";
    const std::string command = std::string("\"") + TOYTOWER_BINARY +
                                "\" --headless --scene Main --log --script \"" + TOYTOWER_CONTENT_DIR +
                                "/scripts/tutorial-second-launch.json\" --screenshots \"" + again.string() +
                                "\" --data-dir \"" + (env.dir / "data").string() + "\" > \"" +
                                (env.dir / "again.log").string() + "\" 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << eng::Files::read(env.dir / "again.log").value_or("");
    EXPECT_FALSE(shows(again, "tutorial-second-launch", hand));
    EXPECT_NE(
        eng::Files::read(env.dir / "again.log").value_or("").find("startLoadingScene SelectRoom -> Floor2"),
        std::string::npos);
}

// The README's headless tour, with --log, from an empty data folder.
TEST(StartSceneFile, TheHeadlessTourRunsThroughTheBuildingAndItsLogShowsEachSwitch) {
    StartEnvironment env;
    const std::filesystem::path shots = env.dir / "shots";
    const std::string command = std::string("\"") + TOYTOWER_BINARY + "\" --headless --script \"" +
                                TOYTOWER_CONTENT_DIR + "/tour.json\" --screenshots \"" + shots.string() +
                                "\" --data-dir \"" + (env.dir / "data").string() + "\" --log > \"" +
                                (env.dir / "run.log").string() + "\" 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << eng::Files::read(env.dir / "run.log").value_or("");
    const std::string out = eng::Files::read(env.dir / "run.log").value_or("");
    {
        SCOPED_TRACE("screenshots");
        checkScreenshots(env, shots, out);
    }
    {
        SCOPED_TRACE("switch timeline");
        checkSwitchTimeline(out);
    }
    {
        SCOPED_TRACE("first-run tutorial");
        checkTutorial(env, shots, out);
    }
}

}  // namespace
}  // namespace starttest
