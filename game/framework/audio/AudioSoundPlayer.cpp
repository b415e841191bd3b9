/*
 * Binds ISoundPlayer to this engine service at static initialisation, so that a PlayOnce made
 * through the interface ends up in AudioManager::PlaySound.
 */
#include "game/framework/audio/AudioSoundPlayer.h"

#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/Binding.h"

namespace tt {
namespace {
Binding<ISoundPlayer> binding([]() -> ISoundPlayer* {
    return &eng::Engine::current().service<AudioSoundPlayer>();
});
}  // namespace

void AudioSoundPlayer::PlayOnce(SoundType id) {
    AudioManager::Instance()->PlaySound(id, false);
}

}  // namespace tt
