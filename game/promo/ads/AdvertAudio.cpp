#include "game/promo/ads/AdvertAudio.h"

#include "game/framework/audio/AudioManager.h"

namespace tt {

void AdvertAudio::ChangeAudioVolume(float volume) {
    AudioManager* audio = AudioManager::Instance();
    audio->ChangeSoundVolume(volume);
    audio->ChangeMusicVolume(volume);
}

}  // namespace tt
