// Doors with pictures: a first tap opens them (the open picture and the door sound), a second one
// passes through, going in to the door's room or back a scene; every LoadSceneDone puts them back
// to their default state and entering their own scene shows the closed picture again. Also the
// quick double tap, doors that start open, doors without pictures or sound, and doors whose
// data is missing or leads nowhere.
#include <gtest/gtest.h>

#include "DoorWorld.h"
#include "engine/core/Log.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/DoorType.h"
#include "game/framework/shell/MyGlobal.h"

using namespace tt;
using doortest::DoorWorld;
using nlohmann::json;
using Sounds = std::vector<std::string>;

namespace {

SceneNameType activeScene() {
    return MyGlobal::Instance()->ActiveScene_Enum;
}

bool shown(DoorWorld& w, const std::string& path) {
    return w.find(path)->activeSelf();
}

DoorType* doorOf(DoorWorld& w, const std::string& path) {
    return w.find(path)->getComponent<DoorType>();
}

TEST(PictureDoor, OpensOnTheFirstTapGoesInOnTheSecondAndIsClosedAgainOnReturn) {
    DoorWorld w;
    w.goIn(SceneNameType::Floor1);
    DontDestory* manager = DontDestory::Instance();

    ASSERT_TRUE(w.tap("Floor1/RoomDoor"));
    EXPECT_EQ(w.soundsHeard(), (Sounds{"click", "openDoor"}));
    EXPECT_TRUE(shown(w, "Floor1/RoomDoor/Opened"));
    EXPECT_FALSE(shown(w, "Floor1/RoomDoor/Closed"));
    EXPECT_TRUE(doorOf(w, "Floor1/RoomDoor")->isDoorOpen);
    EXPECT_FALSE(manager->IsSwitching()) << "the first tap only opens";

    w.sounds.clear();
    ASSERT_TRUE(w.tap("Floor1/RoomDoor"));
    EXPECT_EQ(w.soundsHeard(), Sounds{"click"}) << "passing plays no door sound";
    EXPECT_TRUE(manager->IsSwitching());
    EXPECT_EQ(manager->nextSceneName, SceneNameType::Floor2);
    EXPECT_EQ(manager->sceneNameLayer, (std::vector{SceneNameType::SelectRoom, SceneNameType::Floor1}))
        << "going in pushes the room left";
    w.step(DoorWorld::kSwitchFrames);
    EXPECT_EQ(activeScene(), SceneNameType::Floor2);
    // LoadSceneDone(Floor2) closed the door's state; its pictures wait for its own scene.
    EXPECT_FALSE(doorOf(w, "Floor1/RoomDoor")->isDoorOpen);
    EXPECT_TRUE(shown(w, "Floor1/RoomDoor/Opened"));

    manager->LoadSceneFakeAsync(SceneNameType::Nothing, false);
    w.step(DoorWorld::kSwitchFrames);
    ASSERT_EQ(activeScene(), SceneNameType::Floor1);
    EXPECT_FALSE(shown(w, "Floor1/RoomDoor/Opened"));
    EXPECT_TRUE(shown(w, "Floor1/RoomDoor/Closed"));
    w.sounds.clear();
    ASSERT_TRUE(w.tap("Floor1/RoomDoor"));
    EXPECT_FALSE(manager->IsSwitching()) << "closed again: the next tap opens it";
    EXPECT_EQ(w.soundsHeard(), (Sounds{"click", "openDoor"}));
}

// A back door goes back where its backSceneName says: for Nothing to the top of the back stack,
// for a named scene there, dropping the top of the stack.
TEST(PictureDoor, BackDoorOpensThenGoesBackByItsBackSceneName) {
    const struct {
        const char* backSceneName;
        SceneNameType reached;
    } cases[] = {{"Nothing", SceneNameType::Floor1}, {"SelectRoom", SceneNameType::SelectRoom}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.backSceneName);
        DoorWorld w([&](json& scene) {
            DoorWorld::floor(scene, "Floor2")["doors"][0]["overrides"] = {
                {{"path", ""}, {"component", "BackDoor"}, {"fields", {{"backSceneName", c.backSceneName}}}}};
        });
        w.goIn(SceneNameType::Floor1);
        w.goIn(SceneNameType::Floor2);
        DontDestory* manager = DontDestory::Instance();

        ASSERT_TRUE(w.tap("Floor2/BackDoor"));
        EXPECT_EQ(w.soundsHeard(), (Sounds{"click", "openDoor"}));
        EXPECT_TRUE(shown(w, "Floor2/BackDoor/Opened"));
        EXPECT_FALSE(shown(w, "Floor2/BackDoor/Closed"));
        EXPECT_FALSE(manager->IsSwitching());

        w.sounds.clear();
        ASSERT_TRUE(w.tap("Floor2/BackDoor"));
        EXPECT_EQ(w.soundsHeard(), Sounds{"click"});
        EXPECT_EQ(manager->nextSceneName, c.reached);
        EXPECT_EQ(manager->sceneNameLayer, std::vector{SceneNameType::SelectRoom}) << "one entry popped";
        w.step(DoorWorld::kSwitchFrames);
        EXPECT_EQ(activeScene(), c.reached);
    }
}

