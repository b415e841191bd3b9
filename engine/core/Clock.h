#pragma once
// Where frame deltas come from: a fixed step for tests and headless runs, or the wall clock with a
// cap on a single delta for the player (a stall should not teleport tweens).
#include <chrono>

namespace eng {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the previous call (the first call returns the first frame's delta).
    virtual double nextDelta() = 0;
    // Seconds since the clock was made.
    virtual double now() const = 0;
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(double step = 1.0 / 60.0) : step_(step) {}
    double nextDelta() override {
        elapsed_ += step_;
        return step_;
    }
    double now() const override { return elapsed_; }
    void setStep(double step) { step_ = step; }
    double step() const { return step_; }

private:
    double step_;
    double elapsed_ = 0;
};

class WallClock final : public Clock {
public:
    explicit WallClock(double maxDelta = 0.1);
    double nextDelta() override;
    double now() const override;

private:
    using Steady = std::chrono::steady_clock;
    Steady::time_point start_;
    Steady::time_point last_;
    double maxDelta_;
    bool first_ = true;
};

}  // namespace eng
