#pragma once
// One pooled sound source, on a child object "MyAudioSource" of the audio manager. It is free
// when it has no clip name; busy with a sound that ends by itself (freed when it ends), busy with
// a loop (freed only by a stop), or stopping (freed 1 s after the stop, so a caller that still
// holds it cannot silence a sound given to the item at once). Each play has its own number, which
// is how PlayingSound handles tell their play from a later one on the same item.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/assets/SerialEvent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/framework/audio/PlayingSound.h"

namespace tt {

class AudioSourceItem final : public eng::Behaviour {
public:
    static constexpr double kReuseDelaySeconds = 1.0;

    eng::Handle<eng::AudioSource> audioSource;
    // Raised when a sound that ends by itself has ended; the listeners that code added are removed
    // then, and at a stop. Listeners bound in scene data stay with the item.
    eng::SerialEvent<> OnComplete;
    eng::TaskHandle startSoundCoro;
    eng::TaskHandle stopSoundsCoro;
    std::string audioname;

    PlayingSound PlaySound(std::shared_ptr<eng::AudioClip> clip, float volume, bool autoKill, bool loop);
    // Busy at once; starts playing `delay` seconds later.
    PlayingSound PlaySound(std::shared_ptr<eng::AudioClip> clip, float volume, double delay, bool autoKill,
                           bool loop);
    void StopImmediately();

    bool IsFree() const { return !busy_; }
    // Frees the item at once (nothing stops it).
    void MarkUnused();
    std::uint64_t CurrentPlay() const { return play_; }

    static void reflect(eng::FieldTable<AudioSourceItem>& t);

private:
    // The item's source, added when missing (also when other code destroyed it).
    eng::AudioSource* source();
    std::uint64_t begin(const std::shared_ptr<eng::AudioClip>& clip, float volume, bool loop);
    void startNow(bool autoKill);
    void cancelTasks();
    eng::Task endWatch(std::uint64_t play);
    eng::Task delayedStart(std::uint64_t play, double delay, bool autoKill);
    eng::Task freeLater(std::uint64_t play);

    bool busy_ = false;
    std::uint64_t play_ = 0;
};

}  // namespace tt
