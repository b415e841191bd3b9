/*
 * Supplies the parts and the sound that FillingMachine asks for through its overrides.
 */
#include "game/furniture/props/machines/CoffeeMechine.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/FindHelper.h"

namespace tt {

namespace {
eng::ComponentRegistration<CoffeeMechine> registration("CoffeeMechine");
}  // namespace

// Both handles are set anew on each call. A part that is not found only logs a warning, and Stream
// or Lever then returns null.
void CoffeeMechine::FindParts() {
    coffee = FindHelper::FindChild(transform(), "coffee");
    bar = FindHelper::FindChild(transform(), "bar");
    if (!coffee) eng::Log::warning(Who() + ": no stream \"coffee\"");
    if (!bar) eng::Log::warning(Who() + ": no lever \"bar\"");
}

void CoffeeMechine::PlayFillSound() {
    if (soundType != SoundType::none) AudioManager::Instance()->PlaySound(soundType);
}

}  // namespace tt