// Two quick taps open the door and switch; a third one during the switch is stopped by the
// loading mask before it reaches the door, so it switches once, without a click.
TEST(PictureDoor, QuickTapsOpenThenSwitchOnceAndTheMaskStopsTheRest) {
    for (const char* path : {"Floor2/BackDoor", "Floor1/RoomDoor"}) {
        SCOPED_TRACE(path);
        DoorWorld w;
        w.goIn(SceneNameType::Floor1);
        if (std::string(path).rfind("Floor2", 0) == 0) w.goIn(SceneNameType::Floor2);
        const std::vector<SceneNameType> stackBefore = DontDestory::Instance()->sceneNameLayer;
        const int shownBefore = w.switchesShown;

        ASSERT_TRUE(w.tap(path));
        ASSERT_TRUE(w.tap(path));
        ASSERT_EQ(w.switchesShown, shownBefore + 1);
        const std::vector<SceneNameType> stackAfter = DontDestory::Instance()->sceneNameLayer;
        EXPECT_NE(stackAfter, stackBefore);
        w.sounds.clear();
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(w.tap(path));
        EXPECT_TRUE(w.sounds.empty()) << "the door heard nothing";
        EXPECT_EQ(w.switchesShown, shownBefore + 1);
        EXPECT_EQ(DontDestory::Instance()->sceneNameLayer, stackAfter);
    }
}

// A door whose default state is open shows its closed picture whenever its room is entered, yet
// the first tap (which shows the open picture) passes through.
TEST(PictureDoor, DefaultOpenDoorLooksClosedOnEntryAndPassesOnTheFirstTap) {
    DoorWorld w([](json& scene) {
        json& door = DoorWorld::floor(scene, "Floor1")["doors"][1];
        door["overrides"][0]["fields"]["defaultIsOpen"] = true;
    });
    w.goIn(SceneNameType::Floor1);
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::Nothing, false);
    w.step(DoorWorld::kSwitchFrames);
    w.goIn(SceneNameType::Floor1);
    EXPECT_TRUE(shown(w, "Floor1/RoomDoor/Closed"));
    EXPECT_FALSE(shown(w, "Floor1/RoomDoor/Opened"));
    EXPECT_TRUE(doorOf(w, "Floor1/RoomDoor")->isDoorOpen);

    w.sounds.clear();
    ASSERT_TRUE(w.tap("Floor1/RoomDoor"));
    EXPECT_TRUE(shown(w, "Floor1/RoomDoor/Opened"));
    EXPECT_EQ(w.soundsHeard(), Sounds{"click"});
    EXPECT_EQ(DontDestory::Instance()->nextSceneName, SceneNameType::Floor2);
    w.step(DoorWorld::kSwitchFrames);
    EXPECT_EQ(activeScene(), SceneNameType::Floor2);
}

