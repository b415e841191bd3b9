#pragma once
// The output of tests and headless runs: accepts every voice and makes no sound. Timing is the
// Audio service's own, so it matches the device output.
#include "engine/audio/AudioOutput.h"

namespace eng {

class SilentAudioOutput final : public AudioOutput {
public:
    int start(const std::shared_ptr<AudioClip>&, bool, float, double, bool) override { return next_++; }
    void stop(int) override {}
    void setPaused(int, bool) override {}
    void setVolume(int, float) override {}
    bool audible() const override { return false; }

private:
    int next_ = 1;
};

}  // namespace eng
