// The tapped armature props: the button's busy flag from the tap to the action's completion, the
// shark's two taps, completions of other actions ignored, and props missing their armature or an
// action staying tappable.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "game/furniture/props/tap/Floor_HanXiuCao.h"
#include "game/furniture/props/tap/Floor_HuaKuang.h"
#include "game/furniture/props/tap/Floor_InsFlower.h"
#include "game/furniture/props/tap/Floor_SharkAnim.h"
#include "support/PropsWorld.h"

using propstest::PropsWorld;

namespace {

struct Prop {
    // Used as the trace label and as the object's name, so a failure in a loop tells which prop it
    // came from.
    const char* name;
    // Adds the concrete prop but returns the button base, which is all the shared tests need for
    // reading canClick.
    std::function<tt::MyCollButton*(eng::GameObject*)> add;
};

const Prop kTapProps[] = {
    {"Floor_HanXiuCao", [](eng::GameObject* o) { return o->addComponent<tt::Floor_HanXiuCao>(); }},
    {"Floor_HuaKuang", [](eng::GameObject* o) { return o->addComponent<tt::Floor_HuaKuang>(); }},
    {"Floor_InsFlower", [](eng::GameObject* o) { return o->addComponent<tt::Floor_InsFlower>(); }},
};

TEST(ArmatureProps, BusyFromTheTapUntilDjCompletesThenIdle) {
    for (const Prop& p : kTapProps) {
        SCOPED_TRACE(p.name);
        PropsWorld w;
        eng::GameObject* o = w.touchable(p.name);
        eng::Armature* armature = w.armature("Arm", o, {"dj", "other"});
        tt::MyCollButton* button = p.add(o);
        // Counts completions of "dj" only: the comparison adds 1 or 0. The subscription is
        // declared after the world, so it is released before the world is torn down.
        int djCompletes = 0;
        auto sub =
            armature->completeEvent().subscribe([&](const std::string& n) { djCompletes += n == "dj"; });
        w.step();

        w.tap(o);
        EXPECT_FALSE(button->canClick);
        EXPECT_EQ(armature->lastAnimationName(), "dj");
        // A completion of another action changes nothing.
        armature->completeEvent().raise("other");
        // Raised by hand while "dj" still runs, so a prop that cleared its flag on whichever
        // action completes would fail here.
        EXPECT_FALSE(button->canClick);
        // A second tap while "dj" plays neither restarts it nor delays its end.
        w.tap(o);
        w.stepSeconds(0.5);
        // Exactly one completion shows that the ignored tap did not start a second run, and that
        // the hand-raised "other" was not counted.
        EXPECT_EQ(djCompletes, 1);
        EXPECT_TRUE(button->canClick);
        // Once "dj" is over the prop falls back to "hd", which keeps running as the idle action.
        EXPECT_EQ(armature->lastAnimationName(), "hd");
        EXPECT_TRUE(armature->isPlaying());

        w.tap(o);
        EXPECT_EQ(armature->lastAnimationName(), "dj");
        w.stepSeconds(0.6);
        // The count going from 1 to 2 proves that the flag was really released and the whole cycle
        // can repeat.
        EXPECT_EQ(djCompletes, 2);
    }
}

TEST(ArmatureProps, SharkStartsHiddenComesOutThenDivesWithItsSound) {
    PropsWorld w;
    eng::GameObject* o = w.touchable("Shark");
    auto* armature = o->addComponent<eng::Armature>();
    armature->setData(PropsWorld::armatureData({"dj", "dj_1"}));
    auto* shark = o->addComponent<tt::Floor_SharkAnim>();
    // The frames before the first tap let the component start and put the armature in its hidden
    // pose.
    w.step(2);
    EXPECT_EQ(armature->lastAnimationName(), "dj_1");
    EXPECT_FALSE(armature->isPlaying()) << "held on the first frame of dj_1";

    w.tap(o);
    EXPECT_EQ(armature->lastAnimationName(), "dj_1");
    EXPECT_FALSE(shark->canClick);
    w.tap(o);  // busy
    // The busy tap must not be taken as the dive, which would have played the sound already at
    // this point.
    EXPECT_EQ(PropsWorld::playing("shark"), 0);
    w.stepSeconds(0.5);
    EXPECT_TRUE(shark->canClick);
    // isShowed turns true only by the end of coming out, whereas on the dive it is already false
    // right after the tap.
    EXPECT_TRUE(shark->isShowed);
    EXPECT_EQ(armature->lastAnimationName(), "hd");

    w.tap(o);
    EXPECT_EQ(armature->lastAnimationName(), "dj");
    EXPECT_EQ(PropsWorld::playing("shark"), 1);
    EXPECT_FALSE(shark->isShowed);
    EXPECT_FALSE(shark->canClick);
    w.stepSeconds(0.5);
    EXPECT_TRUE(shark->canClick);
    // Still false after the dive completes, so the next tap picks "dj_1" again instead of a second
    // dive.
    EXPECT_FALSE(shark->isShowed);

    // Out again on the next tap.
    w.tap(o);
    EXPECT_EQ(armature->lastAnimationName(), "dj_1");
}

TEST(ArmatureProps, MissingArmatureOrActionLeavesThePropTappable) {
    for (const Prop& p : kTapProps) {
        SCOPED_TRACE(p.name);
        PropsWorld w;
        // The two props stand four units apart, at x -2 and 2, so that each tap lands on its own
        // prop.
        eng::GameObject* bare = w.touchable("Bare", {-2, 0, 0});
        tt::MyCollButton* noArmature = p.add(bare);
        eng::GameObject* other = w.touchable("NoDj", {2, 0, 0});
        w.armature("Arm", other, {"other"});
        tt::MyCollButton* noAction = p.add(other);
        w.step();
        w.tap(bare);
        w.tap(other);
        // With nothing to play, no completion would ever come to release the flag, so a prop that
        // set it here would stay blocked for good.
        EXPECT_TRUE(noArmature->canClick);
        EXPECT_TRUE(noAction->canClick);
    }
}

}  // namespace
