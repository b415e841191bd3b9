#pragma once
// Paces the player's frames at the display's refresh rate when the renderer does not wait for
// the display itself: after each frame it sleeps until the next frame is due instead of spinning.
// Frames are due at a steady interval from the first one; after a frame that ran late by more
// than an interval the count starts again, so a slow frame is not followed by a burst of fast
// ones. The clock and the sleep can be replaced (tests step them).
#include <functional>

namespace app {

class FramePacer {
public:
    using Now = std::function<double()>;        // seconds, steady
    using Sleep = std::function<void(double)>;  // seconds
    static constexpr double kFallbackHz = 60.0;

    // hz: the display's refresh rate; 0, or outside 20..500, falls back to 60.
    explicit FramePacer(double hz);
    FramePacer(double hz, Now now, Sleep sleep);

    // After a frame: sleeps until the next one is due.
    void wait();
    double interval() const { return interval_; }
    double hz() const { return 1.0 / interval_; }

private:
    double interval_;
    Now now_;
    Sleep sleep_;
    double next_ = -1;
};

}  // namespace app
