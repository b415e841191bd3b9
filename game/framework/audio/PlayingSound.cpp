/*
 * Looks its item up afresh for each question: the item must still exist, be busy and carry the
 * same play number, and number 0 matches nothing, so a default handle reads as stopped.
 */
#include "game/framework/audio/PlayingSound.h"

#include "game/framework/audio/AudioSourceItem.h"

namespace tt {

AudioSourceItem* PlayingSound::item() const {
    AudioSourceItem* item = item_.get();
    return item && play_ != 0 && item->CurrentPlay() == play_ && !item->IsFree() ? item : nullptr;
}

bool PlayingSound::isPlaying() const {
    AudioSourceItem* i = item();
    return i && i->audioSource && i->audioSource->isPlaying();
}

std::string PlayingSound::audioname() const {
    AudioSourceItem* i = item();
    return i ? i->audioname : std::string();
}

}  // namespace tt
