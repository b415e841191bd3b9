// Frame tasks: every wait kind, the first step inside the start call, stopping, and death with
// the host object.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/testing/TestWorld.h"

using namespace eng;

namespace {

// Runs tasks on a behaviour that has no code of its own, so whatever happens to them comes from
// the task system. A test usually starts a coroutine on a component of a fresh world, steps a
// chosen number of frames and compares what the coroutine recorded. Several tests use twoSteps,
// whose trace tells its state: one entry means it is still waiting or was stopped there, two mean
// it ran to its end. The coroutines write through pointers to locals of the test, which must stay
// alive while a task can still resume.
class Host : public Behaviour {};

struct Trace {
    std::vector<std::string> steps;
};

// The awaiter is taken by value, so it lives in the coroutine's own frame and outlasts the call
// that made it. The trace is only pointed to and belongs to the caller.
Task twoSteps(Trace* t, WaitAwaiter wait) {
    t->steps.push_back("begin");
    co_await std::move(wait);
    t->steps.push_back("end");
}

}  // namespace

TEST(Tasks, FirstStepRunsInsideTheStartCall) {
    Trace t;
    TestWorld world;
    auto* host = world.add<Host>("H");
    host->startTask(twoSteps(&t, nextFrame()));
    // Asserted, not just expected, because the next line indexes the first entry.
    ASSERT_EQ(t.steps.size(), 1u);
    EXPECT_EQ(t.steps[0], "begin");
    world.step();
    EXPECT_EQ(t.steps.size(), 2u);
}

TEST(Tasks, EachWaitKindResumesWhenItsConditionHolds) {
    struct Case {
        const char* name;
        std::function<WaitAwaiter(bool&)> wait;
        int framesBeforeResume;  // at 0.1 s per frame
    };
    // With frames of 0.1 s, a wait of 0.35 s is still short after three frames (0.3) and met after
    // the fourth (0.4), hence 4. The end of the frame comes within the first step, hence 1.
    const std::vector<Case> cases = {
        {"next frame", [](bool&) { return nextFrame(); }, 1},
        {"seconds", [](bool&) { return waitForSeconds(0.35); }, 4},
        {"real seconds", [](bool&) { return waitForSecondsRealtime(0.35); }, 4},
        {"end of frame", [](bool&) { return waitForEndOfFrame(); }, 1},
    };
    for (const auto& c : cases) {
        Trace t;
        TestWorld world(0.1);
        world.step();  // let time start
        auto* host = world.add<Host>("H");
        bool flag = false;
        // The first step runs inside this call, so the loop below starts with one entry and counts
        // only the frames up to the second.
        host->startTask(twoSteps(&t, c.wait(flag)));
        int frames = 0;
        // The cap turns a wait that never ends into a failed comparison instead of a hanging test.
        while (t.steps.size() < 2 && frames < 100) {
            world.step();
            ++frames;
        }
        EXPECT_EQ(frames, c.framesBeforeResume) << c.name;
    }
}

TEST(Tasks, SecondsFollowScaledTimeAndRealSecondsIgnoreIt) {
    Trace scaled, real;
    TestWorld world(0.1);
    world.time().setTimeScale(0.5f);
    auto* host = world.add<Host>("H");
    host->startTask(twoSteps(&scaled, waitForSeconds(0.3)));
    host->startTask(twoSteps(&real, waitForSecondsRealtime(0.3)));
    // At half speed three frames give 0.3 s of real time but only 0.15 s of scaled time. Three
    // more bring the scaled time to 0.3 s.
    world.step(3);
    EXPECT_EQ(real.steps.size(), 2u);
    EXPECT_EQ(scaled.steps.size(), 1u);
    world.step(3);
    EXPECT_EQ(scaled.steps.size(), 2u);
}

