// The countdown on the shared frame-task host: what it reports, when it ends, and that pausing,
// restarting and stopping from a handler leave exactly one count running at normal speed.
#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/TestWorld.h"
#include "game/framework/core/CountDown_C.h"

using tt::CountDown_C;
using tt::TimeSpan;

namespace {

// Records each report and the end, with the frame each came in.
struct Trace {
    std::vector<int> values;
    std::vector<int> valueFrames;
    int finFrame = -1;
    int fins = 0;
    // Advanced by CountWorld::step, so a report made inside StartCD before any step is filed under
    // frame 0.
    int frame = 0;
    // The handlers capture this Trace by address, so it must stay in place for as long as the
    // countdown can call them.
    void listen(CountDown_C& cd) {
        cd.onSetTextValue = [this](TimeSpan left) {
            values.push_back(static_cast<int>(left.count()));
            valueFrames.push_back(frame);
        };
        cd.onCDFin = [this]() {
            ++fins;
            finFrame = frame;
        };
    }
};

struct CountWorld {
    // Four frames make a second, and 0.25 is exact in binary, so the sums carry no rounding error.
    eng::TestWorld world{0.25};
    Trace trace;
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the world steps, so whatever the first step reports is filed under
            // frame 1.
            ++trace.frame;
            world.step();
        }
    }
};

TEST(CountDown, FiveSecondsReportEachSecondThenEndInTheFrameReachingZero) {
    CountWorld w;
    CountDown_C cd(false);
    w.trace.listen(cd);
    cd.StartCD(TimeSpan(5));
    EXPECT_EQ(w.trace.values, std::vector<int>{5}) << "the full time at once";
    EXPECT_TRUE(cd.IsCding());
    // 40 frames are 10 s, twice the count, so a report or an end too many would show up.
    w.step(40);
    EXPECT_EQ(w.trace.values, (std::vector<int>{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(w.trace.fins, 1);
    EXPECT_EQ(w.trace.finFrame, w.trace.valueFrames.back()) << "the end comes in the frame that reports 0";
    EXPECT_EQ(w.trace.valueFrames[1], 4) << "four frames of 0.25 s make the first second";
    EXPECT_FALSE(cd.IsCding());
}

TEST(CountDown, ZeroReportsAtOnceAndEndsTheNextFrame) {
    CountWorld w;
    CountDown_C cd(false);
    w.trace.listen(cd);
    cd.StartCD(TimeSpan(0));
    EXPECT_EQ(w.trace.values, std::vector<int>{0});
    EXPECT_EQ(w.trace.fins, 0) << "not inside StartCD";
    w.step();
    EXPECT_EQ(w.trace.fins, 1);
    // Further frames prove that the end is reported once and not again in every frame after zero.
    w.step(10);
    EXPECT_EQ(w.trace.fins, 1);
    EXPECT_EQ(w.trace.values.size(), 1u);
}

TEST(CountDown, ALongFrameCountsOneSecond) {
    CountWorld w;
    // Two frames of 2.5 s cover the whole 5 s, yet the count may drop by two at most.
    w.world.clock().setStep(2.5);
    CountDown_C cd(false);
    w.trace.listen(cd);
    cd.StartCD(TimeSpan(5));
    w.step();  // the count's first step
    w.step();
    EXPECT_EQ(w.trace.values, (std::vector<int>{5, 4, 3})) << "one second per frame, however long";
}

TEST(CountDown, PauseHoldsTheTimeAndResumeGoesOn) {
    CountWorld w;
    CountDown_C cd(false);
    w.trace.listen(cd);
    cd.StartCD(TimeSpan(5));
    // 1.25 s: one report, then a quarter of a second into the next.
    w.step(5);
    ASSERT_EQ(w.trace.values.back(), 4);
    cd.PauseCD(true);
    EXPECT_FALSE(cd.IsCding());
    w.step(40);
    EXPECT_EQ(w.trace.values.back(), 4);
    EXPECT_EQ(cd.GetLeftCD().count(), 4);
    cd.PauseCD(false);
    // One more second gives exactly one report, whether or not the quarter second from before the
    // pause was kept: 1.25 s and 1 s both hold a single whole second.
    w.step(4);
    EXPECT_EQ(w.trace.values.back(), 3);
}

TEST(CountDown, RestartKeepsTheEventsUnlessStopsClearThem) {
    for (const bool clean : {false, true}) {
        SCOPED_TRACE(clean ? "defCleanEvent" : "kept events");
        CountWorld w;
        CountDown_C cd(clean);
        w.trace.listen(cd);
        cd.StartCD(TimeSpan(1));
        w.step(10);
        ASSERT_EQ(w.trace.fins, 1);
        cd.StartCD(TimeSpan(1));
        w.step(10);
        // One run reports 1 and 0 and then ends. With kept handlers the second run doubles that to
        // four values and two ends; with cleared handlers it goes unheard.
        EXPECT_EQ(w.trace.fins, clean ? 1 : 2);
        EXPECT_EQ(w.trace.values.size(), clean ? 2u : 4u);
    }
}

TEST(CountDown, StartOrAddOnAPausedCountLeavesOneTaskAtNormalSpeed) {
    CountWorld w;
    CountDown_C cd(false);
    w.trace.listen(cd);
    cd.StartCD(TimeSpan(5));
    w.step(2);
    cd.PauseCD(true);
    cd.StartCD(TimeSpan(5));
    w.step(5);  // one frame to start, four to count a second
    EXPECT_EQ(cd.GetLeftCD().count(), 4) << "two tasks would have counted twice";
    w.step(4);
    EXPECT_EQ(cd.GetLeftCD().count(), 3);

    cd.PauseCD(true);
    // 3 s left plus 2 gives 5, which must still be 5 after eight paused frames and 4 a second
    // after resuming.
    cd.AddCD(TimeSpan(2));
    EXPECT_FALSE(cd.IsCding()) << "adding to a paused count only adds";
    w.step(8);
    EXPECT_EQ(cd.GetLeftCD().count(), 5);
    cd.PauseCD(false);
    w.step(4);
    EXPECT_EQ(cd.GetLeftCD().count(), 4);

    // Stopping, unlike pausing, gives up the remaining time: the next report is the added 2, not 4
    // + 2.
    cd.StopCD();
    cd.AddCD(TimeSpan(2));
    EXPECT_TRUE(cd.IsCding()) << "a stopped count starts with the added time";
    EXPECT_EQ(w.trace.values.back(), 2);
}

TEST(CountDown, StopInItsOwnHandlerEndsTheCount) {
    CountWorld w;
    CountDown_C cd(true);
    int reports = 0;
    int fins = 0;
    cd.onSetTextValue = [&](TimeSpan left) {
        ++reports;
        // The reports are 5, 4 and 3, and the stop at 3 must also hold back the end event. As this
        // count clears its events on a stop, the handler is removed while it is still running.
        if (left.count() <= 3) cd.StopCD();
    };
    cd.onCDFin = [&]() { ++fins; };
    cd.StartCD(TimeSpan(5));
    w.step(40);
    EXPECT_EQ(reports, 3);
    EXPECT_EQ(fins, 0);
    EXPECT_FALSE(cd.IsCding());

    CountDown_C other(false);
    other.onCDFin = [&]() {
        ++fins;
        other.StopCD();
        other.StartCD(TimeSpan(1));  // a handler may start the next count
    };
    other.StartCD(TimeSpan(1));
    // Nine frames are 2.25 s, enough for two counts of one second to end and for a third to be
    // under way.
    w.step(9);
    EXPECT_EQ(fins, 2);
    EXPECT_TRUE(other.IsCding());
}

}  // namespace
