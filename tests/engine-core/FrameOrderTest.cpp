// The order of one frame's steps.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/testing/TestWorld.h"

using namespace eng;

namespace {

// Writes the name of each step of a frame into one shared list and compares it with the expected
// order, then checks the main thread queue and the clock. Stage hooks, a Behaviour's callbacks and
// two waiting tasks append to the same list, so their relative order shows. The list is declared
// before the world and so outlives the hooks that point to it.
struct Order {
    std::vector<std::string> steps;
};

class Stepper : public Behaviour {
public:
    Order* order = nullptr;
    bool startedTasks = false;
    void start() override {
        order->steps.push_back("start");
        startTask(frameTask(order, nextFrame(), "task"));
        startTask(frameTask(order, waitForEndOfFrame(), "end of frame"));
    }
    void update() override { order->steps.push_back("update"); }
    void lateUpdate() override { order->steps.push_back("late update"); }
    // Static, with the name taken by value: the coroutine keeps its own copy across the wait,
    // where a reference to the caller's temporary string would dangle.
    static Task frameTask(Order* order, WaitAwaiter wait, std::string name) {
        co_await std::move(wait);
        order->steps.push_back(name);
    }
};

}  // namespace

TEST(Frame, StepsRunInTheContractsOrder) {
    Order order;
    TestWorld world;
    Engine& e = world.engine();
    e.addStageHook(FrameStage::Input, [&] { order.steps.push_back("input"); });
    e.addStageHook(FrameStage::Web, [&] { order.steps.push_back("web"); });
    e.addStageHook(FrameStage::Tweens, [&] { order.steps.push_back("tweens"); });
    e.addStageHook(FrameStage::Render, [&] { order.steps.push_back("render"); });
    e.addStageHook(FrameStage::Destroy, [&] { order.steps.push_back("destroy"); });
    // The pointer can be set after add returns because start, its first user, waits for the next
    // step.
    world.add<Stepper>("S")->order = &order;
    e.mainThread().post([&] { order.steps.push_back("main thread queue"); });

    world.step();  // frame 1: start pass, tasks begin waiting
    // The end-of-frame wait finishes in the frame that began it, after render and before destroy.
    // The next-frame wait ends in frame 2, between update and tweens.
    const std::vector<std::string> first = {
        "main thread queue", "start",  "input",        "web",    "update", "tweens",
        "late update",       "render", "end of frame", "destroy"};
    EXPECT_EQ(order.steps, first);
    order.steps.clear();
    world.step();
    const std::vector<std::string> second = {"input",  "web",         "update", "task",
                                             "tweens", "late update", "render", "destroy"};
    EXPECT_EQ(order.steps, second);
}

TEST(Frame, ThreadsPostToTheMainThreadQueueDrainedAtFrameStart) {
    TestWorld world;
    std::atomic<int> ran{0};
    std::thread worker([&] { world.engine().mainThread().post([&] { ran = 1; }); });
    // The join makes sure the post has happened, so the 0 below shows that posting alone does not
    // run the function.
    worker.join();
    EXPECT_EQ(ran.load(), 0);
    world.step();
    EXPECT_EQ(ran.load(), 1);
}

TEST(Frame, TimeAdvancesWithTheFixedStepAndTheTimeScale) {
    TestWorld world(0.02);
    world.step(10);
    EXPECT_NEAR(world.time().time(), 0.2, 1e-9);
    EXPECT_EQ(world.time().frameCount(), 10u);
    world.time().setTimeScale(0.5f);
    world.step(10);
    // 10 steps of 0.02 s give 0.2 s, and 10 more at half scale add 0.1 s. The unscaled time gets
    // the full 0.4 s, and so does the real time, which follows the stepped clock here.
    EXPECT_NEAR(world.time().time(), 0.3, 1e-9);
    EXPECT_NEAR(world.time().unscaledTime(), 0.4, 1e-9);
    EXPECT_NEAR(world.time().realtimeSinceStartup(), 0.4, 1e-9);
}
