// Day and night in the rooms: every room shows the building's state at each entry, a switch
// cross-fades a room on its timeline and darkens it, the sun ignores taps over the wall in front
// of its sky, a room's sky follows the room, and the drifting sun follows the camera along its
// track.
#include <gtest/gtest.h>

#include "DayNightWorld.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/shell/DontDestory.h"
#include "game/furniture/activities/ChangeWeather.h"
#include "game/furniture/activities/SunTfMove.h"
#include "game/furniture/activities/Sun_Btn.h"

using daynighttest::DayNightWorld;
using nlohmann::json;
using tt::ChangeWeather;
using tt::SceneNameType;

namespace {

// Slack for float comparisons of alphas, positions and heights; the drift speed is held to a
// tighter 1e-4.
constexpr float kTol = 1e-3f;

// Reads the flag on the DontDestory object that the test scene creates, so a DayNightWorld must be
// alive.
bool isDay() {
    return tt::DontDestory::Instance()->isDay;
}

// Checks one room against one state. Clouds and Stars are looked up first because Floor2 has
// neither, but the sun body is used without a check, so body must be false for a room without
// Sky/Sun. A wrong picture path fails too, since alpha() gives -1 for it.
void expectLook(DayNightWorld& w, const std::string& room, bool day, bool body = true) {
    SCOPED_TRACE(room + (day ? " by day" : " by night"));
    EXPECT_NEAR(w.alpha(room + "/Bg"), day ? 1 : 0, kTol);
    EXPECT_NEAR(w.alpha(room + "/Bg_Night"), day ? 0 : 1, kTol);
    if (eng::GameObject* clouds = w.find(room + "/Clouds")) {
        EXPECT_EQ(clouds->activeSelf(), day);
    }
    if (eng::GameObject* stars = w.find(room + "/Stars")) {
        EXPECT_EQ(stars->activeSelf(), !day);
    }
    if (body) {
        EXPECT_EQ(w.find(room + "/Sky/Sun/SunPic")->activeSelf(), day);
        EXPECT_EQ(w.find(room + "/Sky/Sun/MoonPic")->activeSelf(), !day);
    }
}

// Floor1 carries its ChangeWeather on the room itself; Floor2's sits on its Switch object.
ChangeWeather* weather(DayNightWorld& w) {
    return w.get<ChangeWeather>("Floor1");
}

// Whether the body can be touched at this moment; the switch turns this collider off and on again
// along its timeline.
bool sunCollider(DayNightWorld& w) {
    return w.get<eng::Collider2D>("Floor1/Sky/Sun")->enabled();
}

// Sets the flag directly, without ChangeDay, so that only the scene events can bring the pictures
// in line. No frame runs between an event and its check: the room has to change inside the event
// call itself.
TEST(DayNight, EveryRoomShowsTheStateAtCreationAndAtEachSceneEntry) {
    DayNightWorld w;
    EXPECT_TRUE(isDay()) << "day at each launch";
    expectLook(w, "Floor1", true);
    // The flag changed behind the room's back: the next scene entry shows it.
    tt::DontDestory::Instance()->isDay = false;
    tt::MyEvent::Instance()->_LoadSceneDone(SceneNameType::Floor1);
    expectLook(w, "Floor1", false);
    tt::DontDestory::Instance()->isDay = true;
    // The event names Floor2 but Floor1 is checked: a room takes up the state at a scene entry
    // even when another room is the one entered.
    tt::MyEvent::Instance()->_LoadSceneDone(SceneNameType::Floor2);
    expectLook(w, "Floor1", true);
}

// Separates what changes inside ChangeDay (the flag, the sound, the clouds and stars) from what
// needs frames (the picture alphas). The second switch shows that the added darkness is taken off
// again and doesn't pile up: 0.1, then 0.4, then 0.1.
TEST(DayNight, ASwitchFlipsTheFlagFadesTheRoomAndDarkensIt) {
    DayNightWorld w;
    EXPECT_NEAR(w.darkness(), 0.1f, kTol);
    weather(w)->ChangeDay();
    EXPECT_FALSE(isDay());
    EXPECT_EQ(w.sounds, std::vector<std::string>{"changeWeather"});
    EXPECT_FALSE(w.find("Floor1/Clouds")->activeSelf()) << "day objects go at once";
    EXPECT_TRUE(w.find("Floor1/Stars")->activeSelf());
    // Half a second in, the night picture must be partly faded in, which rules out both a jump and
    // a fade that hasn't begun.
    w.world().stepSeconds(0.5);
    EXPECT_GT(w.alpha("Floor1/Bg_Night"), 0.2f);
    EXPECT_LT(w.alpha("Floor1/Bg_Night"), 0.8f);
    w.world().stepSeconds(2.0);
    expectLook(w, "Floor1", false);
    EXPECT_NEAR(w.darkness(), 0.4f, kTol) << "0.3 darker at night";

    weather(w)->ChangeDay();
    w.world().stepSeconds(2.5);
    EXPECT_TRUE(isDay());
    expectLook(w, "Floor1", true);
    EXPECT_NEAR(w.darkness(), 0.1f, kTol) << "and back by day";
    EXPECT_EQ(w.sounds.size(), 2u);
}

// Walks along one switch with checks on both sides of each change: free at 1 s, pictures swapped
// and collider off at 1.2 s, collider on again between 2.14 and 2.24 s. A frame lasts 0.02 s and
// the checks stand at least two frames away from 1 s and 1.2 s, so rounding in the frame count
// can't carry one across.
TEST(DayNight, TheSwitchTimelineFreesAtOneSecondAndHidesTheBodyForItsReturn) {
    DayNightWorld w;
    ChangeWeather* cw = weather(w);
    const eng::Vector3 start = w.find("Floor1/Sky/Sun")->transform()->localPosition();
    cw->ChangeDay();
    w.world().stepSeconds(0.5);
    EXPECT_FALSE(cw->isFinished);
    cw->ChangeDay();  // busy: ignored
    EXPECT_FALSE(isDay()) << "a tap during the switch changes nothing";
    EXPECT_EQ(w.sounds.size(), 1u);
    w.world().stepSeconds(0.44);  // 0.94 s
    EXPECT_FALSE(cw->isFinished);
    w.world().stepSeconds(0.1);  // 1.04 s
    EXPECT_TRUE(cw->isFinished) << "free 1 s after it began";
    EXPECT_TRUE(sunCollider(w)) << "tappable until 1.2 s";
    // The flag already says night, yet the sun's picture stays until the body has finished its way
    // out.
    EXPECT_TRUE(w.find("Floor1/Sky/Sun/SunPic")->activeSelf());
    w.world().stepSeconds(0.1);  // 1.14 s
    EXPECT_TRUE(sunCollider(w));
    w.world().stepSeconds(0.1);  // 1.24 s
    EXPECT_FALSE(sunCollider(w)) << "collider off for the return";
    EXPECT_FALSE(w.find("Floor1/Sky/Sun/SunPic")->activeSelf()) << "pictures swapped at 1.2 s";
    EXPECT_TRUE(w.find("Floor1/Sky/Sun/MoonPic")->activeSelf());
    w.world().stepSeconds(0.9);  // 2.14 s
    EXPECT_FALSE(sunCollider(w));
    w.world().stepSeconds(0.1);  // 2.24 s
    EXPECT_TRUE(sunCollider(w)) << "collider on at the end of the return";
    // The body must come back to exactly where it began, or repeated switches would shift it away
    // from its place.
    const eng::Vector3 end = w.find("Floor1/Sky/Sun")->transform()->localPosition();
    EXPECT_NEAR(end.x, start.x, kTol);
    EXPECT_NEAR(end.y, start.y, kTol);
    EXPECT_NEAR(end.z, start.z, kTol);
}

// Follows the body's x, which starts at 3. At 0.6 s it is on its way out to the left, so x is
// below 3; at 1.3 s, a tenth of a second into the return, it comes in from the other side, so x is
// above 3.
TEST(DayNight, TheBodyTravelsToTheLeftDownThenRisesFromTheRight) {
    DayNightWorld w;
    eng::Transform* sun = w.find("Floor1/Sky/Sun")->transform();
    weather(w)->ChangeDay();
    w.world().stepSeconds(0.6);
    EXPECT_LT(sun->localPosition().x, 3.0f);
    EXPECT_GT(sun->localPosition().x, -14.0f);
    w.world().stepSeconds(0.7);  // 1.3 s: on its way back from the right
    EXPECT_GT(sun->localPosition().x, 3.0f);
    EXPECT_LE(sun->localPosition().x, 12.0f);
}

// With no pair to fade, the switch must still end. If being free hung on a picture's fade,
// isFinished would stay false here and the second ChangeDay would be ignored, leaving the flag at
// night.
TEST(DayNight, ASwitchWithoutNightPicturesIsFreeAfterOneSecond) {
    // The capture has to exist before the world, because the message is logged while the scene
    // loads.
    eng::LogCapture log;
    DayNightWorld w([](json& scene) {
        // The index relies on floor1() listing ChangeWeather first and SceneWeather second.
        json& cw = DayNightWorld::object(scene, "Floor1")["components"][0];
        cw["night"] = json::array();
    });
    EXPECT_TRUE(log.contains("1 day and 0 night pictures")) << "unequal lists are logged";
    ChangeWeather* cw = weather(w);
    cw->ChangeDay();
    w.world().stepSeconds(1.04);
    EXPECT_TRUE(cw->isFinished);
    cw->ChangeDay();
    EXPECT_TRUE(isDay()) << "the second switch runs";
}

// Two day pictures against one night picture leave min(2, 1) = 1 pair. That pair must still fade
// fully, with the extra entry left out rather than matched to a missing partner.
TEST(DayNight, UnequalPictureListsSwitchTheCommonPairsOnly) {
    eng::LogCapture log;
    DayNightWorld w([](json& scene) {
        json& cw = DayNightWorld::object(scene, "Floor1")["components"][0];
        cw["day"] = {"Floor1/Bg", "Floor1/Clouds"};
        cw["day"][1] = "Floor1/Bg";  // a second day picture without a night one
    });
    EXPECT_TRUE(log.contains("only the first 1 pairs switch"));
    weather(w)->ChangeDay();
    w.world().stepSeconds(1.5);
    EXPECT_NEAR(w.alpha("Floor1/Bg_Night"), 1.0f, kTol);
}

// Takes away the body's transform, its sun picture and the room's sky. The 2.5 s run goes past the
// end of the body's return at about 2.2 s, so every stage that would use the missing parts is
// reached.
TEST(DayNight, BrokenSwitchDataIsLoggedNotFatal) {
    eng::LogCapture log;
    DayNightWorld w([](json& scene) {
        json& cw = DayNightWorld::object(scene, "Floor1")["components"][0];
        cw.erase("sun_Tf");
        cw.erase("sun_Spr");
        DayNightWorld::object(scene, "Floor1")["components"][1].erase("sky_Obj");
    });
    EXPECT_TRUE(log.contains("has no sun body"));
    EXPECT_TRUE(log.contains("SceneWeather: 'Floor1' has no sky"));
    weather(w)->ChangeDay();
    w.world().stepSeconds(2.5);
    EXPECT_FALSE(isDay());
}

// Sets the click position by hand, which tests the wall check apart from touch handling. The wall
// spans x -6 to -2 with its top at y 2: a ray down from (-4, 3) meets it, while one from (3, 3)
// passes to its right. OnClick's result tells whether the tap was taken.
TEST(DayNight, TheSunIgnoresTapsWithTheWallUnderThem) {
    DayNightWorld w;
    tt::Sun_Btn* sun = w.get<tt::Sun_Btn>("Floor1/Sky/Sun");
    sun->clickPos_W = eng::Vector3(-4, 3, 0);  // above the wall: the ray down meets it
    EXPECT_FALSE(sun->OnClick());
    EXPECT_TRUE(isDay());
    sun->clickPos_W = eng::Vector3(3, 3, 0);
    EXPECT_TRUE(sun->OnClick());
    EXPECT_FALSE(isDay());
}

// The same rule through real touches: the finger must hit the body's circle collider at world (3,
// 3).
TEST(DayNight, AFingerOnTheSunSwitchesAndAgainOnlyWhenFree) {
    DayNightWorld w;
    const eng::Vector2 sun = w.screenOf({3, 3, 0});
    w.tapAt(sun);
    EXPECT_FALSE(isDay());
    w.tapAt(sun);  // 0.04 s later: busy
    EXPECT_FALSE(isDay());
    // Long enough for the body to be back at its place with its collider on; before that a finger
    // at this point would find nothing to touch.
    w.world().stepSeconds(2.5);
    w.tapAt(w.screenOf({3, 3, 0}));
    EXPECT_TRUE(isDay());
}

// Floor2 is inactive during Floor1's switch, so it can learn of the night only from the shared
// flag when it is entered. The way back tests the reverse: Floor1 was left showing night and must
// come up by day.
TEST(DayNight, NightInEveryRoomEnteredAfterASwitchAndItsSkyFollowsIt) {
    DayNightWorld w;
    EXPECT_TRUE(w.find("Sky1")->activeSelf());
    EXPECT_FALSE(w.find("Sky2")->activeSelf());
    weather(w)->ChangeDay();
    w.world().stepSeconds(2.5);
    w.goIn(SceneNameType::Floor2);
    EXPECT_FALSE(w.find("Sky1")->activeSelf()) << "the sky goes with its room";
    EXPECT_TRUE(w.find("Sky2")->activeSelf());
    expectLook(w, "Floor2", false, false);
    // Floor1's night is 0.1 + 0.3 = 0.4; here the same 0.3 is added to a base of 0.
    EXPECT_NEAR(w.darkness(), 0.3f, kTol) << "an unlit room at night";

    // Floor2's wall switch brings the day back, and Floor1 shows it on the way back in.
    ASSERT_TRUE(w.tap("Floor2/Switch"));
    EXPECT_TRUE(isDay());
    w.world().stepSeconds(1.5);
    expectLook(w, "Floor2", true, false);
    w.goIn(SceneNameType::Floor1);
    expectLook(w, "Floor1", true);
    EXPECT_TRUE(w.find("Sky1")->activeSelf());
}

// The drifting sun in a room 40 units wide (x -8.9 ... 31.1): the camera's right limit is
// 31.1 - 8.89 = 22.2.
json driftingSun(float right, std::vector<std::array<float, 2>> points) {
    // Builds the track objects and their scene paths in one loop, so that the path order matches
    // the point order: three points give Floor1/Track/P0 to P2. No points give two empty lists,
    // which is the case of a sun without a track.
    json track = json::array();
    json paths = json::array();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::string name = "P" + std::to_string(i);
        track.push_back({{"name", name}, {"position", {points[i][0], points[i][1], 0}}});
        paths.push_back("Floor1/Track/" + name);
    }
    return {{"right", right}, {"track", track}, {"paths", paths}};
}

