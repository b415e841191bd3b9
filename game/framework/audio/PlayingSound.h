#pragma once
// What AudioManager::PlaySound hands back: the sound item and the play it started. Items are
// pooled and reused, so the handle acts only while its item still plays that same play: once the
// sound has ended or been stopped and the item was handed to someone else, the handle reads as
// stopped and stopping it does nothing.
#include <cstdint>
#include <string>

#include "engine/core/Handle.h"

namespace tt {

class AudioSourceItem;

class PlayingSound {
public:
    PlayingSound() = default;
    PlayingSound(const AudioSourceItem* item, std::uint64_t play) : item_(item), play_(play) {}

    // The item while it still belongs to this play, else nullptr.
    AudioSourceItem* item() const;
    // True while this play has not ended, been stopped, or been replaced.
    bool isPlaying() const;
    explicit operator bool() const { return item() != nullptr; }
    // The clip name of this play, or empty once the play is over.
    std::string audioname() const;
    std::uint64_t play() const { return play_; }

private:
    eng::Handle<AudioSourceItem> item_;
    std::uint64_t play_ = 0;
};

}  // namespace tt