// Doors without pictures open and pass as the others do.
TEST(PictureDoor, DoorsWithoutPicturesOpenAndPass) {
    const json collider = {{"type", "BoxCollider"}, {"size", {1.5, 2.7, 1}}};
    const struct {
        const char* name;
        json components;
        SceneNameType reached;
    } cases[] = {
        {"BareBack",
         {collider, {{"type", "MyCollButton"}}, {{"type", "DoorType"}}, {{"type", "BackDoor"}}},
         SceneNameType::SelectRoom},
        {"BareRoom",
         {collider,
          {{"type", "DoorType"}, {"nextSceneNameType", "Floor3"}},
          {{"type", "Main_OpenDoor"}, {"openDoor_Sound", "openDoor"}}},
         SceneNameType::Floor3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DoorWorld w([&](json& scene) {
            DoorWorld::floor(scene, "Floor1")["doors"].push_back(
                {{"name", c.name}, {"position", {0, 0, 0}}, {"components", c.components}});
        });
        eng::LogCapture log;
        w.goIn(SceneNameType::Floor1);
        const std::string path = std::string("Floor1/") + c.name;
        ASSERT_TRUE(w.tap(path));
        EXPECT_EQ(w.soundsHeard(), (Sounds{"click", "openDoor"}));
        EXPECT_TRUE(doorOf(w, path)->isDoorOpen);
        ASSERT_TRUE(w.tap(path));
        w.step(DoorWorld::kSwitchFrames);
        EXPECT_EQ(activeScene(), c.reached);
        EXPECT_FALSE(doorOf(w, path)->isDoorOpen) << "reset by LoadSceneDone";
        EXPECT_FALSE(log.contains("BackDoor '"));
        EXPECT_FALSE(log.contains("Main_OpenDoor '"));
    }
}

// The door sound of a room door is scene data; without one (the default) the door opens silently.
TEST(PictureDoor, RoomDoorPlaysItsOwnSoundOrNone) {
    const struct {
        const char* sound;  // nullptr: the field is left at its default
        Sounds heard;
    } cases[] = {{nullptr, {"click"}}, {"none", {"click"}}, {"confirm", {"click", "confirm"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sound ? c.sound : "default");
        json door = {{"type", "Main_OpenDoor"}};
        if (c.sound) door["openDoor_Sound"] = c.sound;
        DoorWorld w([&](json& scene) {
            DoorWorld::floor(scene, "Floor1")["doors"].push_back(
                {{"name", "Plain"},
                 {"components",
                  {{{"type", "BoxCollider"}, {"size", {1.5, 2.7, 1}}},
                   {{"type", "DoorType"}, {"nextSceneNameType", "Floor2"}},
                   door}}});
        });
        w.goIn(SceneNameType::Floor1);
        ASSERT_TRUE(w.tap("Floor1/Plain"));
        EXPECT_EQ(w.soundsHeard(), c.heard);
        EXPECT_TRUE(doorOf(w, "Floor1/Plain")->isDoorOpen);
    }
}

// A room door that leads to no room (Nothing, or the overlay) would switch every scene off:
// passing it is refused with a log line and the room stays. A door without its state still
// opens and passes, as a closed door.
TEST(PictureDoor, DoorsLeadingNowhereOrWithoutStateAreHandled) {
    for (const char* target : {"Nothing", "Loading"}) {
        SCOPED_TRACE(target);
        DoorWorld w([&](json& scene) {
            DoorWorld::floor(scene, "Floor1")["doors"][1]["overrides"][0]["fields"]["nextSceneNameType"] =
                target;
        });
        w.goIn(SceneNameType::Floor1);
        eng::LogCapture log;
        ASSERT_TRUE(w.tap("Floor1/RoomDoor"));
        ASSERT_TRUE(w.tap("Floor1/RoomDoor"));
        EXPECT_TRUE(log.contains("which is no room"));
        EXPECT_FALSE(DontDestory::Instance()->IsSwitching());
        w.step(DoorWorld::kSwitchFrames);
        EXPECT_EQ(activeScene(), SceneNameType::Floor1);
        EXPECT_TRUE(w.find("Floor1")->activeSelf());
    }

    DoorWorld w([](json& scene) {
        DoorWorld::floor(scene, "Floor1")["doors"].push_back(
            {{"name", "NoState"},
             {"components",
              {{{"type", "BoxCollider"}, {"size", {1.5, 2.7, 1}}},
               {{"type", "MyCollButton"}},
               {{"type", "BackDoor"}}}}});
    });
    eng::LogCapture log;
    w.goIn(SceneNameType::Floor1);
    EXPECT_TRUE(log.contains("no DoorType"));
    ASSERT_TRUE(w.tap("Floor1/NoState"));
    EXPECT_EQ(w.soundsHeard(), (Sounds{"click", "openDoor"}));
    ASSERT_TRUE(w.tap("Floor1/NoState"));
    w.step(DoorWorld::kSwitchFrames);
    EXPECT_EQ(activeScene(), SceneNameType::SelectRoom);
}

}  // namespace
