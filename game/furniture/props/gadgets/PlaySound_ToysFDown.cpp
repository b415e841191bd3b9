#include "game/furniture/props/gadgets/PlaySound_ToysFDown.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/framework/audio/AudioManager.h"

namespace tt {

namespace {
eng::ComponentRegistration<PlaySound_ToysFDown> registration("PlaySound_ToysFDown");
}  // namespace

void PlaySound_ToysFDown::MouseDown() {
    // The handle answers only for its own play, so a source taken over meanwhile plays on.
    sourceItem = AudioManager::Instance()->StopSound(sourceItem);
    if (soundType != SoundType::none) sourceItem = AudioManager::Instance()->PlaySound(soundType, false);
    Toys_F::MouseDown();
}

}  // namespace tt
