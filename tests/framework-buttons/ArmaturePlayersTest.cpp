// The armature players: idle and actions by tap and by timer (also across leaving a floor),
// actions on tap in order or at random, forward-and-backward play, and the backward go-to.
#include <gtest/gtest.h>

#include <set>

#include "ButtonsWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/framework/anim/GotoAndPlayByProgress_BACK.h"
#include "game/framework/anim/PlayAnimRandomTime.h"
#include "game/framework/anim/PlayAnimRandom_Click.h"
#include "game/framework/anim/PlayDBAnimFB.h"
#include "game/framework/core/MyCollButton.h"
#include "game/play/input/TouchItem.h"

using buttonstest::ButtonsWorld;

namespace {

// The last entry of the list counts as the newest animation. Null means that nothing plays, so
// assert on it before reading a field. The pointer leads into the armature's own list: fetch it
// again after each play or step instead of keeping it.
const eng::AnimationState* newest(const eng::Armature& a) {
    return a.states().empty() ? nullptr : &a.states().back();
}

// A tap-or-timer player on an actor whose parent is a floor that can be switched off. The order of
// the members matters: each initializer uses the ones above it, and on destruction the
// subscriptions go first and the world last. The lambdas capture `this`, so the struct must not be
// copied or moved.
struct RandomTime {
    ButtonsWorld w;
    eng::GameObject* floor = w.world.create("Floor1");
    eng::Armature* armature = w.actor("Actor", floor);
    tt::PlayAnimRandomTime* player = armature->gameObject()->addComponent<tt::PlayAnimRandomTime>();
    int actions = 0;
    int backs = 0;
    eng::Subscription s1 = player->onTargetAnimPlay.subscribe([this] { ++actions; });
    eng::Subscription s2 = player->onAnimBackPlay.subscribe([this] { ++backs; });