// Builds the usual world with Floor1's right edge moved to the given x and a drifting sun at (-2,
// 3, 1) that should end at x 6. The world is returned as the unnamed temporary, which C++17
// constructs in place; that matters because the audio recorder refers to its sounds member.
DayNightWorld drifting(float right, std::vector<std::array<float, 2>> points) {
    const json d = driftingSun(right, points);
    // The edit runs inside the constructor, so capturing the local d by reference is enough.
    return DayNightWorld([&](json& scene) {
        json& floor = DayNightWorld::object(scene, "Floor1");
        for (json& c : floor["children"])
            if (c["name"] == "Right") c["position"] = {d["right"], -3, 0};
        floor["children"].push_back({{"name", "Track"}, {"children", d["track"]}});
        floor["children"].push_back(
            {{"name", "Drift"},
             {"position", {-2, 3, 1}},
             {"components", {{{"type", "SunTfMove"}, {"sunEndPosX", 6}, {"sunPathPoints", d["paths"]}}}}});
    });
}

// Changes x only; y and z stay, so the view keeps its height and depth.
void moveCamera(float x) {
    eng::Transform* cam = eng::Camera::main()->transform();
    cam->setPosition({x, cam->position().y, cam->position().z});
}

// The speed is sun travel per unit of camera travel: 8 units over the way from the camera's start
// to 22.2. From a camera start of 0 that is about 0.36. Checking both ends of the way fixes the
// offset as well as the slope.
TEST(DayNight, TheDriftingSunFollowsTheCameraFromItsStartToItsRightLimit) {
    DayNightWorld w = drifting(31.1f, {{-10, 2}, {0, 4}, {10, 3}});
    tt::SunTfMove* move = w.get<tt::SunTfMove>("Floor1/Drift");
    ASSERT_TRUE(move->isInit) << "measured at the room's CloseLoading";
    const float camStart = move->camStartPos_World.x;
    const float rightLimit = 31.1f - tt::DontDestory::HalfScreenWidth_World();
    EXPECT_NEAR(move->moveSpeed, (6 - -2) / (rightLimit - camStart), 1e-4);
    w.step();
    eng::Transform* sun = w.find("Floor1/Drift")->transform();
    EXPECT_NEAR(sun->position().x, -2, kTol) << "at the camera's start the sun stands at its start";
    EXPECT_NEAR(sun->position().z, 1, kTol);
    moveCamera(rightLimit);
    // The first frame still takes the height at x -2, which is 3.6, and moves the sun to 6. The
    // second takes it at 6, which lies 0.6 of the way from (0, 4) to (10, 3), so 3.4.
    w.step(2);  // the height is taken at the x before each move
    EXPECT_NEAR(sun->position().x, 6, kTol) << "at the right limit it reaches sunEndPosX";
    EXPECT_NEAR(sun->position().y, 4 + (3 - 4) * 0.6f, kTol);
    EXPECT_NEAR(sun->position().z, 1, kTol);
}

