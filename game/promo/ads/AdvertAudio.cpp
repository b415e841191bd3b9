/*
 * Sets sound and music to the same volume, a fraction that is logged as a whole percentage: 0.5
 * appears as 50%.
 */
#include "game/promo/ads/AdvertAudio.h"

#include "engine/core/Log.h"
#include "game/framework/audio/AudioManager.h"

namespace tt {

void AdvertAudio::ChangeAudioVolume(float volume) {
    AudioManager* audio = AudioManager::Instance();
    audio->ChangeSoundVolume(volume);
    audio->ChangeMusicVolume(volume);
    eng::Log::info("AdvertAudio: sound and music volume " + std::to_string(static_cast<int>(volume * 100)) +
                   "%");
}

}  // namespace tt
