#pragma once
// The device output of the player: SDL2_mixer channels for sounds and its music stream for the
// music source. Clips are decoded on their first play and kept with the clip.
#include <memory>
#include <unordered_map>

#include "engine/audio/AudioOutput.h"

namespace eng {

class SdlMixerOutput final : public AudioOutput {
public:
    // Opens the audio device; nullptr (with a log line) when there is none.
    static std::unique_ptr<SdlMixerOutput> open();
    ~SdlMixerOutput() override;

    int start(const std::shared_ptr<AudioClip>& clip, bool loop, float volume, double offset,
              bool music) override;
    void stop(int voice) override;
    void setPaused(int voice, bool paused) override;
    void setVolume(int voice, float volume) override;
    bool audible() const override { return true; }

private:
    SdlMixerOutput() = default;
    static constexpr int kMusicVoice = 0;

    struct ChannelUse {
        int voice = -1;
        std::shared_ptr<AudioClip> clip;  // keeps the decoded data alive while the channel plays it
    };
    // A channel freed by the end of its sound may already carry another voice; a voice only
    // controls its channel while it still owns it.
    int channelOf(int voice) const;

    std::unordered_map<int, ChannelUse> channels_;
    std::shared_ptr<void> music_;
    std::shared_ptr<AudioClip> musicClip_;
    int nextVoice_ = 1;
};

}  // namespace eng
