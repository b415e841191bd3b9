// Tween manager: end values, eases, delay, loops, from-mode, relative, controls by id and by
// target, callbacks, destroyed targets and time scale.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"

using namespace eng;

namespace {

// 0.1 s per frame keeps the arithmetic readable.
struct TweenWorld : ::testing::Test {
    TestWorld world{0.1};
    // Initialised in declaration order: the object needs the world, and t needs the object.
    GameObject* object = world.create("Mover");
    Transform* t = object->transform();
};

}  // namespace

TEST_F(TweenWorld, EveryEaseEndsExactlyOnTheEndValue) {
    // Elastic, back and bounce curves overshoot or swing around the end, so an exact landing
    // matters as much for them as for the plain ones.
    const Ease eases[] = {Ease::Linear,       Ease::InSine,     Ease::OutSine,    Ease::InOutSine,
                          Ease::InQuad,       Ease::OutQuad,    Ease::InOutQuad,  Ease::InCubic,
                          Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,    Ease::OutQuart,
                          Ease::InOutQuart,   Ease::InQuint,    Ease::OutQuint,   Ease::InOutQuint,
                          Ease::InExpo,       Ease::OutExpo,    Ease::InOutExpo,  Ease::InCirc,
                          Ease::OutCirc,      Ease::InOutCirc,  Ease::InElastic,  Ease::OutElastic,
                          Ease::InOutElastic, Ease::InBack,     Ease::OutBack,    Ease::InOutBack,
                          Ease::InBounce,     Ease::OutBounce,  Ease::InOutBounce};
    // Fractions that floats cannot hold exactly, so start + (end - start) could miss by a rounding
    // step. The exact comparison below asks for the end value itself.
    const Vector3 end(0.3f, -1.7f, 2.9f);
    for (Ease ease : eases) {
        t->setPosition({0.1f, 0.2f, 0.7f});
        float value = 0.25f;
        Tweens::move(t, end, 0.7f).setEase(ease);
        Tweens::to([&] { return value; }, [&](float v) { value = v; }, 9.87f, 0.7f).setEase(ease);
        // 0.8 s for a tween of 0.7 s: the spare frame absorbs rounding in the summed time. Both
        // tweens must be over before value goes out of scope, since the lambdas refer to it.
        world.step(8);
        EXPECT_EQ(t->position(), end) << "ease " << static_cast<int>(ease);
        EXPECT_EQ(value, 9.87f) << "ease " << static_cast<int>(ease);
    }
}

