// Animated doors: the first tap plays the armature's open animation once with the door sound, the
// next one passes; they stay open for the run. The back door is a collider button, the room door
// a touchable item clicked through the touch router. Doors missing their animation or armature
// still open and pass. A touchable scene changer goes in on every click.
#include <gtest/gtest.h>

#include "DoorWorld.h"
#include "engine/anim/Armature.h"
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

// Counts the completed plays of each animation of the armature at `path`.
struct Completions {
    Completions(DoorWorld& w, const std::string& path) {
        armature = eng::Armature::findIn(w.find(path));
        if (armature)
            subscription = armature->completeEvent().subscribe([this](const std::string& name) {
                if (name == "open") ++open;
            });
    }
    eng::Armature* armature = nullptr;
    int open = 0;
    eng::Subscription subscription;
};

TEST(AnimatedDoor, BackDoorPlaysItsOpenAnimationOnceThenGoesBackAndStaysOpen) {
    DoorWorld w;
    w.goIn(SceneNameType::Floor1);
    w.goIn(SceneNameType::Floor2);
    DontDestory* manager = DontDestory::Instance();
    Completions plays(w, "Floor2/BackDoor_DB");
    ASSERT_NE(plays.armature, nullptr);
    EXPECT_EQ(plays.armature->lastAnimationName(), "close");

    ASSERT_TRUE(w.tap("Floor2/BackDoor_DB"));
    EXPECT_EQ(w.soundsHeard(), (Sounds{"click", "openDoor"}));
    EXPECT_EQ(plays.armature->lastAnimationName(), "open");
    EXPECT_FALSE(manager->IsSwitching());
    w.step(100);
    EXPECT_EQ(plays.open, 1) << "played once";

    w.sounds.clear();
    ASSERT_TRUE(w.tap("Floor2/BackDoor_DB"));
    EXPECT_EQ(w.soundsHeard(), Sounds{"click"});
    EXPECT_EQ(manager->nextSceneName, SceneNameType::Floor1);
    w.step(DoorWorld::kSwitchFrames);
    ASSERT_EQ(activeScene(), SceneNameType::Floor1);

    // Back in its room the door is still open: one tap goes back, without the animation.
    w.goIn(SceneNameType::Floor2);
    EXPECT_TRUE(w.find("Floor2/BackDoor_DB")->getComponent<DoorType>()->isDoorOpen);
    w.sounds.clear();
    ASSERT_TRUE(w.tap("Floor2/BackDoor_DB"));
    EXPECT_EQ(w.soundsHeard(), Sounds{"click"});
    EXPECT_EQ(manager->nextSceneName, SceneNameType::Floor1);
    w.step(DoorWorld::kSwitchFrames);
    EXPECT_EQ(plays.open, 1);
}

TEST(AnimatedDoor, RoomDoorOpensThroughTheTouchRouterThenGoesInAndStaysOpen) {
    DoorWorld w;
    w.goIn(SceneNameType::Floor1);
    w.goIn(SceneNameType::Floor2);
    DontDestory* manager = DontDestory::Instance();
    Completions plays(w, "Floor2/RoomDoor_DB");
    ASSERT_NE(plays.armature, nullptr);

    ASSERT_TRUE(w.tap("Floor2/RoomDoor_DB"));
    EXPECT_EQ(w.soundsHeard(), (Sounds{"click", "openDoor"})) << "the router's click, then the door";
    EXPECT_EQ(plays.armature->lastAnimationName(), "open");
    EXPECT_FALSE(manager->IsSwitching());

    ASSERT_TRUE(w.tap("Floor2/RoomDoor_DB"));
    EXPECT_EQ(manager->nextSceneName, SceneNameType::Floor3);
    EXPECT_EQ(manager->sceneNameLayer,
              (std::vector{SceneNameType::SelectRoom, SceneNameType::Floor1, SceneNameType::Floor2}));
    w.step(DoorWorld::kSwitchFrames);
    ASSERT_EQ(activeScene(), SceneNameType::Floor3);

    manager->LoadSceneFakeAsync(SceneNameType::Nothing, false);
    w.step(DoorWorld::kSwitchFrames);
    ASSERT_EQ(activeScene(), SceneNameType::Floor2);
    w.sounds.clear();
    ASSERT_TRUE(w.tap("Floor2/RoomDoor_DB"));
    EXPECT_EQ(w.soundsHeard(), Sounds{"click"});
    EXPECT_EQ(manager->nextSceneName, SceneNameType::Floor3) << "still open: one tap goes in";
    w.step(DoorWorld::kSwitchFrames);
    EXPECT_EQ(plays.open, 1);
}

