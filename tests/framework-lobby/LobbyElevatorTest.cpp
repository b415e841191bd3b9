// A floor button's tap and the elevator's trip: every button stops taking taps, the elevator shows
// the floor and travels at 5 units a second, starting at most a little way off the screen, its
// sound starts 1.2 s before arrival (at once on a shorter trip), and the switch into the floor
// starts 0.3 s after arrival. A second tap during the trip changes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "LobbyWorld.h"
#include "engine/core/Log.h"
#include "engine/render/TextMesh.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/MyGlobal.h"

using namespace tt;
using lobbytest::LobbyWorld;

namespace {

constexpr double kStep = LobbyWorld::kStep;

int framesFor(double seconds) {
    return static_cast<int>(std::lround(seconds / kStep));
}

float worldY(const eng::GameObject* o) {
    return o->transform()->position().y;
}

// Frame numbers (from the first stepped frame) at which the trip's milestones were first seen.
struct Trip {
    std::optional<int> arrived, sound, switched;
};

Trip watchTrip(LobbyWorld& w, float endY, int frames) {
    Trip trip;
    eng::GameObject* car = w.elevator()->gameObject();
    DontDestory* manager = DontDestory::Instance();
    for (int i = 1; i <= frames; ++i) {
        w.step();
        if (!trip.arrived && std::fabs(worldY(car) - endY) < 1e-4f) trip.arrived = i;
        if (!trip.sound && w.elevatorSoundPlaying()) trip.sound = i;
        if (!trip.switched && manager->IsSwitching()) trip.switched = i;
    }
    return trip;
}

TEST(LobbyElevator, ATapSendsTheElevatorAndSwitchesIntoTheFloorAfterItArrives) {
    LobbyWorld w;
    w.settle();
    w.lobby()->selectRTf->setAnchoredPosition({0, 40});
    w.step();
    // Start the elevator further down so that the trip lasts longer than the sound's lead time.
    eng::GameObject* car = w.elevator()->gameObject();
    eng::Vector3 at = car->transform()->position();
    at.y = -8.0f;
    car->transform()->setPosition(at);
    eng::GameObject* floor3 = w.find(LobbyWorld::floorPath(3));
    const float endY = worldY(w.find(LobbyWorld::floorPath(3) + "/elePoint"));
    ASSERT_GT(endY, -5.4f);
    ASSERT_LT(endY, 5.4f) << "the stop is on screen";
    int rooms = 0;
    auto heard = w.lobby()->onRoomClick.subscribe([&] { ++rooms; });

    w.input().touchDown(0, w.screenOf(floor3));
    w.step();
    w.input().touchUp(0, w.screenOf(floor3));
    const double duration = std::fabs(-8.0f - endY) / 5.0;
    const Trip trip = watchTrip(w, endY, framesFor(duration + 1.0));

    EXPECT_EQ(rooms, 1);
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(w.floor(k)->canClick) << "floor " << k;
    EXPECT_FALSE(w.lobby()->scrollRect->enabled());
    EXPECT_EQ(w.find("SelectRoom/Lobby/FloorList_IgnoreUI/Content/Elevator/FloorNum")
                  ->getComponent<eng::TextMesh>()
                  ->text(),
              "3");
    ASSERT_TRUE(trip.arrived && trip.sound && trip.switched);
    // The release reaches the button in the first stepped frame, which starts the trip.
    EXPECT_NEAR(*trip.arrived, framesFor(duration) + 1, 1);
    EXPECT_NEAR(*trip.sound, framesFor(duration - 1.2) + 1, 1);
    EXPECT_NEAR(*trip.switched - *trip.arrived, framesFor(0.3), 1);
    EXPECT_EQ(DontDestory::Instance()->nextSceneName, SceneNameType::Floor3);
    ASSERT_FALSE(DontDestory::Instance()->sceneNameLayer.empty());
    EXPECT_EQ(DontDestory::Instance()->sceneNameLayer.back(), SceneNameType::SelectRoom) << "going in";

    w.step(LobbyWorld::kSwitchFrames);
    EXPECT_EQ(MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::Floor3);
}

TEST(LobbyElevator, ASecondTapDuringTheTripIsIgnored) {
    LobbyWorld w;
    w.settle();
    w.tap(w.find(LobbyWorld::floorPath(2)));
    const float endY = worldY(w.find(LobbyWorld::floorPath(2) + "/elePoint"));
    w.tap(w.find(LobbyWorld::floorPath(1)));
    w.stepSeconds(3.0);
    EXPECT_NEAR(worldY(w.elevator()->gameObject()), endY, 1e-4f);
    EXPECT_EQ(w.find("SelectRoom/Lobby/FloorList_IgnoreUI/Content/Elevator/FloorNum")
                  ->getComponent<eng::TextMesh>()
                  ->text(),
              "2");
    EXPECT_EQ(DontDestory::Instance()->nextSceneName, SceneNameType::Floor2);
    EXPECT_EQ(DontDestory::Instance()->sceneNameLayer.size(), 1u);
}

// A floor button whose scene data leads to no room (Nothing): its tap is refused with a log line
// and nothing switches; the lobby keeps taking taps, and another floor's trip runs as usual.
TEST(LobbyElevator, AFloorButtonLeadingToNoRoomIsRefused) {
    LobbyWorld w([](nlohmann::json& scene) {
        for (auto& o : scene["objects"]) {
            if (o["name"] != "SelectRoom") continue;
            for (auto& child : o["children"])
                if (child.value("name", "") == "Lobby")
                    child["overrides"] = {{{"path", "FloorList_IgnoreUI/Content/Floor2"},
                                           {"component", "SR_FloorItem"},
                                           {"fields", {{"sceneType", "Nothing"}}}}};
        }
    });
    w.settle();
    DontDestory* manager = DontDestory::Instance();
    eng::LogCapture log;
    w.tap(w.find(LobbyWorld::floorPath(2)));
    EXPECT_TRUE(log.contains("which is no room"));
    w.stepSeconds(5.0);
    EXPECT_FALSE(manager->IsSwitching());
    EXPECT_TRUE(manager->sceneNameLayer.empty());
    EXPECT_EQ(MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::SelectRoom);
    EXPECT_FALSE(w.find("Main Camera/LoadingMask")->activeSelf());
    EXPECT_TRUE(w.floor(1)->canClick);

    w.tap(w.find(LobbyWorld::floorPath(1)));
    w.stepSeconds(5.0);
    w.step(LobbyWorld::kSwitchFrames);
    EXPECT_EQ(MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::Floor1);
}

// The camera sits at y 0 and half the screen is 5.4 units high: a trip starts at most 5.5 units
// below the screen (y -10.9) or 0.3 above it (y 5.7).
TEST(LobbyElevator, ATripStartsAtMostALittleWayOffTheScreen) {
    const struct {
        float from;
        float stop;
        float startsAt;
    } cases[] = {
        {-40.0f, 0.0f, -10.9f},                        // far below: jumps up first
        {-10.9f, 0.0f, -10.9f},                        // at the limit: stays
        {-6.0f, 0.0f, -6.0f},                          // just off the screen: stays
        {2.0f, -3.0f, 2.0f},                           // on the screen
        {5.7f, -3.0f, 5.7f},    {30.0f, -3.0f, 5.7f},  // far above: jumps down first
    };
    LobbyWorld w;
    w.settle();
    SR_Elevator* elevator = w.elevator();
    eng::Transform* car = elevator->transform();
    eng::GameObject* stop = w.world().create("Stop");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from);
        stop->transform()->setPosition({0, c.stop, 0});
        car->setPosition({car->position().x, c.from, car->position().z});
        int arrivals = 0;
        elevator->ElevatorMove(stop->transform(), [&] { ++arrivals; });
        EXPECT_NEAR(car->position().y, c.startsAt, 1e-4f);
        const double duration = std::fabs(c.startsAt - c.stop) / 5.0;
        const Trip trip = watchTrip(w, c.stop, framesFor(duration + 0.6));
        ASSERT_TRUE(trip.arrived);
        EXPECT_NEAR(*trip.arrived, framesFor(duration), 1);
        EXPECT_EQ(arrivals, 1);
    }
}

TEST(LobbyElevator, ATripShorterThanTheSoundsLeadPlaysItAtOnce) {
    LobbyWorld w;
    w.settle();
    SR_Elevator* elevator = w.elevator();
    eng::GameObject* stop = w.world().create("Stop");
    stop->transform()->setPosition({0, elevator->transform()->position().y + 2.0f, 0});  // 0.4 s
    bool arrived = false;
    elevator->ElevatorMove(stop->transform(), [&] { arrived = true; });
    EXPECT_TRUE(w.elevatorSoundPlaying());
    w.stepSeconds(0.4 + 0.3 - 0.06);
    EXPECT_FALSE(arrived);
    w.stepSeconds(0.1);
    EXPECT_TRUE(arrived);
}

}  // namespace
