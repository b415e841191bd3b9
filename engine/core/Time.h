#pragma once
// Frame time as the app reads it: scaled game time, unscaled time, real time since start-up and
// the frame count. Advanced once per frame by the engine from its clock.
#include <cstdint>

namespace eng {

class Time {
public:
    float deltaTime() const { return static_cast<float>(deltaTime_); }
    double time() const { return time_; }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const { return realtime_; }
    std::uint64_t frameCount() const { return frameCount_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    // Engine only: begins a new frame that lasted `realDelta` seconds.
    void beginFrame(double realDelta, double realNow) {
        unscaledDeltaTime_ = realDelta;
        unscaledTime_ += realDelta;
        deltaTime_ = realDelta * timeScale_;
        time_ += deltaTime_;
        realtime_ = realNow;
        ++frameCount_;
    }

private:
    double deltaTime_ = 0;
    double time_ = 0;
    double unscaledDeltaTime_ = 0;
    double unscaledTime_ = 0;
    double realtime_ = 0;
    std::uint64_t frameCount_ = 0;
    float timeScale_ = 1;
};

}  // namespace eng