// A door whose open animation is missing, or that has no armature, logs it and still opens (with
// its sound) and passes.
TEST(AnimatedDoor, DoorsMissingTheirAnimationStillOpenAndPass) {
    const struct {
        const char* name;
        const char* path;
        std::function<void(json&)> edit;
        const char* logged;
        SceneNameType reached;
    } cases[] = {
        {"back door without its animation", "Floor2/BackDoor_DB",
         [](json& scene) {
             DoorWorld::floor(scene, "Floor2")["doors"][1]["overrides"] = {
                 {{"path", ""}, {"component", "BackDoor_DB"}, {"fields", {{"openDoorName", "swing"}}}}};
         },
         "swing", SceneNameType::Floor1},
        {"room door without an armature", "Floor2/Plain",
         [](json& scene) {
             DoorWorld::floor(scene, "Floor2")["doors"].push_back(
                 {{"name", "Plain"},
                  {"components",
                   {{{"type", "BoxCollider"}, {"size", {1.5, 2.7, 1}}},
                    {{"type", "DoorType"}, {"nextSceneNameType", "Floor3"}},
                    {{"type", "Main_OpenDoor_DB"}, {"openDoorName", "open"}}}}});
         },
         "no armature", SceneNameType::Floor3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DoorWorld w(c.edit);
        eng::LogCapture log;
        w.goIn(SceneNameType::Floor1);
        w.goIn(SceneNameType::Floor2);
        ASSERT_TRUE(w.tap(c.path));
        EXPECT_TRUE(log.contains(c.logged));
        EXPECT_EQ(w.soundsHeard(), (Sounds{"click", "openDoor"}));
        EXPECT_TRUE(w.find(c.path)->getComponent<DoorType>()->isDoorOpen);
        ASSERT_TRUE(w.tap(c.path));
        w.step(DoorWorld::kSwitchFrames);
        EXPECT_EQ(activeScene(), c.reached);
    }
}

// A touchable scene changer goes in to its target on every click, and refuses a target that is
// no room.
TEST(SceneChanger, GoesInOnEveryClickAndRefusesNoRoom) {
    auto changer = [](const char* target) {
        return [target](json& scene) {
            DoorWorld::floor(scene, "Floor1")["doors"].push_back(
                {{"name", "Lift"},
                 {"position", {0, 0, 0}},
                 {"components",
                  {{{"type", "BoxCollider"}, {"size", {1.5, 1.5, 1}}},
                   {{"type", "Main_LoadScene"}, {"targetSceneName", target}}}}});
        };
    };
    {
        DoorWorld w(changer("Floor3"));
        w.goIn(SceneNameType::Floor1);
        DontDestory* manager = DontDestory::Instance();
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            ASSERT_TRUE(w.tap("Floor1/Lift"));
            EXPECT_EQ(manager->nextSceneName, SceneNameType::Floor3);
            w.step(DoorWorld::kSwitchFrames);
            ASSERT_EQ(activeScene(), SceneNameType::Floor3);
            manager->LoadSceneFakeAsync(SceneNameType::Nothing, false);
            w.step(DoorWorld::kSwitchFrames);
            ASSERT_EQ(activeScene(), SceneNameType::Floor1);
        }
    }
    {
        DoorWorld w(changer("Nothing"));
        w.goIn(SceneNameType::Floor1);
        eng::LogCapture log;
        ASSERT_TRUE(w.tap("Floor1/Lift"));
        EXPECT_TRUE(log.contains("which is no room"));
        EXPECT_FALSE(DontDestory::Instance()->IsSwitching());
    }
}

}  // namespace
