// The player's frame cap, on a stepped clock: frames come at the display's rate whatever each
// one costs, a late frame starts the count again instead of a burst, and a rate the display does
// not give falls back to 60.
#include <gtest/gtest.h>

#include <vector>

#include "app/FramePacer.h"

namespace {

// A clock that only moves when the pacer sleeps or a frame "works".
struct SteppedClock {
    double now = 100.0;
    std::vector<double> sleeps;
    app::FramePacer pacer(double hz) {
        return app::FramePacer(
            hz, [this] { return now; },
            [this](double s) {
                sleeps.push_back(s);
                now += s;
            });
    }
};

TEST(FramePacer, SleepsTheRestOfEachFrameAtTheDisplaysRate) {
    SteppedClock clock;
    app::FramePacer pacer = clock.pacer(50);
    const double start = clock.now;
    for (int i = 0; i < 10; ++i) {
        clock.now += 0.004;  // the frame's own work
        pacer.wait();
    }
    // The count starts at the first wait; from there ten frames take ten intervals: the pacer
    // sleeps instead of spinning, and does not drift.
    EXPECT_NEAR(clock.now - start, 0.004 + 10 * 0.02, 1e-9);
    ASSERT_EQ(clock.sleeps.size(), 10u);
    EXPECT_NEAR(clock.sleeps[0], 0.02, 1e-9);  // the first frame starts the count
    for (std::size_t i = 1; i < clock.sleeps.size(); ++i) EXPECT_NEAR(clock.sleeps[i], 0.016, 1e-9);
}

TEST(FramePacer, ALateFrameIsNotFollowedByABurst) {
    SteppedClock clock;
    app::FramePacer pacer = clock.pacer(60);
    pacer.wait();
    clock.now += 0.5;  // a frame far longer than an interval
    pacer.wait();
    const std::size_t before = clock.sleeps.size();
    clock.now += 0.001;
    pacer.wait();
    // The next frame waits a whole interval again rather than running at once to catch up.
    ASSERT_EQ(clock.sleeps.size(), before + 1);
    EXPECT_NEAR(clock.sleeps.back(), 1.0 / 60 - 0.001, 1e-9);
}

TEST(FramePacer, RatesTheDisplayDoesNotGiveFallBackTo60) {
    for (double hz : {0.0, -1.0, 5.0, 100000.0}) EXPECT_DOUBLE_EQ(app::FramePacer(hz).hz(), 60.0) << hz;
    for (double hz : {30.0, 75.0, 144.0, 240.0}) EXPECT_NEAR(app::FramePacer(hz).hz(), hz, 1e-9) << hz;
}

}  // namespace