TEST(Tasks, UntilAndWhileCheckTheirConditionEveryFrame) {
    Trace until, whileT;
    TestWorld world;
    auto* host = world.add<Host>("H");
    bool go = false;
    // The conditions capture the flag by reference, so they see it change between frames. The
    // second is negated, so both tasks wait for the same flip.
    host->startTask(twoSteps(&until, waitUntil([&] { return go; })));
    host->startTask(twoSteps(&whileT, waitWhile([&] { return !go; })));
    world.step(5);
    EXPECT_EQ(until.steps.size(), 1u);
    EXPECT_EQ(whileT.steps.size(), 1u);
    go = true;
    world.step();
    EXPECT_EQ(until.steps.size(), 2u);
    EXPECT_EQ(whileT.steps.size(), 2u);
}

TEST(Tasks, AwaitingAnotherTaskResumesWhenItEnds) {
    Trace t;
    TestWorld world;
    auto* host = world.add<Host>("H");
    // A lambda coroutine's captures stay in the closure object and are not copied into the
    // coroutine frame. The trace is therefore passed as a parameter, and the closures are named
    // locals that outlive the tasks.
    auto child = [](Trace* t) -> Task {
        co_await waitForSeconds(0.05);
        t->steps.push_back("child done");
    };
    auto parent = [child](Trace* t) -> Task {
        co_await child(t);
        t->steps.push_back("parent done");
    };
    host->startTask(parent(&t));
    // The start call runs the parent into the child and the child up to its wait, so nothing is
    // recorded yet.
    EXPECT_TRUE(t.steps.empty());
    world.step(5);
    const std::vector<std::string> expected = {"child done", "parent done"};
    EXPECT_EQ(t.steps, expected);

    // And through a handle.
    Trace h;
    TaskHandle other = host->startTask(twoSteps(&h, waitForSeconds(0.05)));
    bool resumed = false;
    auto waiter = [](TaskHandle other, bool* resumed) -> Task {
        co_await waitFor(other);
        *resumed = true;
    };
    // Here the waiter is a separate task on the host, not the parent of the one it waits for.
    host->startTask(waiter(other, &resumed));
    EXPECT_FALSE(resumed);
    world.step(5);
    EXPECT_TRUE(resumed);
}

TEST(Tasks, DieOnDeactivationThroughAParentAndOnDestroyButNotOnComponentDisable) {
    Trace viaParent, viaDestroy, viaDisable;
    TestWorld world;
    GameObject* parent = world.create("P");
    auto* a = world.create("A", parent)->addComponent<Host>();
    auto* b = world.add<Host>("B");
    auto* c = world.add<Host>("C");
    // All three tasks wait equally long, so a difference in outcome can only come from what is
    // done to each host.
    TaskHandle ha = a->startTask(twoSteps(&viaParent, waitForSeconds(0.1)));
    TaskHandle hb = b->startTask(twoSteps(&viaDestroy, waitForSeconds(0.1)));
    TaskHandle hc = c->startTask(twoSteps(&viaDisable, waitForSeconds(0.1)));
    parent->setActive(false);
    destroy(b->gameObject());
    c->setEnabled(false);
    world.step(12);
    // A finished task and a dead one both report that they are not running. The step count tells
    // them apart: 1 for dead, 2 for finished.
    EXPECT_EQ(viaParent.steps.size(), 1u);
    EXPECT_FALSE(ha.isRunning());
    EXPECT_EQ(viaDestroy.steps.size(), 1u);
    EXPECT_FALSE(hb.isRunning());
    EXPECT_EQ(viaDisable.steps.size(), 2u) << "disabling only the component leaves its tasks running";
    EXPECT_FALSE(hc.isRunning());

    parent->setActive(true);
    world.step(2);
    EXPECT_EQ(viaParent.steps.size(), 1u) << "a dead task does not come back with its host";
}

