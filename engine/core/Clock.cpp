/*
 * Measures wall-clock frame deltas with a cap, while now() reports the full time since
 * construction.
 */
#include "engine/core/Clock.h"

#include <algorithm>

namespace eng {

WallClock::WallClock(double maxDelta) : start_(Steady::now()), last_(start_), maxDelta_(maxDelta) {}

double WallClock::nextDelta() {
    const auto now = Steady::now();
    double delta = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    if (first_) {
        first_ = false;
        delta = 1.0 / 60.0;
    }
    // With a cap of 0.1, a 2 second stall yields 0.1; the rest is never made up, as last_ has
    // already moved on.
    return std::clamp(delta, 0.0, maxDelta_);
}

double WallClock::now() const {
    return std::chrono::duration<double>(Steady::now() - start_).count();
}

}  // namespace eng
