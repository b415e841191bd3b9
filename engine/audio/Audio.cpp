/*
 * Keeps handles to the playing sources, the music source and the enabled listeners, and drives
 * them from an Update stage hook. Sources add themselves when they play and leave when they stop;
 * update() advances each one and drops those that report their end. Handles may go dead when a
 * component is destroyed, so each use checks them and dead ones are swept out along the way.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlMixerOutput.h"
#include "engine/audio/SilentAudioOutput.h"
#include "engine/core/Log.h"

namespace eng {

Audio::Audio(Engine& engine) : engine_(engine), output_(std::make_unique<SilentAudioOutput>()) {
    engine.addStageHook(FrameStage::Update, [this] { update(); });
}

Audio::~Audio() = default;

bool Audio::openDevice() {
    if (output_->audible()) return true;
    auto device = SdlMixerOutput::open();
    if (!device) return false;
    // Sources already playing on the silent output move over to the device here.
    setOutput(std::move(device));
    return true;
}

void Audio::setOutput(std::unique_ptr<AudioOutput> output) {
    // Voices of the old output end with it; the sources restart theirs where they are.
    std::vector<AudioSource*> live;
    for (auto& h : playing_)
        if (AudioSource* s = h.get()) live.push_back(s);
    for (AudioSource* s : live)
        if (s->voice() >= 0) output_->stop(s->voice());
    // Must be replaced before the loop below: restarting a voice goes through the service's
    // current output. A null argument falls back to silence, so output_ is never null.
    output_ = output ? std::move(output) : std::make_unique<SilentAudioOutput>();
    for (AudioSource* s : live) {
        const float at = s->time();
        s->setTime(at);  // restarts the voice on the new output
    }
}

void Audio::setMasterVolume(float volume) {
    // A non-finite volume becomes 0, infinity included, while 1.5 becomes 1.
    masterVolume_ = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
    for (auto& h : playing_)
        if (AudioSource* s = h.get(); s && s->voice() >= 0)
            output_->setVolume(s->voice(), s->effectiveVolume());
}

AudioSource* Audio::musicSource() const {
    return music_.get();
}

std::string Audio::musicClipName() const {
    AudioSource* s = music_.get();
    return s && s->clip() ? s->clip()->name() : std::string{};
}

float Audio::musicVolume() const {
    AudioSource* s = music_.get();
    return s ? s->volume() : 0.0f;
}

std::size_t Audio::playingCount() const {
    return static_cast<std::size_t>(std::count_if(playing_.begin(), playing_.end(), [](const auto& h) {
        AudioSource* s = h.get();
        // Paused sources stay in the list but are not counted.
        return s && s->isPlaying();
    }));
}

void Audio::startPlaying(AudioSource& source) {
    // A source that plays again while listed must not be added twice, or update() would advance it
    // twice per frame.
    for (auto& h : playing_)
        if (h.get() == &source) return;
    playing_.emplace_back(&source);
}

void Audio::stopPlaying(AudioSource& source) {
    std::erase_if(playing_, [&](const auto& h) { return h.get() == &source || !h; });
}

void Audio::setMusicSource(AudioSource* source) {
    AudioSource* previous = music_.get();
    if (previous == source) return;
    // Set before the previous source is told: its setMusic(false) calls releaseMusicSource, which
    // clears music_ only if it still names that source. If it was playing, that call also starts
    // it over as a plain voice.
    music_ = Handle<AudioSource>(source);
    // Only one stream: the source that was music becomes a plain source.
    if (previous && previous->isMusic()) previous->setMusic(false);
}

void Audio::releaseMusicSource(AudioSource& source) {
    // A source that has already been replaced must not clear its successor.
    if (music_.get() == &source) music_ = {};
}

void Audio::registerListener(AudioListener& listener) {
    // Dead handles go first so that a destroyed listener does not trigger the warning.
    std::erase_if(listeners_, [](const auto& h) { return !h; });
    if (!listeners_.empty())
        Log::warning("audio: more than one audio listener is enabled; there should be one in the scene");
    listeners_.emplace_back(&listener);
}

void Audio::unregisterListener(AudioListener& listener) {
    std::erase_if(listeners_, [&](const auto& h) { return !h || h.get() == &listener; });
}

void Audio::update() {
    const double dt = engine_.time().unscaledDeltaTime();
    // Copy: a source that ends may be played again by code reacting to it later this frame.
    const auto snapshot = playing_;
    // stopPlaying erases from playing_, which would break a loop running over that vector itself.
    // The removal has to happen here, since advance() clears only the source's own state.
    for (const auto& h : snapshot)
        if (AudioSource* s = h.get(); s && !s->advance(dt)) stopPlaying(*s);
    std::erase_if(playing_, [](const auto& h) { return !h; });
}

}  // namespace eng
