#pragma once
// Where sounds are heard. The Audio service keeps all timing itself, from the engine's clock, and
// only tells the output to start, stop, pause and re-level voices; so the silent output used by
// tests and headless runs keeps exactly the timing that the device output has.
#include <memory>

namespace eng {

class AudioClip;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts a voice at `offset` seconds into the clip; returns a voice id, or -1 when it could not.
    // The music voice is the one streamed channel; starting it again replaces the previous one.
    virtual int start(const std::shared_ptr<AudioClip>& clip, bool loop, float volume, double offset,
                      bool music) = 0;
    virtual void stop(int voice) = 0;
    virtual void setPaused(int voice, bool paused) = 0;
    virtual void setVolume(int voice, float volume) = 0;
    virtual bool audible() const = 0;
};

}  // namespace eng
