#pragma once
// audio/: clips, sources, the listener and the output device (or a silent one with the same
// timing), advanced by this service.
//
// The audio service: the output (silent until the player opens the device), the playing sources,
// the one music source and the listener's master volume. It advances every playing source by the
// frame's unscaled delta, as a device plays in real time, so a 1.5 s clip is playing for exactly
// 1.5 s of stepped clock in tests and in headless runs.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Engine.h"

namespace eng {

class AudioSource;
class AudioListener;

class Audio final : public EngineService {
public:
    explicit Audio(Engine& engine);
    ~Audio() override;

    static Audio& get() { return Engine::current().service<Audio>(); }

    // Opens the audio device (SDL2_mixer); false, staying silent, when there is none.
    bool openDevice();
    void setOutput(std::unique_ptr<AudioOutput> output);
    AudioOutput& output() { return *output_; }
    bool audible() const { return output_->audible(); }

    // The listener's master volume, applied to every source.
    float masterVolume() const { return masterVolume_; }
    void setMasterVolume(float volume);

    // The source marked as music, its clip's name ("" without one) and its volume.
    AudioSource* musicSource() const;
    std::string musicClipName() const;
    float musicVolume() const;

    // Sources that are playing now.
    std::size_t playingCount() const;

    // Source plumbing.
    void startPlaying(AudioSource& source);
    void stopPlaying(AudioSource& source);
    void setMusicSource(AudioSource* source);
    void releaseMusicSource(AudioSource& source);
    void registerListener(AudioListener& listener);
    void unregisterListener(AudioListener& listener);

private:
    void update();

    Engine& engine_;
    std::unique_ptr<AudioOutput> output_;
    std::vector<Handle<AudioSource>> playing_;
    Handle<AudioSource> music_;
    std::vector<Handle<AudioListener>> listeners_;
    float masterVolume_ = 1;
};

}  // namespace eng