TEST(Tasks, TaskThatDeactivatesItsOwnHostFinishesItsStepAndDies) {
    TestWorld world;
    auto* host = world.add<Host>("H");
    std::vector<std::string> log;
    auto body = [](Handle<GameObject> self, std::vector<std::string>* log) -> Task {
        // This wait moves the deactivation out of the start call and into a frame's update of the
        // tasks.
        co_await nextFrame();
        self->setActive(false);
        log->push_back("after deactivate");  // the current step finishes
        co_await nextFrame();
        log->push_back("never");
    };
    host->startTask(body(host->gameObject(), &log));
    world.step(3);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "after deactivate");
}

TEST(Tasks, StopSelfAndStopByNameAndByHandle) {
    TestWorld world;
    auto* host = world.add<Host>("H");
    int ticks = 0;
    TaskHandle self;
    auto counting = [](int* ticks, TaskHandle* self) -> Task {
        for (;;) {
            ++*ticks;
            if (*ticks == 3) Engine::current().tasks().stop(*self);  // stops itself; this step ends
            co_await nextFrame();
        }
    };
    // The task gets the address of the handle because the handle's value exists only after this
    // call. Its first step runs before the assignment, which is harmless since it reads the handle
    // only at tick 3: one tick here, then one in each of two frames.
    self = host->startTask(counting(&ticks, &self));
    world.step(10);
    EXPECT_EQ(ticks, 3);

    int named = 0;
    auto forever = [](int* n) -> Task {
        for (;;) {
            ++*n;
            co_await nextFrame();
        }
    };
    host->startTask("blink", forever(&named));
    world.step(2);
    host->stopTask("blink");
    // Taken after the stop, so the check does not depend on how many ticks came before.
    const int at = named;
    world.step(3);
    EXPECT_EQ(named, at);

    int byHandle = 0;
    TaskHandle h = host->startTask(forever(&byHandle));
    host->stopTask(h);
    world.step(3);
    // The one tick is the step run inside the start call; the stop came before any frame.
    EXPECT_EQ(byHandle, 1);
    EXPECT_FALSE(h.isRunning());
}

TEST(Tasks, SharedSceneHostOutlivesTheStarter) {
    TestWorld world;
    auto* starter = world.add<Host>("Starter");
    int done = 0;
    auto body = [](int* d) -> Task {
        co_await waitForSeconds(0.1);
        ++*d;
    };
    // The task belongs to the scene's shared host, so destroying the starter's object does not
    // touch it.
    world.engine().scenes().activeScene().sharedTaskHost().startTask(body(&done));
    destroy(starter->gameObject());
    world.step(10);
    EXPECT_EQ(done, 1);
}

TEST(Tasks, AnExceptionEndsTheTaskWithALogLineAndTheFrameGoesOn) {
    TestWorld world;
    LogCapture log;
    auto* host = world.add<Host>("H");
    auto body = []() -> Task {
        // Waiting first makes the exception rise while a frame resumes the task, not inside the
        // start call. It must not leave the world's step, or the test itself would fail.
        co_await nextFrame();
        throw std::runtime_error("boom");
    };
    TaskHandle h = host->startTask(body());
    world.step(2);
    EXPECT_FALSE(h.isRunning());
    EXPECT_TRUE(log.contains("boom"));
}

TEST(Tasks, StoppingATaskStopsTheChildItAwaits) {
    TestWorld world;
    auto* host = world.add<Host>("H");
    int childTicks = 0;
    auto child = [](int* ticks) -> Task {
        for (;;) {
            ++*ticks;
            co_await nextFrame();
        }
    };
    auto parent = [child](int* ticks) -> Task { co_await child(ticks); };
    TaskHandle h = host->startTask(parent(&childTicks));
    world.step(2);
    host->stopTask(h);
    const int at = childTicks;
    world.step(3);
    EXPECT_EQ(childTicks, at);
    // Zero means that neither the parent nor the awaited child is still counted as running.
    EXPECT_EQ(world.engine().tasks().runningCount(), 0u);
}
