// The kit's countdowns: the once-a-second day count with its borrowing and its restart by name,
// and the seconds count on the shared host with its pause and added time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitWorld.h"
#include "game/tools/kit/CountDown.h"
#include "game/tools/kit/MyCountDown.h"

using kittest::KitWorld;
using tt::TimeSpan;
using tt::kit::CountDown;
using tt::kit::MyCountDown;

namespace {

// Members are initialised in the order they are declared: the world, then the component, then the
// two lists, and last the listeners that write to those lists. Keep that order when adding a
// field. The listeners capture this, so the object must not be moved or copied.
struct DayCount {
    KitWorld w;
    CountDown* count = w.world.add<CountDown>("Count");
    std::vector<std::string> shown;  // "d h:m:s" at each onSetTextValue
    std::vector<std::string> events;
    std::uint64_t a = count->onSetTextValue.addListener([this] {
        shown.push_back(std::to_string(count->leftDays) + " " + std::to_string(count->leftHours) + ":" +
                        std::to_string(count->leftMinutes) + ":" + std::to_string(count->leftSeconds));
        events.push_back("text");
    });
    std::uint64_t b = count->onCountDownFinished.addListener([this] { events.push_back("finished"); });
};

}  // namespace

// Each tick shows the current parts first and then takes one second off, so the fields run one
// second ahead of the text. The first text is "1 0:0:0" while the fields already hold 23:59:59; at
// the second text they hold 58 seconds.
TEST(CountDown, ADayBorrowsDownToTwentyThreeFiftyNineFiftyNine) {
    DayCount t;
    t.w.world.step();
    t.count->GetCountTime(TimeSpan(86400.0));
    ASSERT_EQ(t.shown.size(), 1u);
    EXPECT_EQ(t.shown[0], "1 0:0:0");
    EXPECT_DOUBLE_EQ(t.count->leftTotalSeconds, 86399.0);
    EXPECT_EQ(t.count->leftDays, 0);
    EXPECT_EQ(t.count->leftHours, 23);
    EXPECT_EQ(t.count->leftMinutes, 59);
    EXPECT_EQ(t.count->leftSeconds, 59);
    // A little over one second, so that the tick is not missed by a rounding of the frame times.
    t.w.world.stepSeconds(1.01);
    ASSERT_EQ(t.shown.size(), 2u);
    EXPECT_EQ(t.shown[1], "0 23:59:59");
    EXPECT_EQ(t.count->leftSeconds, 58);
}

// 90061 is 86400 + 3600 + 60 + 1, one of each part. The span of 2 then shows a text at 0, 1 and 2
// seconds and finishes right after the third.
TEST(CountDown, PartsOfASpanAndTheEndOfAShortCount) {
    DayCount t;
    t.w.world.step();
    t.count->GetCountTime(TimeSpan(90061.0));  // 1 d 1 h 1 min 1 s
    EXPECT_EQ(t.shown.at(0), "1 1:1:1");
    t.events.clear();
    t.count->GetCountTime(TimeSpan(2.0));
    t.w.world.stepSeconds(2.5);
    EXPECT_EQ(t.events, (std::vector<std::string>{"text", "text", "text", "finished"}));
    t.w.world.stepSeconds(3.0);
    EXPECT_EQ(t.events.size(), 4u);  // the task stopped
}

// The finish is raised before the first text, but the task still starts; its first tick shows the
// text and finds nothing left, which raises the finish again. Listeners must cope with both.
TEST(CountDown, AZeroSpanFinishesTwiceOnceAtOnceAndOnceAfterTheFirstText) {
    DayCount t;
    t.w.world.step();
    t.count->GetCountTime(TimeSpan(0.0));
    EXPECT_EQ(t.events, (std::vector<std::string>{"finished", "text", "finished"}));
}

