/*
 * Sleeps away what is left of each frame, measured against a due time carried from call to call.
 */
#include "app/FramePacer.h"

#include <chrono>
#include <thread>

namespace app {

namespace {

double rateOrFallback(double hz) {
    return hz >= 20.0 && hz <= 500.0 ? hz : FramePacer::kFallbackHz;
}

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void sleepSeconds(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace

FramePacer::FramePacer(double hz) : FramePacer(hz, steadySeconds, sleepSeconds) {}

FramePacer::FramePacer(double hz, Now now, Sleep sleep)
    : interval_(1.0 / rateOrFallback(hz)), now_(std::move(now)), sleep_(std::move(sleep)) {}

void FramePacer::wait() {
    const double now = now_();
    // At 50 Hz, with 1.00 due, a call at 1.01 sleeps 0.01 until 1.02; a call at 1.03 restarts
    // there and sleeps 0.02.
    if (next_ < 0 || now - next_ > interval_) next_ = now;
    next_ += interval_;
    if (next_ > now) sleep_(next_ - now);
}

}  // namespace app
