// Frame tasks that wait for tweens: resumed when the tween completes, at once when it is killed,
// never once the task's host has died, and a waited chain that moves exactly as the same chain
// written with nested complete callbacks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tweens.h"

using namespace eng;

namespace {

// Adds no behaviour of its own; it exists to own the tasks, whose life ends with the host's.
class Host : public Behaviour {};

// Lives in the test, outside the coroutine, so it can still be read after the task has ended or
// been dropped. A frameOfResume of -1 means the task has not gone on.
struct Trace {
    std::vector<std::string> steps;
    int frameOfResume = -1;
    bool completed = false;
};

// Waits for `tween` and records what it was told and in which frame it went on.
Task awaitOne(Tween tween, Trace* trace) {
    // Runs inside startTask already, since a task goes on without a frame's delay up to its first
    // real wait.
    trace->steps.push_back("waiting");
    // The await yields true if the tween completed and false if it was killed without completion
    // or never existed.
    trace->completed = co_await tween;
    trace->frameOfResume = static_cast<int>(Engine::current().time().frameCount());
    trace->steps.push_back("resumed");
}

// The tweens move an object other than the task's host, so a test can end one of the two and leave
// the other alive.
struct AwaitWorld : ::testing::Test {
    TestWorld world{0.1};
    Host* host = world.add<Host>("Host");
    Transform* mover = world.create("Mover")->transform();
};

}  // namespace

TEST_F(AwaitWorld, ResumesInTheFrameTheTweenCompletesOnItsEndValue) {
    // At 0.1 s per frame, four frames reach 0.4 s and the fifth passes 0.45 s, where the value
    // must be exactly 2 and not an overshoot.
    Tween tween = Tweens::moveX(mover, 2.0f, 0.45f).setEase(Ease::Linear);
    int completedInFrame = -1;
    tween.onComplete([&] { completedInFrame = static_cast<int>(world.time().frameCount()); });
    // Everything comes in as parameters because a coroutine copies those into its own frame.
    // Captures would stay in the lambda object, which the suspended task does not keep alive.
    auto body = [](Tween t, Handle<Transform> m, float* x, int* frame) -> Task {
        co_await t;
        *x = m->position().x;
        *frame = static_cast<int>(Engine::current().time().frameCount());
    };
    float xSeenAtResume = -1;
    int resumedInFrame = -1;
    host->startTask(body(tween, mover, &xSeenAtResume, &resumedInFrame));
    world.step(4);
    EXPECT_EQ(resumedInFrame, -1) << "still moving";
    world.step();  // the tween's last frame
    EXPECT_EQ(xSeenAtResume, 2.0f) << "went on on the end value";
    EXPECT_EQ(resumedInFrame, completedInFrame) << "in the frame of the completion";
    EXPECT_NE(completedInFrame, -1) << "the tween's own complete callback ran first";

    Trace trace;
    // 0.15 s ends in the second frame, so the frame recorded at the resume must equal the current
    // count after step(2).
    host->startTask(awaitOne(Tweens::moveY(mover, 1.0f, 0.15f), &trace));
    world.step(2);
    EXPECT_TRUE(trace.completed);
    EXPECT_EQ(trace.frameOfResume, static_cast<int>(world.time().frameCount()));
}