// With the right edge at 5 the limit would be 5 - 8.89 = -3.89, left of the camera's x 0 in the
// scene. The speed must then be 0, not a negative value or a division by a useless distance, even
// if the camera is moved by hand.
TEST(DayNight, ACameraThatCannotMoveRightLeavesTheSunWhereItIs) {
    DayNightWorld w = drifting(5.0f, {});
    tt::SunTfMove* move = w.get<tt::SunTfMove>("Floor1/Drift");
    ASSERT_TRUE(move->isInit);
    EXPECT_EQ(move->moveSpeed, 0.0f);
    moveCamera(3);
    w.step(3);
    const eng::Vector3 p = w.find("Floor1/Drift")->transform()->position();
    EXPECT_NEAR(p.x, -2, kTol);
    EXPECT_NEAR(p.y, 3, kTol) << "no track: the height is kept";
}

// Calls GetYPosInLine directly in a bare world, without camera or room data. Between two points
// the height is linear: x -5 is halfway from (-10, 2) to (0, 4), so 3. Outside the track the
// nearest end's height holds.
TEST(DayNight, TrackHeightTable) {
    eng::TestWorld world;
    eng::GameObject* root = world.create("Room");
    std::vector<eng::Handle<eng::Transform>> points;
    for (auto [x, y] : std::vector<std::array<float, 2>>{{-10, 2}, {0, 4}, {10, 3}}) {
        eng::GameObject* p = world.create("P", root);
        p->transform()->setPosition({x, y, 0});
        points.emplace_back(p->transform());
    }
    eng::GameObject* sunObject = world.create("Sun", root);
    auto* sun = sunObject->addComponent<tt::SunTfMove>();
    struct Case {
        const char* what;
        float x;
        float y;
    };
    const Case cases[] = {
        {"mid-segment rising", -5, 3}, {"mid-segment falling", 5, 3.5f}, {"on an inner point", 0, 4},
        {"on the last point", 10, 3},  {"on the first point", -10, 2},   {"before the track", -40, 2},
        {"after the track", 25, 3},
    };
    sun->sunPathPoints = points;
    for (const Case& c : cases) {
        // Height 7 occurs nowhere on the track, so a result taken from the sun itself would show
        // at once.
        sunObject->transform()->setPosition({c.x, 7, 0});
        EXPECT_NEAR(sun->GetYPosInLine(), c.y, kTol) << c.what;
    }
    sun->sunPathPoints.clear();
    sunObject->transform()->setPosition({1, 7, 0});
    EXPECT_NEAR(sun->GetYPosInLine(), 7, kTol) << "no points: the sun's own height";
    // Both ends are the point (0, 4), so the segment has width 0.
    sun->sunPathPoints = {points[1], points[1]};
    EXPECT_NEAR(sun->GetYPosInLine(), 4, kTol) << "a point with itself: its height, never a division by zero";
}

}  // namespace
