/*
 * Reads the voice clip folder into a map keyed by clip name, so of two clips with one name the
 * later replaces the earlier.
 */
#include "game/furniture/activities/TimeClipTable.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace tt {

void TimeClipTable::LoadOnce() {
    if (loaded_) return;
    // Set before loading, so an empty folder is not read again either.
    loaded_ = true;
    ++loads_;
    for (auto& clip : eng::Resources::loadAll<eng::AudioClip>(kFolder))
        if (clip) audioClips_[clip->name()] = clip;
    if (audioClips_.empty())
        eng::Log::warning(std::string("TellingTime: the resource folder '") + kFolder +
                          "' holds no clips; the talking clocks stay silent");
}

}  // namespace tt