// The restart comes half a second into the first count, so a surviving old task would tick between
// the new one's ticks and give six texts. The total goes from 10 to 9 at once, then to 8, 7 and 6.
TEST(CountDown, ARestartReplacesTheRunningTaskByName) {
    DayCount t;
    t.w.world.step();
    t.count->GetCountTime(TimeSpan(10.0));
    t.w.world.stepSeconds(0.5);
    t.count->GetCountTime(TimeSpan(10.0));
    t.shown.clear();
    t.w.world.stepSeconds(3.1);
    // One task: one text a second, not two.
    EXPECT_EQ(t.shown.size(), 3u);
    EXPECT_DOUBLE_EQ(t.count->leftTotalSeconds, 6.0);
}

namespace {

// MyCountDown is a plain object and not a component. It is declared after the world, so it is
// destroyed first, while the world still exists.
struct SecondsCount {
    KitWorld w;
    MyCountDown count;
    int steps = 0;
    int finished = 0;
    SecondsCount() {
        w.world.step();
        count.onStepSecond = [this] { ++steps; };
        count.onFinished = [this] { ++finished; };
    }
};

}  // namespace

// The count steps at 3, 2, 1 and 0, so a count of n steps n + 1 times, and the finish comes with
// the last step.
TEST(MyCountDown, ThreeSecondsStepFourTimesThenFinishOnce) {
    SecondsCount t;
    t.count.StartCountDown(3);
    EXPECT_EQ(t.steps, 1);  // at once
    t.w.world.stepSeconds(1.01);
    EXPECT_EQ(t.steps, 2);
    t.w.world.stepSeconds(1.0);
    EXPECT_EQ(t.steps, 3);
    EXPECT_EQ(t.finished, 0);
    t.w.world.stepSeconds(1.1);
    EXPECT_EQ(t.steps, 4);
    EXPECT_EQ(t.finished, 1);
    EXPECT_FALSE(t.count.IsRunning());
    t.w.world.stepSeconds(2.0);
    EXPECT_EQ(t.steps, 4);
    EXPECT_EQ(t.finished, 1);
}

// timeCount is the running remainder: 3 - 0.5 = 2.5, unchanged by the five paused seconds, then
// 4.5 with the added two. leftTime moves in whole seconds and goes from 3 to 5.
TEST(MyCountDown, APauseHoldsTheCountAndAddedTimeLengthensIt) {
    SecondsCount t;
    t.count.StartCountDown(3);
    t.w.world.stepSeconds(0.5);
    t.count.PauseCountDown(true);
    t.w.world.stepSeconds(5.0);
    EXPECT_EQ(t.steps, 1);
    EXPECT_NEAR(t.count.timeCount, 2.5, 0.03);
    t.count.PauseCountDown(false);
    t.count.AddTime(TimeSpan(2.0));
    EXPECT_NEAR(t.count.timeCount, 4.5, 0.03);
    EXPECT_DOUBLE_EQ(t.count.leftTime.count(), 5.0);
    // Leaves about 0.1 s, so the count must still be running; the next 0.3 s ends it.
    t.w.world.stepSeconds(4.4);
    EXPECT_EQ(t.finished, 0);
    t.w.world.stepSeconds(0.3);
    EXPECT_EQ(t.finished, 1);
    EXPECT_EQ(t.steps, 6);  // at once, then seconds 5 -> 4 -> 3 -> 2 -> 1 -> 0
}

// The first count would have ended 0.5 s after the restart. At 1.2 s that moment has passed, while
// the second count still has 0.8 s to go. Leaving the block destroys the counter, and the world
// then runs on past the time when it would have finished.
TEST(MyCountDown, StartingAgainReplacesTheCountAndDestroyingStopsIt) {
    KitWorld w;
    w.world.step();
    int finished = 0;
    {
        MyCountDown count;
        count.onFinished = [&] { ++finished; };
        count.StartCountDown(1);
        w.world.stepSeconds(0.5);
        count.StartCountDown(2);
        w.world.stepSeconds(1.2);
        EXPECT_EQ(finished, 0);  // the first count was replaced
        EXPECT_TRUE(count.IsRunning());
    }
    w.world.stepSeconds(2.0);
    EXPECT_EQ(finished, 0);  // stopped with its owner
}
