// Props that react to the room: the flying fish once per entry into view (also after the room was
// left and entered again) and the small game made fresh for each visit.
#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/shell/DontDestory.h"
#include "game/furniture/props/tap/LittleGame.h"
#include "game/furniture/props/tap/Main_YiLong.h"
#include "support/PropsWorld.h"

using propstest::PropsWorld;

namespace {

// Puts one fish far to the right of the camera's starting place and counts the finished plays of
// "hd". The tests move the camera, never the fish.
class FlyingFish : public ::testing::Test {
protected:
    void SetUp() override {
        room = w.world.create("Room");
        fish = w.world.create("Main_YiLong", room);
        // At x 20 the fish is out of view with the camera at 0 and in view with it at 18, the two
        // places the tests use.
        fish->transform()->setPosition({20, 0, 0});
        armature = w.armature("Fish", fish, {});
        armature->setData(PropsWorld::armatureData({}, 0.5f));
        // "hd" plays once here: its own count is endless, the fish asks for one.
        sub = armature->completeEvent().subscribe([this](const std::string& n) { plays += n == "hd"; });
        // Assigned before the first step, so the fish has its armature when it starts.
        fish->addComponent<tt::Main_YiLong>()->UAC = armature;
        w.step();
    }
    void cameraAt(float x) { w.camera->transform()->setPosition({x, 0, -10}); }

    PropsWorld w;
    eng::GameObject* room = nullptr;
    eng::GameObject* fish = nullptr;
    eng::Armature* armature = nullptr;
    eng::Subscription sub;
    int plays = 0;
};

TEST_F(FlyingFish, PlaysOncePerEntryIntoViewAndHidesWhenOut) {
    w.stepSeconds(3.0);
    EXPECT_EQ(plays, 0) << "out of view";
    cameraAt(18);
    // Gives the fish a little over a second to notice that the camera has moved; its reaction is
    // not expected in the same frame.
    w.stepSeconds(1.05);
    EXPECT_TRUE(armature->gameObject()->activeSelf());
    EXPECT_TRUE(armature->isPlaying());
    w.stepSeconds(5.0);
    // Ten times the length of the 0.5 s action, so a fish that played again while in view would
    // have raised the count.
    EXPECT_EQ(plays, 1) << "not again while it stays in view";
    cameraAt(0);
    w.stepSeconds(1.05);
    EXPECT_FALSE(armature->gameObject()->activeSelf());
    cameraAt(18);
    w.stepSeconds(2.0);
    // Being out of view once is enough to arm the next play, and coming back brings exactly one
    // more.
    EXPECT_EQ(plays, 2);
}

TEST_F(FlyingFish, KeepsCheckingAfterTheRoomIsLeftAndEnteredAgain) {
    cameraAt(18);
    w.stepSeconds(2.0);
    EXPECT_EQ(plays, 1);
    cameraAt(0);
    // No step runs between moving the camera and switching the room off, so the armature can only
    // be found hidden below if the checks resumed on re-entry.
    room->setActive(false);  // the room left: its tasks die
    w.stepSeconds(3.0);
    room->setActive(true);
    w.stepSeconds(1.05);
    EXPECT_FALSE(armature->gameObject()->activeSelf()) << "checked again: out of view";
    cameraAt(18);
    w.stepSeconds(2.0);
    EXPECT_EQ(plays, 2);
}

// There is nothing to compare here: the test passes if three seconds of updates run without the
// missing armature bringing the program down.
TEST(FlyingFishBadData, NoArmatureLogsAndStays) {
    PropsWorld w;
    w.world.create("Fish")->addComponent<tt::Main_YiLong>();
    w.stepSeconds(3.0);
}

// Drives the small game by scene events alone, with the host object staying alive throughout. No
// frame is stepped in SetUp, so the first visit arrives before the component has had one.
class SmallGame : public ::testing::Test {
protected:
    void SetUp() override {
        auto tmpl = std::make_shared<eng::Template>(
            nlohmann::json{{"name", "Game"}, {"children", nlohmann::json::array({{{"name", "Board"}}})}},
            "Game.prefab.json");
        host = w.world.create("LittleGame");
        game = host->addComponent<tt::LittleGame>();
        game->game_Obj = tmpl;
        game->thisSceneType = tt::SceneNameType::Floor6;
    }
    void enter(tt::SceneNameType from, tt::SceneNameType to) {
        // The event carries only the room being entered, so the room being left has to be stored
        // before it is raised.
        tt::DontDestory::Instance()->lastSceneName = from;
        tt::MyEvent::Instance()->_LoadSceneDone(to);
        // The frame lets a copy that was marked for destruction really disappear before the
        // children are counted.
        w.step();
    }
    // Copies are made as children of the host, which has no others, so the child count is the
    // number of copies.
    int copies() const { return host->transform()->childCount(); }

    PropsWorld w;
    eng::GameObject* host = nullptr;
    tt::LittleGame* game = nullptr;
};

TEST_F(SmallGame, AFreshCopyPerVisitFromTheFirstEntryNoneAfterLeaving) {
    using S = tt::SceneNameType;
    enter(S::SelectRoom, S::Floor6);
    ASSERT_EQ(copies(), 1);
    eng::GameObject* first = game->go.get();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->transform()->find("Board"), nullptr);
    enter(S::Floor6, S::SelectRoom);
    EXPECT_EQ(copies(), 0);
    // The handle must turn empty along with the copy; a stale one would make the game think that a
    // copy still stands.
    EXPECT_FALSE(game->go);
    enter(S::Floor5, S::Floor4);  // other rooms leave it alone
    EXPECT_EQ(copies(), 0);
    enter(S::SelectRoom, S::Floor6);
    EXPECT_EQ(copies(), 1);
}

TEST_F(SmallGame, ACopyStillStandingIsDestroyedBeforeTheNext) {
    using S = tt::SceneNameType;
    enter(S::SelectRoom, S::Floor6);
    enter(S::Floor5, S::Floor6);  // entered again without the exit
    // A count of 2 would mean that the earlier copy was left behind when the new one was made.
    EXPECT_EQ(copies(), 1);
}

}  // namespace