TEST_F(AwaitWorld, KillingTheTweenResumesTheTaskInsideTheKill) {
    struct Case {
        const char* name;
        std::function<void(Tween&)> end;
        bool completed;
    };
    // The last field is what co_await must yield. kill(true) and complete() count as completion; a
    // plain kill does not, whether made through the handle, the id, the target or for all tweens.
    const std::vector<Case> cases = {
        {"kill", [](Tween& t) { t.kill(); }, false},
        {"kill with completion", [](Tween& t) { t.kill(true); }, true},
        {"complete", [](Tween& t) { t.complete(); }, true},
        {"kill by id", [](Tween&) { Tweens::kill(TweenId("await")); }, false},
        {"kill by target", [this](Tween&) { Tweens::killTarget(mover); }, false},
        {"kill all", [](Tween&) { Tweens::killAll(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Ten seconds long, so the few frames stepped here cannot complete it and the resume must
        // come from c.end. The id is what the "kill by id" row looks for.
        Tween tween = Tweens::moveX(mover, 5.0f, 10.0f).setId(TweenId("await"));
        Trace trace;
        host->startTask(awaitOne(tween, &trace));
        world.step(2);
        ASSERT_EQ(trace.steps.size(), 1u);
        // The waiting task runs inside this call. Code that kills a tween must therefore expect
        // task code to run, and perhaps change state, before the kill returns.
        c.end(tween);
        EXPECT_EQ(trace.steps.size(), 2u) << "resumed before the call returned";
        EXPECT_EQ(trace.completed, c.completed);
        // These frames would show a second resume, had one been queued besides the immediate one.
        world.step(2);
        EXPECT_EQ(trace.steps.size(), 2u) << "resumed once";
    }
}

TEST_F(AwaitWorld, ATaskWhoseHostDiedFirstIsNeverResumed) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> kill;
    };
    const std::vector<Case> cases = {
        {"host deactivated", [](GameObject* o) { o->setActive(false); }},
        {"parent deactivated",
         [](GameObject* o) { o->transform()->parent()->gameObject()->setActive(false); }},
        {"host destroyed", [](GameObject* o) { destroy(o); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every round needs its own parent and host, because the round before left them inactive
        // or destroyed.
        GameObject* parent = world.create("Parent");
        auto* doomed = world.add<Host>("Doomed", parent);
        Tween tween = Tweens::moveX(mover, 3.0f, 0.5f);
        Trace trace;
        TaskHandle task = doomed->startTask(awaitOne(tween, &trace));
        world.step();
        c.kill(doomed->gameObject());
        // One frame before and eight after make 0.9 s, enough for the 0.5 s tween to complete with
        // nobody left to resume.
        world.step(8);  // the tween completes meanwhile
        EXPECT_EQ(mover->position().x, 3.0f) << "the tween itself runs on";
        EXPECT_EQ(trace.steps, std::vector<std::string>{"waiting"});
        EXPECT_FALSE(task.isRunning());
        // Back to 0, so that the next round cannot find x at 3 left over from this one.
        mover->setPosition({0, 0, 0});
    }
    // A tween killed after its waiter died reaches no one either.
    auto* doomed = world.add<Host>("Doomed");
    Tween tween = Tweens::moveX(mover, 3.0f, 5.0f);
    Trace trace;
    doomed->startTask(awaitOne(tween, &trace));
    // Takes the host away at once, with no frame in between, so the kill below meets a waiter that
    // is already dead.
    destroyImmediate(doomed->gameObject());
    tween.kill();
    world.step();
    EXPECT_EQ(trace.steps.size(), 1u);
}

TEST_F(AwaitWorld, ATweenThatDiesWithItsTargetResumesItsWaiterInTheNextTaskStep) {
    GameObject* target = world.create("Target");
    bool callbackRan = false;
    Tween tween = Tweens::moveX(target->transform(), 3.0f, 1.0f).onComplete([&] { callbackRan = true; });
    Trace trace;
    host->startTask(awaitOne(tween, &trace));
    world.step();
    // destroy() takes effect at the end of the next frame, and the tween ends along with its
    // target. Unlike after an explicit kill, the waiter goes on in the following frame's task
    // step, with false as its result.
    destroy(target);
    world.step();  // destroyed at the end of this frame
    world.step();  // the task step of the next one
    EXPECT_EQ(trace.steps.size(), 2u);
    EXPECT_FALSE(trace.completed);
    EXPECT_FALSE(callbackRan);
}

TEST_F(AwaitWorld, NoWaitForANoneOrEndedTween) {
    struct Case {
        const char* name;
        std::function<Tween(Transform*)> make;
        bool completed;
    };
    // A tween that ended earlier still gives the right answer: with auto-kill off, the completed
    // one stays readable and yields true, while a killed or empty handle yields false.
    const std::vector<Case> cases = {
        {"none handle", [](Transform*) { return Tween{}; }, false},
        {"killed before",
         [](Transform* t) {
             Tween tween = Tweens::moveX(t, 1.0f, 1.0f);
             tween.kill();
             return tween;
         },
         false},
        {"completed and kept",
         [](Transform* t) {
             Tween tween = Tweens::moveX(t, 1.0f, 1.0f).setAutoKill(false);
             tween.complete();
             return tween;
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Trace trace;
        host->startTask(awaitOne(c.make(mover), &trace));
        EXPECT_EQ(trace.steps.size(), 2u) << "went straight on inside the start call";
        EXPECT_EQ(trace.completed, c.completed);
    }
}

TEST_F(AwaitWorld, AWaitedChainMovesFrameForFrameLikeNestedCompleteCallbacks) {
    // "Up, then shrink, then hide", once as nested callbacks and once as a task.
    Transform* nested = world.create("Nested")->transform();
    Transform* awaited = world.create("Awaited")->transform();
    // The callbacks run frames later, when the object may be gone. The handle can be tested for
    // that; a raw pointer could not.
    Handle<Transform> n(nested);
    Tweens::moveY(nested, 1.0f, 0.2f).onComplete([n] {
        if (!n) return;
        Tweens::scale(n.get(), 0.0f, 0.3f).setEase(Ease::InCubic).onComplete([n] {
            if (n) n->gameObject()->setActive(false);
        });
    });
    auto chain = [](Handle<Transform> t) -> Task {
        // A false result means the tween was killed, and the chain stops there. The nested version
        // does the same, because a plain kill does not run the complete callback.
        if (!co_await Tweens::moveY(t.get(), 1.0f, 0.2f)) co_return;
        if (!co_await Tweens::scale(t.get(), 0.0f, 0.3f).setEase(Ease::InCubic)) co_return;
        t->gameObject()->setActive(false);
    };
    host->startTask(chain(awaited));
    // Comparing after every frame would show even a one-frame lag at the hand-over between tweens.
    // The chain takes 0.5 s, so ten frames also cover the hiding and some time after it.
    for (int frame = 0; frame < 10; ++frame) {
        world.step();
        SCOPED_TRACE(frame);
        EXPECT_EQ(awaited->position(), nested->position());
        EXPECT_EQ(awaited->localScale(), nested->localScale());
        EXPECT_EQ(awaited->gameObject()->activeSelf(), nested->gameObject()->activeSelf());
    }
    EXPECT_FALSE(awaited->gameObject()->activeSelf());
}
