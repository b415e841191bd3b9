#pragma once
// A sound source on a scene object: a clip, volume, looping, mute and play on enable. Time and
// the playing state are kept by the Audio service from the engine's clock, so they read the same
// with the device and in silent runs. A source marked as music plays on the output's one music
// stream. Deactivating or destroying the object stops it.
#include <memory>

#include "engine/assets/FieldTable.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSource : public Component {
public:
    // Serialised fields (public: the registry checks for it from outside the class).
    static void reflect(FieldTable<AudioSource>& t);

    std::shared_ptr<AudioClip> clip() const { return clip_; }
    // A new clip (or none) stops what is playing.
    void setClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void setVolume(float volume);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    bool mute() const { return mute_; }
    void setMute(bool mute);
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }
    bool isMusic() const { return music_; }
    // Makes this the music source (the previous one stops being it).
    void setMusic(bool music);

    // From the start of the clip (or from the time set while stopped).
    void play();
    void stop();
    void pause();
    void unPause();
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // Seconds into the clip.
    float time() const { return static_cast<float>(time_); }
    void setTime(float seconds);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Audio service: advances the play position; false once a clip that does not loop has ended.
    bool advance(double seconds);
    float effectiveVolume() const;
    int voice() const { return voice_; }

private:
    void startVoice();
    void stopVoice();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    bool music_ = false;
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;
    int voice_ = -1;
};

}  // namespace eng