    // Nothing has been stepped since the actor was made, so a test can still change the player's
    // fields before its first step starts it. The fixed seed makes the draws from eng::Random the
    // same in each run.
    RandomTime() {
        eng::Random::seed(10);
        player->startAnimName = "idle";
        player->animNames = {"a1", "a2", "a3"};
    }
    // Raises the click event directly, without a pointer, a collider or a distance check. The
    // button is looked up on each call because the player adds it when it starts: step the world
    // first, and don't tap with randomPlay set, where there is no button.
    void tap() { armature->gameObject()->getComponent<tt::MyCollButton>()->OnMouseClick.invoke(); }
};

TEST(PlayAnimRandomTime, IdleWithItsOwnCountThenOneActionPerTapFromTheIdleOnly) {
    RandomTime t;
    t.w.world.step();
    ASSERT_NE(newest(*t.armature), nullptr);
    EXPECT_EQ(newest(*t.armature)->name, "idle");
    EXPECT_EQ(newest(*t.armature)->playTimes, 3);  // the animation's own count
    ASSERT_NE(t.armature->gameObject()->getComponent<tt::MyCollButton>(), nullptr);  // added for taps

    t.tap();
    EXPECT_EQ(t.actions, 1);
    const std::string action = t.player->lastAnimName;
    EXPECT_TRUE(action == "a1" || action == "a2" || action == "a3");
    EXPECT_EQ(t.armature->lastAnimationName(), action);
    EXPECT_EQ(newest(*t.armature)->playTimes, 1);

    // 0.2 s into an action of 0.5 s, so the idle is not back yet.
    t.w.world.stepSeconds(0.2);
    t.tap();  // the action is showing: ignored
    EXPECT_EQ(t.actions, 1);
    EXPECT_EQ(t.player->lastAnimName, action);

    // 0.7 s after the tap the 0.5 s action is over, and the player has raised onAnimBackPlay once
    // and gone back to the idle.
    t.w.world.stepSeconds(0.5);
    EXPECT_EQ(t.backs, 1);
    EXPECT_EQ(t.armature->lastAnimationName(), "idle");
    EXPECT_EQ(newest(*t.armature)->playTimes, 0);  // the idle now loops without end
    t.tap();
    EXPECT_EQ(t.actions, 2);
}

TEST(PlayAnimRandomTime, EmptyActionsAreLoggedAndDoNothing) {
    RandomTime t;
    t.player->animNames.clear();
    // Opened before the step and the taps, so the message is caught whichever of them writes it.
    eng::LogCapture log;
    t.w.world.step();
    t.tap();
    t.tap();
    EXPECT_EQ(t.actions, 0);
    EXPECT_EQ(t.armature->lastAnimationName(), "idle");
    EXPECT_TRUE(log.contains("animNames"));
}

TEST(PlayAnimRandomTime, TimedActionsStopAtTheirCount) {
    RandomTime t;
    t.player->randomPlay = true;
    t.player->loopsTimes = 2;
    t.w.world.step();
    // Runs on well after the second action. Equal counts of actions and returns show that the last
    // action went back to the idle too.
    t.w.world.stepSeconds(60);
    EXPECT_EQ(t.actions, 2);
    EXPECT_EQ(t.backs, 2);
    EXPECT_EQ(t.armature->gameObject()->getComponent<tt::MyCollButton>(), nullptr);  // no taps by timer
}

TEST(PlayAnimRandomTime, TimedActionsResumeAfterTheFloorIsLeftAndEnteredAgain) {
    RandomTime t;
    t.player->randomPlay = true;
    t.player->delayTime1 = 1;
    t.player->delayTime2 = 2;
    t.w.world.step();
    // A wait is at most 2 s and an action lasts 0.5 s, so one round takes no more than 2.5 s and 5
    // s must hold at least one action.
    t.w.world.stepSeconds(5);
    const int before = t.actions;
    EXPECT_GE(before, 1);

    t.floor->setActive(false);
    t.w.world.stepSeconds(10);
    EXPECT_EQ(t.actions, before);  // nothing plays on a floor that is not shown

    t.floor->setActive(true);
    t.w.world.stepSeconds(5);
    EXPECT_GE(t.actions, before + 1);
    // Entering again does not start a second timer: at most one action per 1 s wait plus 0.5 s action.
    t.floor->setActive(false);
    t.floor->setActive(true);
    const int again = t.actions;
    t.w.world.stepSeconds(6);
    // One timer needs at least 1 + 0.5 = 1.5 s a round, so 6 s holds at most 4 actions. A second
    // timer running beside it could go over that.
    EXPECT_LE(t.actions - again, 4);
}

TEST(PlayAnimRandomTime, TheCountOfTimedActionsIsKeptAcrossVisits) {
    RandomTime t;
    t.player->randomPlay = true;
    t.player->delayTime1 = 1;
    t.player->delayTime2 = 1;
    t.player->loopsTimes = 3;
    t.w.world.step();
    // Both delays are 1 s, so the actions start at about 1.0 s and 2.5 s, and a third would come
    // at 4.0 s. Stopping at 2.8 s leaves the floor while the second action is still playing.
    t.w.world.stepSeconds(2.8);  // two actions
    EXPECT_EQ(t.actions, 2);
    t.floor->setActive(false);
    t.w.world.step();
    t.floor->setActive(true);
    // Only one of the three actions is left, however long the visit. A count that began again on
    // entering would give more than 3 in total.
    t.w.world.stepSeconds(30);
    EXPECT_EQ(t.actions, 3);
}

TEST(PlayAnimRandomTime, PlayByNameSkipsTheIdleCheckAndTheEvent) {
    RandomTime t;
    t.w.world.step();
    t.tap();
    // The action of the tap is still showing, so an idle check would refuse this call. The event
    // count stays at the 1 that came from the tap.
    t.player->PlayDBAmin("a3");
    EXPECT_EQ(t.armature->lastAnimationName(), "a3");
    EXPECT_EQ(t.actions, 1);
    t.w.world.stepSeconds(0.6);
    EXPECT_EQ(t.armature->lastAnimationName(), "idle");
}

// The tap-only player on an actor without a floor. Each test fills animNames before its first
// step, and `events` counts the taps that really played something.
struct Clicker {
    ButtonsWorld w;
    eng::Armature* armature = w.actor("Actor");
    tt::PlayAnimRandom_Click* player = armature->gameObject()->addComponent<tt::PlayAnimRandom_Click>();
    int events = 0;
    eng::Subscription s = player->onTargetAnimPlay.subscribe([this] { ++events; });
    void tap() { armature->gameObject()->getComponent<tt::MyCollButton>()->OnMouseClick.invoke(); }
};

// The player counts index 0 as already showing and moves on before it plays: 0 to 1 gives a2, then
// a3, then the index wraps to a1 and reaches a2 again.
TEST(PlayAnimRandom_Click, InOrderTheFirstTapPlaysTheSecondName) {
    Clicker c;
    c.player->animNames = {"a1", "a2", "a3"};
    c.w.world.step();
    std::vector<std::string> played;
    for (int i = 0; i < 4; ++i) {
        c.tap();
        played.push_back(c.armature->lastAnimationName());
    }
    EXPECT_EQ(played, (std::vector<std::string>{"a2", "a3", "a1", "a2"}));
    EXPECT_EQ(c.events, 4);
}

TEST(PlayAnimRandom_Click, AtRandomNeverRepeatsAndReachesEveryName) {
    Clicker c;
    eng::Random::seed(3);
    c.player->animNames = {"a1", "a2", "a3"};
    c.player->isPlayInOrder = false;
    c.w.world.step();
    std::set<std::string> seen;
    std::string last = "a1";  // index 0 counts as showing
    // Each tap has two names to choose from, so 200 taps leave practically no chance of missing
    // one. The assert inside the loop stops at the first repeat and tells which tap it was.
    for (int i = 0; i < 200; ++i) {
        c.tap();
        const std::string now = c.armature->lastAnimationName();
        ASSERT_NE(now, last) << "tap " << i;
        seen.insert(now);
        last = now;
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST(PlayAnimRandom_Click, OneNameOrNoneAreSafe) {
    Clicker c;
    c.player->animNames = {"a2"};
    // With a single name there is no other one to draw, so the rule against repeats must give way
    // and play a2 again. The tap on the emptied list raises no event, which keeps the count at 2.
    c.player->isPlayInOrder = false;
    c.w.world.step();
    c.tap();
    c.tap();
    EXPECT_EQ(c.armature->lastAnimationName(), "a2");
    c.player->animNames.clear();
    c.tap();
    EXPECT_EQ(c.events, 2);
}

// A prop that plays a1 forward and backward by turns. The constructor already takes the first
// step, so a test begins with the idle playing. `finished` collects the value reported at each
// end: false when the next play runs backward, true when it runs forward.
struct ForwardBack {
    ButtonsWorld w;
    eng::Armature* armature = w.actor("Chest");
    tt::PlayDBAnimFB* player = nullptr;
    std::vector<bool> finished;
    eng::Subscription s;
    ForwardBack() {
        armature->gameObject()->addComponent<tt::TouchItem>();
        player = armature->gameObject()->addComponent<tt::PlayDBAnimFB>();
        player->startAnimName = "idle";
        player->animName = "a1";
        s = player->onAnimFinished.subscribe([this](const bool& next) { finished.push_back(next); });
        w.world.step();
    }
};

TEST(PlayDBAnimFB, ForwardThenBackwardFromTheEndReportingTheNextDirection) {
    ForwardBack f;
    EXPECT_EQ(f.armature->lastAnimationName(), "idle");

    f.player->PlayDBAmin();
    EXPECT_FALSE(f.player->isPlayDone);
    // isForword tells the direction of the next play, not of the running one, so it turns false as
    // soon as the forward play starts.
    EXPECT_FALSE(f.player->isForword);
    ASSERT_EQ(newest(*f.armature)->name, "a1");
    EXPECT_GT(newest(*f.armature)->timeScale, 0);
    f.w.world.stepSeconds(0.2);
    f.player->PlayDBAmin();  // a tap during the play is ignored
    EXPECT_FALSE(f.player->isForword);
    // 0.2 + 0.4 = 0.6 s, past the 0.5 s length of a1, so the end has been reported.
    f.w.world.stepSeconds(0.4);
    EXPECT_EQ(f.finished, std::vector<bool>{false});
    EXPECT_TRUE(f.player->isPlayDone);

    f.player->PlayDBAmin();
    const eng::AnimationState* back = newest(*f.armature);
    ASSERT_EQ(back->name, "a1");
    EXPECT_LT(back->timeScale, 0);
    EXPECT_FLOAT_EQ(back->time, 0.5f);           // from its end
    EXPECT_EQ(f.armature->states().size(), 1u);  // nothing else plays along
    f.w.world.stepSeconds(0.6);
    EXPECT_EQ(f.finished, (std::vector<bool>{false, true}));
    EXPECT_TRUE(f.player->isForword);

    // The touch item's click drives it.
    f.armature->gameObject()->getComponent<tt::TouchItem>()->MyOnTouchClick.invoke();
    EXPECT_FALSE(f.player->isForword);
}

// The end is reported while the play still counts as running: a replay asked for from inside the
// report is refused, and the next tap plays.
TEST(PlayDBAnimFB, AReplayFromInsideTheEndReportIsRefused) {
    ForwardBack f;
    int replays = 0;
    // A second listener beside the one of the fixture. It is declared after `f`, so it is gone
    // before the player is destroyed.
    eng::Subscription replay = f.player->onAnimFinished.subscribe([&](const bool&) {
        ++replays;
        f.player->PlayDBAmin();
    });
    f.player->PlayDBAmin();
    f.w.world.stepSeconds(0.6);
    EXPECT_EQ(replays, 1);
    EXPECT_TRUE(f.player->isPlayDone);
    EXPECT_FALSE(f.player->isForword) << "no backward play started from the report";
    EXPECT_EQ(f.armature->lastAnimationName(), "a1");
    replay.reset();
    f.player->PlayDBAmin();
    EXPECT_FALSE(f.player->isPlayDone);
    EXPECT_LT(newest(*f.armature)->timeScale, 0) << "the tap plays backward";
}

TEST(PlayDBAnimFB, AMissingAnimationLeavesThePropAnsweringTaps) {
    ForwardBack f;
    // A play that cannot start must leave both flags alone. If isPlayDone turned false here, no
    // end would ever come to set it back and each later tap would be ignored.
    f.player->animName = "nope";
    f.player->PlayDBAmin();
    EXPECT_TRUE(f.player->isPlayDone);
    EXPECT_TRUE(f.player->isForword);
    f.player->animName = "a1";
    f.player->PlayDBAmin();
    EXPECT_FALSE(f.player->isPlayDone);
}

// `progress` is a fraction of the animation's length, and expectedTime is the start it leads to in
// seconds, for a1 with its 0.5 s.
struct BackCase {
    float progress;
    float expectedTime;
};

class GotoBack : public ::testing::TestWithParam<BackCase> {};

TEST_P(GotoBack, StartsAtTheProgressAndRunsBackward) {
    ButtonsWorld w;
    eng::Armature* armature = w.actor("A");
    w.world.step();
    // Something else is playing first, so the single state checked below shows that the call
    // replaces it and doesn't blend with it.
    armature->play("a2", 0);
    ASSERT_TRUE(tt::GotoAndPlayByProgress_BACK(*armature, "a1", GetParam().progress, 1));
    ASSERT_EQ(armature->states().size(), 1u);
    const eng::AnimationState& s = armature->states().back();
    EXPECT_EQ(s.name, "a1");
    EXPECT_FLOAT_EQ(s.time, GetParam().expectedTime);
    EXPECT_FLOAT_EQ(s.timeScale, -1);
    EXPECT_EQ(s.playTimes, 1);
    EXPECT_FLOAT_EQ(s.fadeProgress, 1);  // no fade-in
    int completes = 0;
    auto sub = armature->completeEvent().subscribe([&](const std::string&) { ++completes; });
    // Played backward at normal speed, the time left equals the start time, and 0.1 s is added as
    // a margin. From a start at 0 the play is over at once but must still report its end exactly
    // once. Don't read `s` after this, as the state may have left the list.
    w.world.stepSeconds(GetParam().expectedTime + 0.1);
    EXPECT_EQ(completes, 1);
}

// Progress is held to 0..1 before it is multiplied by 0.5 s: 0.5 gives 0.25 s, -0.5 counts as 0
// and 3 counts as 1, which is the end at 0.5 s.
INSTANTIATE_TEST_SUITE_P(GotoAndPlayByProgress_BACK, GotoBack,
                         ::testing::Values(BackCase{1, 0.5f}, BackCase{0.5f, 0.25f}, BackCase{-0.5f, 0},
                                           BackCase{3, 0.5f}));

TEST(GotoAndPlayByProgress_BACK, AnUnknownNameIsRefused) {
    ButtonsWorld w;
    eng::Armature* armature = w.actor("A");
    w.world.step();
    eng::LogCapture log;
    EXPECT_FALSE(tt::GotoAndPlayByProgress_BACK(*armature, "nope", 1, 1));
}

}  // namespace
