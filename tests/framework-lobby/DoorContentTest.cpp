// The doors of the shipped "Main": every floor has a back door, Floor2 a picture door into Floor3
// and Floor4 an animated one into Floor5, all from the door templates without a complaint; and a
// script that taps them and the back button by their paths walks the building.
#include <gtest/gtest.h>

#include "DoorWorld.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/shell/BackDoor.h"
#include "game/framework/shell/DoorType.h"
#include "game/framework/shell/Main_OpenDoor.h"
#include "game/framework/shell/Main_OpenDoor_DB.h"

using namespace tt;
using doortest::DoorWorld;
using nlohmann::json;

namespace {

TEST(ShippedDoors, EveryFloorHasABackDoorAndTwoFloorsADoorIntoTheNext) {
    eng::LogCapture log;
    DoorWorld w([](json& scene) { scene = DoorWorld::shippedMain(); });
    ASSERT_FALSE(log.contains("failed to load"));
    for (int floor = 1; floor <= 6; ++floor) {
        const std::string name = "Floor" + std::to_string(floor);
        SCOPED_TRACE(name);
        eng::GameObject* back = w.find(name + "/BackDoor");
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(back->activeSelf());
        ASSERT_NE(back->getComponent<BackDoor>(), nullptr);
        EXPECT_EQ(back->getComponent<BackDoor>()->backSceneName, SceneNameType::Nothing);
        EXPECT_TRUE(back->getComponent<BackDoor>()->openDoor);
        EXPECT_TRUE(back->getComponent<BackDoor>()->closeDoor);
        EXPECT_EQ(w.find(name + "/RoomDoor")->activeSelf(), floor == 2);
        EXPECT_EQ(w.find(name + "/RoomDoor_DB")->activeSelf(), floor == 4);
    }
    EXPECT_EQ(w.find("Floor2/RoomDoor")->getComponent<DoorType>()->nextSceneNameType, SceneNameType::Floor3);
    EXPECT_NE(w.find("Floor2/RoomDoor")->getComponent<Main_OpenDoor>(), nullptr);
    EXPECT_EQ(w.find("Floor4/RoomDoor_DB")->getComponent<DoorType>()->nextSceneNameType,
              SceneNameType::Floor5);
    EXPECT_NE(w.find("Floor4/RoomDoor_DB")->getComponent<Main_OpenDoor_DB>(), nullptr);
}

// Floor1's back door, Floor2's door into Floor3, Floor3's back door, the back button, and
// Floor4's animated door into Floor5, each tapped by its path as the tours do, with the lobby's
// floor buttons in between.
TEST(ShippedDoors, AScriptTapsTheDoorsAndTheBackButtonByPath) {
    eng::LogCapture log;
    DoorWorld w([](json& scene) { scene = DoorWorld::shippedMain(); });
    std::vector<SceneNameType> reached;
    eng::Subscription heard =
        MyEvent::Instance()->LoadSceneDone.subscribe([&](SceneNameType s) { reached.push_back(s); });
    const json steps = json::parse(R"([
        {"tap": "SelectRoom/Lobby/FloorList_IgnoreUI/Content/Floor1"}, {"wait": 4},
        {"tap": "Floor1/BackDoor"}, {"waitFrames": 2}, {"tap": "Floor1/BackDoor"}, {"wait": 3.5},
        {"tap": "SelectRoom/Lobby/FloorList_IgnoreUI/Content/Floor2"}, {"wait": 5},
        {"tap": "Floor2/RoomDoor"}, {"waitFrames": 2}, {"tap": "Floor2/RoomDoor"}, {"wait": 3.5},
        {"tap": "Floor3/BackDoor"}, {"waitFrames": 2}, {"tap": "Floor3/BackDoor"}, {"wait": 3.5},
        {"tap": "Main Camera/MyUI/Back_Btn"}, {"wait": 3.5},
        {"drag": {"from": [900, 560], "to": [900, 200], "seconds": 1}}, {"wait": 1.2},
        {"drag": {"from": [900, 560], "to": [900, 200], "seconds": 1}}, {"wait": 1.2},
        {"tap": "SelectRoom/Lobby/FloorList_IgnoreUI/Content/Floor4"}, {"wait": 7},
        {"tap": "Floor4/RoomDoor_DB"}, {"wait": 0.6}, {"tap": "Floor4/RoomDoor_DB"}, {"wait": 3.5}
    ])");
    eng::InputScript script;
    ASSERT_TRUE(script.loadFromJson(steps, "doors"));
    for (int frame = 0; frame < 5000 && !script.finished(); ++frame) {
        script.update(w.world().engine());
        w.step();
    }
    ASSERT_TRUE(script.finished());
    EXPECT_FALSE(log.contains("step skipped"));
    using S = SceneNameType;
    EXPECT_EQ(reached, (std::vector{S::Floor1, S::SelectRoom, S::Floor2, S::Floor3, S::Floor2, S::SelectRoom,
                                    S::Floor4, S::Floor5}));
    EXPECT_FALSE(log.contains("BackDoor '"));
    EXPECT_FALSE(log.contains("Main_OpenDoor"));
    EXPECT_FALSE(log.contains("armature"));
}

}  // namespace
