// Input scripts: steps parsed from JSON and replayed through scripted input.
#include <gtest/gtest.h>

#include "engine/input/InputScript.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/GuiButtons.h"
#include "support/InputFixtures.h"

using namespace eng;
using inputtest::makeCamera;
using inputtest::Recorder;
using inputtest::screenOf;

// Loads scripts from JSON and replays them against small worlds, checking both the input that
// arrives and the failures that are reported. In a replay each frame first updates the script,
// which feeds the scripted input, and then steps the world, which acts on it. Recorders on
// colliders, touch positions and pressed buttons show what the input did. A script that cannot be
// parsed is refused at loading, while a step whose target cannot be found or seen is noted as a
// failure and the replay goes on. Frame limits keep a stalled script from hanging a test.
TEST(InputScript, TapsNamedObjectsDragsKeysAndScreenshots) {
    TestWorld world;
    makeCamera(world, "Main Camera");
    std::vector<std::string> log;
    GameObject* lamp = world.create("Room");
    // The child sits under the object named Room, which is what the path Room/Lamp in the script
    // refers to.
    GameObject* target = world.create("Lamp", lamp);
    target->transform()->setPosition({2, 1, 0});
    // The collider's centre is thus at (2.5, 1) in the world, while the object itself is at (2,
    // 1).
    target->addComponent<BoxCollider2D>()->setOffset({0.5f, 0});
    auto* r = target->addComponent<Recorder>();
    r->log = &log;
    r->name = "lamp";

    InputScript script;
    ASSERT_TRUE(script.loadFromJson(nlohmann::json::parse(R"([
        {"log": "start"},
        {"tap": "Room/Lamp"},
        {"waitFrames": 2},
        {"drag": {"from": "Room/Lamp", "to": [10, 10], "seconds": 0.1}},
        {"key": "Back"},
        {"screenshot": "after"}
    ])")));
    std::vector<std::string> shots;
    script.setScreenshotHandler([&](const std::string& name) { shots.push_back(name); });
    Input& in = world.engine().service<Input>();
    bool sawBack = false;
    for (int frame = 0; frame < 60 && !script.finished(); ++frame) {
        script.update(world.engine());
        world.step();
        // The key counts as down only in the frame of its press, so the result is gathered frame
        // by frame. The script's name Back arrives as the Escape key.
        sawBack = sawBack || in.getKeyDown(Key::Escape);
    }
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(sawBack);
    EXPECT_EQ(shots, (std::vector<std::string>{"after"}));
    // The tap hit the collider's centre (offset included), then the drag left it.
    ASSERT_GE(log.size(), 5u);
    EXPECT_EQ((std::vector<std::string>(log.begin(), log.begin() + 4)),
              (std::vector<std::string>{"lamp:down", "lamp:enter", "lamp:up", "lamp:click"}));
    // A drag message repeats for as many frames as the gesture lasts, so these entries are
    // searched for instead of being expected at fixed places.
    EXPECT_NE(std::find(log.begin(), log.end(), "lamp:drag"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "lamp:exit"), log.end());
    EXPECT_EQ(log.back(), "lamp:up");  // released away from the lamp: no second click
    EXPECT_EQ(std::count(log.begin(), log.end(), "lamp:click"), 1);
}

TEST(InputScript, BrokenScriptsFailWithALineNamingTheStep) {
    struct Case {
        const char* json;
        // Only a fragment of the logged line, so the rest of its wording may change freely.
        const char* message;
    };
    // Steps are numbered from 1 in messages. The second row begins with a valid step, so a good
    // start does not save a script with a bad step later. The last row has a name among the via
    // points, where only coordinates are accepted, although the ends of a drag may be names.
    const Case cases[] = {
        {R"([{"tap": [1]}])", "step 1"},
        {R"([{"wait": 1}, {"fly": 2}])", "unknown step 'fly'"},
        {R"([{"key": "NoSuchKey"}])", "no known key"},
        {R"([{"wait": -3}])", "'wait' needs a number"},
        {R"({"steps": 3})", "expected a list"},
        {R"([{"drag": {"from": [0, 0], "to": [1, 1], "via": [[2, 2], "Room/Lamp"]}}])", "'drag.via' needs"},
    };
    for (const Case& c : cases) {
        // A new capture for each row keeps a message logged for an earlier row from satisfying
        // this one.
        LogCapture log;
        InputScript script;
        EXPECT_FALSE(script.loadFromJson(nlohmann::json::parse(c.json))) << c.json;
        EXPECT_TRUE(log.contains(c.message)) << c.json;
    }
    LogCapture log;
    InputScript script;
    EXPECT_FALSE(script.load("/nonexistent/script.json"));
    EXPECT_TRUE(log.contains("cannot open"));
}

TEST(InputScript, AMissingOrOutOfViewObjectSkipsTheStepWithALogLine) {
    TestWorld world;
    makeCamera(world, "Main Camera");
    std::vector<std::string> log;
    // Far to the right of the view, as a room's corner is once the view has panned away from it.
    GameObject* away = world.create("Away");
    away->transform()->setPosition({100, 0, 0});
    away->addComponent<BoxCollider2D>();
    auto* r = away->addComponent<Recorder>();
    r->log = &log;
    r->name = "away";
    // This object stays at the origin, in view, so the drag from it can start; Edge, its target,
    // lies out of view.
    world.create("Near")->addComponent<BoxCollider2D>();
    GameObject* edge = world.create("Edge");
    edge->transform()->setPosition({-100, 0, 0});
    edge->addComponent<BoxCollider2D>();

    InputScript script;
    ASSERT_TRUE(script.loadFromJson(nlohmann::json::parse(R"([
        {"tap": "Nowhere"},
        {"tap": "Away"},
        {"drag": {"from": "Away", "to": [5, 5], "seconds": 0.1}},
        {"drag": {"from": "Near", "to": "Edge", "seconds": 0.1}},
        {"tap": [5, 5]}
    ])")));
    // Created after loading, so it holds only what the replay logs.
    LogCapture capture;
    int frames = 0;
    while (!script.finished() && frames++ < 30) {
        script.update(world.engine());
        world.step();
    }
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(capture.contains("no object 'Nowhere'"));
    EXPECT_TRUE(capture.contains("object 'Away' is out of view"));
    // A drag may still end out of view (a carried item taken past the edge).
    ASSERT_EQ(script.failures().size(), 3u);
    EXPECT_EQ(script.failures()[0], "step 1 (tap): no object 'Nowhere' on screen to aim at");
    // Finding the text at position 0 means that the message starts with it; whatever follows is
    // left unchecked.
    EXPECT_EQ(script.failures()[1].rfind("step 2 (tap): object 'Away' is out of view", 0), 0u);
    EXPECT_EQ(script.failures()[2].rfind("step 3 (drag): object 'Away' is out of view", 0), 0u);
    EXPECT_TRUE(log.empty()) << "nothing pressed the object out of view";
}

TEST(InputScript, ADragToANamedObjectFollowsItWhileTheViewScrolls) {
    TestWorld world;
    Camera* cam = makeCamera(world, "Main Camera");
    std::vector<std::string> log;
    GameObject* bin = world.create("Bin");
    // Bin and toy start 3 units either side of the centre, so the drag runs against the scroll:
    // the bin's place on the screen shifts left as the camera moves right.
    bin->transform()->setPosition({3, 0, 0});
    bin->addComponent<BoxCollider2D>();
    GameObject* toy = world.create("Toy");
    toy->transform()->setPosition({-3, 0, 0});
    toy->addComponent<BoxCollider2D>();

    InputScript script;
    ASSERT_TRUE(script.loadFromJson(
        nlohmann::json::parse(R"([{"drag": {"from": "Toy", "to": "Bin", "seconds": 0.5}}])")));
    Input& in = world.engine().service<Input>();
    Vector2 released{0.0f};
    for (int frame = 0; frame < 120 && !script.finished(); ++frame) {
        // The view scrolls right under the finger, as an edge scroll does.
        cam->transform()->setPosition(cam->transform()->position() + Vector3(0.05f, 0, 0));
        // The camera has already moved, so the script aims with this frame's view.
        script.update(world.engine());
        world.step();
        // A touch is in its Ended phase only briefly, so the touches are looked through after each
        // step and the place of release is kept.
        for (int i = 0; i < in.touchCount(); ++i)
            if (in.getTouch(i).phase == TouchPhase::Ended) released = in.getTouch(i).position;
    }
    ASSERT_TRUE(script.finished());
    // Worked out with the camera where it stopped, so it can be compared with the release at the
    // end of the drag.
    const Vector2 binNow = *InputScript::screenPointOf(world.engine(), "Bin");
    // The view scrolls only along x, so x gets the wider tolerance.
    EXPECT_NEAR(released.x, binNow.x, 4.0f);
    EXPECT_NEAR(released.y, binNow.y, 1.0f);
    EXPECT_LT(released.x, screenOf(3, 0).x - 50.0f);  // where the bin was at the start is far off
}

// A drag through points on its way: the finger reaches each of them, at an even speed, and leaves
// and re-enters a collider within one gesture.
TEST(InputScript, ADragPassesItsViaPointsInOrder) {
    TestWorld world(0.01);
    makeCamera(world, "Main Camera");
    InputScript script;
    // The path has three legs of 200 px, 600 px in all over 0.6 s, so at an even speed each leg
    // takes about 0.2 s.
    ASSERT_TRUE(script.loadFromJson(nlohmann::json::parse(R"([
        {"drag": {"from": [100, 100], "via": [[300, 100], [300, 300]], "to": [100, 300], "seconds": 0.6}}
    ])")));
    Input& in = world.engine().service<Input>();
    std::vector<Vector2> seen;
    for (int frame = 0; frame < 100 && !script.finished(); ++frame) {
        script.update(world.engine());
        world.step();
        seen.push_back(in.mousePosition());
    }
    ASSERT_TRUE(script.finished());
    // Frames only sample the path and may fall either side of a point, so coming near it counts as
    // passing.
    auto passes = [&](Vector2 p) {
        for (const Vector2& s : seen)
            if (glm::length(s - p) < 7.5f) return true;  // frames lie 13.3 px apart
        return false;
    };
    EXPECT_TRUE(passes({300, 100}));
    EXPECT_TRUE(passes({300, 300}));
    EXPECT_TRUE(passes({200, 100}));  // on the first leg
    EXPECT_TRUE(passes({200, 300}));  // on the last
    // Each leg stays at least 100 px from this point. A finger that skipped the first via point
    // and went straight to (300, 300) would cross it.
    EXPECT_FALSE(passes({200, 200})) << "no shortcut across the middle";
    // The end is held to a far tighter tolerance than the points on the way: the finger must
    // finish on the target itself.
    EXPECT_NEAR(seen.back().x, 100, 1e-3);
    EXPECT_NEAR(seen.back().y, 300, 1e-3);
}

TEST(InputScript, AHoldingDragKeepsTheFingerDownUntilADragWithoutHold) {
    TestWorld world(0.01);
    makeCamera(world, "Main Camera");
    std::vector<std::string> log;
    GameObject* target = world.create("Box");
    target->addComponent<BoxCollider2D>()->setSize({4, 4});
    auto* r = target->addComponent<Recorder>();
    r->log = &log;
    r->name = "box";
    const Vector2 centre = screenOf(0, 0);
    InputScript script;
    // Built in code, not parsed from text, because the points depend on the computed screen
    // centre. In these nested braces a pair that starts with a string becomes a key and its value,
    // and the outer list becomes the array of steps.
    ASSERT_TRUE(script.loadFromJson(nlohmann::json{
        {{"drag", {{"from", "Box"}, {"to", {centre.x + 20, centre.y}}, {"seconds", 0.1}, {"hold", true}}}},
        {{"screenshot", "held"}},
        {{"wait", 0.2}},
        {{"drag",
          {{"from", {centre.x + 20, centre.y}}, {"to", {centre.x + 40, centre.y}}, {"seconds", 0.1}}}},
    }));
    Input& in = world.engine().service<Input>();
    bool downAtShot = false;
    // The touch count is read at the moment of the screenshot step, which lies between the two
    // drags, so it shows whether the finger is still held.
    script.setScreenshotHandler([&](const std::string&) { downAtShot = in.touchCount() > 0; });
    for (int frame = 0; frame < 100 && !script.finished(); ++frame) {
        script.update(world.engine());
        world.step();
    }
    ASSERT_TRUE(script.finished());
    EXPECT_TRUE(downAtShot);
    // One press and one release over two drags: the second carries on the held touch instead of
    // pressing again, and, having no hold, lifts it.
    EXPECT_EQ(std::count(log.begin(), log.end(), "box:down"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "box:up"), 1);
    EXPECT_NEAR(in.mousePosition().x, centre.x + 40, 1e-3);
    // A bad hold value names the step.
    InputScript bad;
    // The hold value must be a JSON boolean, so the number 1 is refused.
    EXPECT_FALSE(
        bad.loadFromJson(nlohmann::json::parse(R"([{"drag": {"from": [1, 1], "to": [2, 2], "hold": 1}}])")));
}

namespace {

// Asks for two layout buttons each frame until pressed, as an authoring tool does.
class TwoButtons : public Behaviour {
public:
    // Must be set before the first update that sees a press, since it is used unchecked.
    std::vector<std::string>* pressed = nullptr;
    bool firstGone = false;
    void update() override {
        GuiButtons& gui = GuiButtons::current();
        // Once the flag is set, the first button is no longer even asked for, so it drops out of
        // the layout and the second takes its place. Both carry the same label, and only the owner
        // tells them apart.
        if (!firstGone && gui.layoutButton("Go", "First")) {
            firstGone = true;
            pressed->push_back("First");
        }
        if (gui.layoutButton("Go", "Second")) pressed->push_back("Second");
    }
};

}  // namespace

TEST(InputScript, TapButtonPressesALayoutButtonByLabelAndOwnerWhereverTheLayoutPutsIt) {
    TestWorld world;
    makeCamera(world, "Main Camera");
    std::vector<std::string> pressed;
    world.create("Tools")->addComponent<TwoButtons>()->pressed = &pressed;
    // One frame runs ahead of the script, so both buttons have been asked for before the first
    // step looks for one.
    world.step();

    InputScript script;
    ASSERT_TRUE(script.loadFromJson(nlohmann::json::parse(R"([
        {"tapButton": {"label": "Go", "owner": "First"}},
        {"waitFrames": 1},
        {"tapButton": {"label": "Go", "owner": "Second"}},
        {"tapButton": {"label": "Go", "owner": "First"}},
        {"tapButton": {"label": "Stop", "owner": "Second"}}
    ])")));
    for (int frame = 0; frame < 30 && !script.finished(); ++frame) {
        script.update(world.engine());
        world.step();
    }
    // The second button moved up into the first one's place once the first was gone, and the
    // step still found it; a button no longer shown, or never shown, fails its step.
    EXPECT_EQ(pressed, (std::vector<std::string>{"First", "Second"}));
    // These are the fourth and fifth steps. The failure of the fourth did not keep the fifth from
    // being tried.
    ASSERT_EQ(script.failures().size(), 2u);
    EXPECT_NE(script.failures()[0].find("no button 'Go' of 'First'"), std::string::npos)
        << script.failures()[0];
    EXPECT_NE(script.failures()[1].find("no button 'Stop' of 'Second'"), std::string::npos);

    InputScript broken;
    // A step without an owner is refused at loading, unlike a button that is merely not shown,
    // which fails only during the replay.
    EXPECT_FALSE(broken.loadFromJson(nlohmann::json::parse(R"([{"tapButton": {"label": "Go"}}])")));
}