TEST_F(TweenWorld, DefaultEaseIsOutQuadAndUnsetMeansNoMotion) {
    float value = 0;
    Tweens::to([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    world.step(5);  // t = 0.5
    // OutQuad at half time gives 1 - (1 - 0.5)^2 = 0.75, where a linear ease would give 0.5.
    EXPECT_NEAR(value, 0.75f, 1e-4f);

    t->setPosition({1, 1, 1});
    // The tween still runs through its duration and then ends as usual; it just writes no
    // movement.
    Tween still = Tweens::move(t, {5, 5, 5}, 0.5f).setEase(Ease::Unset);
    world.step(3);
    EXPECT_EQ(t->position(), Vector3(1, 1, 1));
    world.step(5);
    EXPECT_EQ(t->position(), Vector3(1, 1, 1));  // not snapped to the end either
    EXPECT_FALSE(still.isActive());
}

TEST_F(TweenWorld, CurveEaseFollowsTheCurve) {
    float value = 0;
    Tweens::to([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
        .setEase(AnimationCurve::linear(0, 0, 1, 1));
    world.step(3);
    // The curve maps time straight to progress, so 0.3 s of 1 s gives 0.3 of the way to 10.
    EXPECT_NEAR(value, 3.0f, 1e-3f);
    world.step(8);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenWorld, StartValuesAreTakenWhenTheDelayEnds) {
    t->setPosition({0, 0, 0});
    bool started = false;
    // The delay lasts five frames at 0.1 s: after 2 + 2 frames onStart has not run, and the fifth
    // brings it.
    Tweens::move(t, {10, 0, 0}, 1.0f).setEase(Ease::Linear).setDelay(0.5f).onStart([&] { started = true; });
    world.step(2);
    t->setPosition({5, 0, 0});  // moved by someone else during the delay
    world.step(2);
    EXPECT_FALSE(started);
    EXPECT_EQ(t->position().x, 5.0f);
    world.step(1);  // the delay ends: start is read as 5
    EXPECT_TRUE(started);
    world.step(5);  // half way from 5 to 10
    // 0.5 s into the tween, from the start read after the delay: 5 + 0.5 * (10 - 5) = 7.5. A start
    // read at creation would give 5.
    EXPECT_NEAR(t->position().x, 7.5f, 1e-3f);
    world.step(6);
    EXPECT_EQ(t->position().x, 10.0f);
}

TEST_F(TweenWorld, LoopModes) {
    struct Case {
        LoopType type;
        int loops;
        int frames;  // at 0.1 s, tween of 1 s from 0 to 1, linear
        float expected;
    };
    // One loop is ten frames. Yoyo at 13 frames is 0.3 into the way back, so 0.7; at 37 it is 0.7
    // into its fourth loop, again a way back, so 0.3. Incremental adds a full range per loop: 45
    // frames give 4 + 0.5. Finished yoyos with two loops rest at the start, 0.
    const Case cases[] = {
        {LoopType::Restart, 3, 15, 0.5f},     {LoopType::Restart, 3, 31, 1.0f},
        {LoopType::Yoyo, 2, 13, 0.7f},        {LoopType::Yoyo, 2, 25, 0.0f},
        {LoopType::Yoyo, -1, 37, 0.3f},       {LoopType::Incremental, 3, 15, 1.5f},
        {LoopType::Incremental, 3, 40, 3.0f}, {LoopType::Incremental, -1, 45, 4.5f},
    };
    for (const auto& c : cases) {
        float value = 0;
        int steps = 0;
        Tween tw = Tweens::to([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                       .setEase(Ease::Linear)
                       .setLoops(c.loops, c.type)
                       .onStepComplete([&] { ++steps; });
        world.step(c.frames);
        EXPECT_NEAR(value, c.expected, 1e-3f) << static_cast<int>(c.type) << " loops " << c.loops;
        // Holds for the rows that run past their whole length, such as 31 frames for 3 loops. The
        // last loop counts as a step too, so the step count equals the loop count.
        if (c.loops > 0 && c.frames > c.loops * 10) {
            EXPECT_EQ(steps, c.loops);
            EXPECT_FALSE(tw.isActive());
        }
        if (c.loops < 0) {
            EXPECT_TRUE(tw.isPlaying());
        }
        // Endless loops would outlive this round, and their lambdas refer to value and steps,
        // which end with it.
        tw.kill();
    }
}

TEST_F(TweenWorld, FromModeAppliesTheStartAtOnceAndEndsOnTheCurrentValue) {
    t->setLocalScale({1, 1, 1});
    // from() swaps the roles: the given 0 becomes the start and the current scale of 1 the end.
    Tweens::scale(t, 0.0f, 0.5f).from();
    EXPECT_EQ(t->localScale(), Vector3(0, 0, 0));  // before any frame
    world.step(6);
    EXPECT_EQ(t->localScale(), Vector3(1, 1, 1));

    t->setPosition({2, 0, 0});
    Tweens::moveX(t, 3.0f, 0.5f).from(true);  // relative: starts at 2 + 3
    EXPECT_EQ(t->position().x, 5.0f);
    // The relative form changes the start alone; the end stays the position held before the call,
    // 2.
    world.step(6);
    EXPECT_EQ(t->position().x, 2.0f);
}

TEST_F(TweenWorld, RelativeAddsTheEndValueToTheStart) {
    t->setLocalPosition({1, 2, 3});
    // The end is taken as an offset per axis: (1, 2, 3) + (1, 1, 1) = (2, 3, 4).
    Tweens::moveLocal(t, {1, 1, 1}, 0.3f).setRelative();
    world.step(4);
    EXPECT_EQ(t->localPosition(), Vector3(2, 3, 4));
}

TEST_F(TweenWorld, RotationModes) {
    // Shortest: from 350 to 10 passes through 0, never through 180.
    t->setEulerAngles({0, 0, 350});
    Tweens::rotate(t, {0, 0, 10}, 1.0f).setEase(Ease::Linear);
    world.step(5);
    EXPECT_NEAR(t->eulerAngles().z, 0.0f, 1e-2f);
    world.step(6);
    EXPECT_NEAR(t->eulerAngles().z, 10.0f, 1e-2f);

    // Beyond 360: a full turn and a half pass through 180 at one third.
    t->setEulerAngles({0, 0, 0});
    Tweens::rotateLocal(t, {0, 0, 540}, 0.9f, RotateMode::Beyond360).setEase(Ease::Linear);
    // A third of 540 is 180. The end, 540, also reads as 180 after a full turn, so both checks
    // expect the same number for different reasons.
    world.step(3);
    EXPECT_NEAR(t->localEulerAngles().z, 180.0f, 1e-2f);
    world.step(7);
    EXPECT_NEAR(t->localEulerAngles().z, 180.0f, 1e-2f);

    // Add: 90 more each time.
    t->setEulerAngles({0, 0, 30});
    Tweens::rotate(t, {0, 0, 90}, 0.2f, RotateMode::Add);
    world.step(3);
    // The value is added to the current angle: 30 + 90 = 120.
    EXPECT_NEAR(t->eulerAngles().z, 120.0f, 1e-2f);
}

TEST_F(TweenWorld, RestartAndRewindById) {
    for (bool includeDelay : {true, false}) {
        t->setPosition({0, 0, 0});
        // Auto-kill is off because the tween must still be reachable by its id after it has
        // completed; the first kill below counts it as 1.
        Tweens::moveX(t, 10.0f, 1.0f).setEase(Ease::Linear).setDelay(0.5f).setId("door").setAutoKill(false);
        world.step(10);  // 0.5 delay + 0.5 of the tween
        EXPECT_NEAR(t->position().x, 5.0f, 1e-3f);

        EXPECT_EQ(Tweens::restart("door", includeDelay), 1);
        EXPECT_EQ(t->position().x, 0.0f);  // back to the start at once
        // Half a second uses up exactly the delay when it is included, so x is still 0. Without
        // the delay the same five frames reach 5.
        world.step(5);
        EXPECT_NEAR(t->position().x, includeDelay ? 0.0f : 5.0f, 1e-3f);

        EXPECT_EQ(Tweens::rewind("door", includeDelay), 1);
        EXPECT_EQ(t->position().x, 0.0f);
        // Two seconds exceed delay and duration together (1.5 s), so a tween that was not paused
        // would have arrived at 10.
        world.step(20);
        EXPECT_EQ(t->position().x, 0.0f);  // rewound tweens stay paused
        Tweens::play("door");
        world.step(20);
        EXPECT_EQ(t->position().x, 10.0f);
        EXPECT_EQ(Tweens::kill("door"), 1);
        EXPECT_EQ(Tweens::kill("door"), 0);
    }
    // Int ids and string ids are separate, and no id reaches nothing.
    Tweens::moveX(t, 1.0f, 1.0f).setId(7);
    EXPECT_EQ(Tweens::kill("7"), 0);
    EXPECT_EQ(Tweens::kill(TweenId{}), 0);
    EXPECT_EQ(Tweens::kill(7), 1);
}

TEST_F(TweenWorld, SmoothRewindPlaysBackToTheStartAndPauses) {
    t->setPosition({0, 0, 0});
    Tween tw = Tweens::moveX(t, 10.0f, 1.0f).setEase(Ease::Linear).setAutoKill(false);
    world.step(6);
    EXPECT_NEAR(t->position().x, 6.0f, 1e-3f);
    // Plays back at normal speed: from 6, three frames lead to 3 and the next four run past the
    // start, where x must stop at 0.
    tw.smoothRewind();
    world.step(3);
    EXPECT_NEAR(t->position().x, 3.0f, 1e-3f);
    world.step(4);
    EXPECT_EQ(t->position().x, 0.0f);
    EXPECT_FALSE(tw.isPlaying());
    // Paused at the start but still alive, because auto-kill is off.
    EXPECT_TRUE(tw.isActive());
}

TEST_F(TweenWorld, KillWithAndWithoutCompletion) {
    for (bool withCompletion : {false, true}) {
        t->setPosition({0, 0, 0});
        int completes = 0;
        Tween tw = Tweens::moveX(t, 4.0f, 1.0f).onComplete([&] { ++completes; });
        world.step(3);
        // A plain kill must leave the object where it was at that moment, so the position is kept
        // for comparison.
        const float midway = t->position().x;
        tw.kill(withCompletion);
        world.step(10);
        EXPECT_FALSE(tw.isActive());
        EXPECT_EQ(completes, withCompletion ? 1 : 0);
        EXPECT_EQ(t->position().x, withCompletion ? 4.0f : midway);
    }
    // By target, through the object or through its transform.
    Tweens::moveX(t, 4.0f, 1.0f);
    Tweens::scale(t, 2.0f, 1.0f);
    // The tweens were made on the transform yet are found through the game object; the count of 2
    // shows that both lead to the same target.
    EXPECT_EQ(Tweens::killTarget(object), 2);
    Tweens::moveX(t, 4.0f, 1.0f);
    EXPECT_EQ(Tweens::killTarget(t, true), 1);
    EXPECT_EQ(t->position().x, 4.0f);
}

TEST_F(TweenWorld, CompleteCallbackSetOnARunningTween) {
    Tween tw = Tweens::moveY(t, 1.0f, 0.5f);
    world.step(2);
    int first = 0, second = 0;
    // Callbacks may be set after the tween has started; it has run 0.2 of its 0.5 s here.
    tw.onComplete([&] { ++first; });
    tw.onComplete([&] { ++second; });  // replaces the first
    world.step(5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(TweenWorld, DestroyedTargetKillsItsTweenSilently) {
    GameObject* parent = world.create("Parent");
    GameObject* child = world.create("Child", parent);
    int calls = 0;
    Tween a = Tweens::move(child->transform(), {1, 1, 1}, 1.0f).onUpdate([&] { ++calls; }).onComplete([&] {
        ++calls;
    });
    // A tween built from a getter and a setter has no target of its own. The last argument ties it
    // to the object, so it dies when the object does.
    Tween b = Tweens::to([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f, object).onComplete([&] { ++calls; });
    world.step(2);
    // Drops the onUpdate calls of the first two frames, so that the count covers what happens
    // after the destruction.
    calls = 0;
    destroyImmediate(parent);  // the child goes with it
    destroyImmediate(object);
    world.step(20);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(a.isActive());
    EXPECT_FALSE(b.isActive());
    // Dead tweens must leave the manager altogether, not just turn inactive behind their handles.
    EXPECT_EQ(world.engine().service<Tweens>().activeCount(), 0u);
    a.complete();  // controls on a dead tween do nothing
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenWorld, IgnoreTimeScaleRunsOnUnscaledTime) {
    // With a scale of 0 the game's time stands still, so any movement can come from unscaled time
    // alone.
    world.time().setTimeScale(0);
    float scaled = 0, unscaled = 0;
    Tweens::to([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f);
    Tweens::to([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.5f).setIgnoreTimeScale();
    world.step(6);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 1.0f);
}

TEST_F(TweenWorld, PausedStartAndPlay) {
    t->setPosition({0, 0, 0});
    Tween tw = Tweens::moveX(t, 1.0f, 0.5f).setPaused();
    // Twice the duration, so a tween that ignored the pause would have reached 1.
    world.step(10);
    EXPECT_EQ(t->position().x, 0.0f);
    EXPECT_FALSE(tw.isPlaying());
    tw.play();
    world.step(6);
    EXPECT_EQ(t->position().x, 1.0f);
}

TEST_F(TweenWorld, TweensRunOnInactiveObjects) {
    // Being inactive does not stop a tween, in contrast to destroying its target, which kills it.
    object->setActive(false);
    Tweens::moveX(t, 3.0f, 0.2f);
    world.step(3);
    EXPECT_EQ(t->position().x, 3.0f);
}

TEST_F(TweenWorld, ShakeEndsAtItsStart) {
    for (bool fadeOut : {true, false}) {
        t->setPosition({1, 2, 0});
        ShakeSettings s;
        s.strength = {0.5f, 0.5f, 0};
        s.fadeOut = fadeOut;
        bool moved = false;
        // Notes whether the position left the start at least once. Without this, a shake that did
        // nothing would pass the check on the end position.
        Tweens::shakePosition(t, 0.5f, s).onUpdate([&] { moved |= t->position() != Vector3(1, 2, 0); });
        world.step(6);
        EXPECT_TRUE(moved);
        EXPECT_EQ(t->position(), Vector3(1, 2, 0));
    }
}

TEST_F(TweenWorld, CallbackOrderAndRestartFromComplete) {
    std::vector<std::string> log;
    // Declared before it is assigned because the complete callback refers to it. That callback
    // first runs during step(), when the handle is already set.
    Tween tw;
    int restarts = 0;
    tw = Tweens::moveX(t, 1.0f, 0.2f)
             .onStart([&] { log.push_back("start"); })
             .onStepComplete([&] { log.push_back("step"); })
             .onComplete([&] {
                 log.push_back("complete");
                 // Restarts on the first completion and not on the second. The restart comes from
                 // inside the callback, so it has to win over the auto-kill that would otherwise
                 // end the tween.
                 if (restarts++ == 0) tw.restart();
             });
    world.step(10);
    // "start" appears once: a restart repeats the step and complete callbacks but not onStart.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "step", "complete", "step", "complete"}));
    EXPECT_FALSE(tw.isActive());
}

TEST(TweenAnimationScene, DeclaredTweenPlaysAndRunsBackwards) {
    TestWorld world(0.1);
    const auto scene = nlohmann::json::parse(R"({"objects": [
        {"name": "Door", "position": [0, 0, 0],
         "components": [{"type": "TweenAnimation", "kind": "Move", "endValue": [4, 0, 0, 0], "duration": 1,
                         "ease": "Linear", "id": "door"}]}]})");
    ASSERT_TRUE(world.loadScene("Doors", scene));
    GameObject* door = world.find("Door");
    ASSERT_TRUE(door);
    world.step(6);  // made in the first frame's start pass, so it has run 0.6 s
    // Linear over 1 s to 4, so 0.6 s gives 0.6 * 4 = 2.4.
    EXPECT_NEAR(door->transform()->position().x, 2.4f, 1e-3f);
    door->getComponent<TweenAnimation>()->playBackwards();
    // The way back needs 0.6 s; the remaining frames show that x stays at 0.
    world.step(10);
    EXPECT_EQ(door->transform()->position().x, 0.0f);
    EXPECT_EQ(Tweens::restart("door"), 1);  // auto-kill is off for declared tweens
    // Ten frames make up the duration, and one more covers rounding in the summed time.
    world.step(11);
    EXPECT_EQ(door->transform()->position().x, 4.0f);
}
