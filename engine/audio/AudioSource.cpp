/*
 * Holds the playback state of one sound and mirrors it to a voice on the Audio service's output.
 * play() starts a voice and joins the service's playing list; the service then calls advance()
 * each frame, and that clock, not the output, decides when the clip ends. voice_ is -1 when there
 * is no voice, so calls to the output are guarded by it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/Audio.h"

namespace eng {
namespace {
ComponentRegistration<AudioSource> registration("AudioSource");
}

// The table gets the members themselves, not the setters, so a music flag set through it has not
// reached the Audio service; onEnable does that.
void AudioSource::reflect(FieldTable<AudioSource>& t) {
    t.field("clip", &AudioSource::clip_)
        .field("volume", &AudioSource::volume_)
        .field("loop", &AudioSource::loop_)
        .field("mute", &AudioSource::mute_)
        .field("playOnAwake", &AudioSource::playOnAwake_)
        .field("music", &AudioSource::music_);
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    stop();
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
    if (voice_ >= 0) Audio::get().output().setVolume(voice_, effectiveVolume());
}

void AudioSource::setLoop(bool loop) {
    if (loop == loop_) return;
    loop_ = loop;
    // The device voice was started with the old setting; start it again where it is.
    if (voice_ >= 0) {
        // Stop first: startVoice overwrites voice_, and the old id would be lost.
        stopVoice();
        startVoice();
    }
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    if (voice_ >= 0) Audio::get().output().setVolume(voice_, effectiveVolume());
}

void AudioSource::setMusic(bool music) {
    if (music == music_) return;
    // Also true while paused. stop() rewinds, so a source that was playing starts its clip from
    // the beginning on the other kind of voice.
    const bool wasPlaying = playing_;
    stop();
    music_ = music;
    if (music)
        Audio::get().setMusicSource(this);
    else
        Audio::get().releaseMusicSource(*this);
    if (wasPlaying) play();
}

float AudioSource::effectiveVolume() const {
    return mute_ ? 0.0f : volume_ * Audio::get().masterVolume();
}

void AudioSource::play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    // Play while playing starts over; play after setTime while stopped starts there.
    if (playing_ || time_ >= clip_->lengthSeconds()) time_ = 0;
    stopVoice();
    playing_ = true;
    paused_ = false;
    if (music_) Audio::get().setMusicSource(this);
    startVoice();
    Audio::get().startPlaying(*this);
}

void AudioSource::stop() {
    stopVoice();
    // Needs playing_ as it was, so it comes before the flag is cleared.
    if (playing_) Audio::get().stopPlaying(*this);
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void AudioSource::pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    if (voice_ >= 0) Audio::get().output().setPaused(voice_, true);
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    if (voice_ >= 0) Audio::get().output().setPaused(voice_, false);
}

void AudioSource::setTime(float seconds) {
    const double length = clip_ ? clip_->lengthSeconds() : 0.0;
    // Without a clip the length is 0, so the position is always 0; a non-finite time also becomes
    // 0.
    time_ = std::clamp(std::isfinite(seconds) ? static_cast<double>(seconds) : 0.0, 0.0, length);
    if (voice_ >= 0) {
        stopVoice();
        startVoice();
    }
}

bool AudioSource::advance(double seconds) {
    // A paused source returns true without moving, which keeps it in the service's list until it
    // resumes.
    if (!playing_ || paused_ || !clip_) return playing_;
    const double length = clip_->lengthSeconds();
    time_ += seconds;
    if (time_ < length) return true;
    // The remainder carries over: at 1.4 s of a 1.5 s loop, a step of 0.3 gives 1.7 and wraps to
    // 0.2. The voice is left alone, as it was started looping. A zero-length clip ends even when
    // looping, since fmod by 0 gives NaN.
    if (loop_ && length > 0) {
        time_ = std::fmod(time_, length);
        return true;
    }
    stopVoice();
    playing_ = false;
    time_ = 0;
    return false;
}

void AudioSource::startVoice() {
    // If the output returns -1, the source still counts as playing and advance() keeps its time;
    // it is just not heard.
    voice_ = Audio::get().output().start(clip_, loop_, effectiveVolume(), time_, music_);
    // A new voice starts unpaused, so a paused source moved by setTime or setLoop has to pause it
    // again.
    if (paused_ && voice_ >= 0) Audio::get().output().setPaused(voice_, true);
}

void AudioSource::stopVoice() {
    if (voice_ >= 0) Audio::get().output().stop(voice_);
    voice_ = -1;
}

void AudioSource::onEnable() {
    // Claims the music role even when nothing plays on enable; the previous music source loses it.
    if (music_) Audio::get().setMusicSource(this);
    if (playOnAwake_ && clip_) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onDestroy() {
    stop();
    // Disabling keeps the music role; only destruction gives it up.
    if (music_) Audio::get().releaseMusicSource(*this);
}

}  // namespace eng
