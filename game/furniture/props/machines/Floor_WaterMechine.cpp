/*
 * Finds the stream for the shared fill sequence and adds the pouring sound; the timing stays in
 * the base class.
 */
#include "game/furniture/props/machines/Floor_WaterMechine.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/FindHelper.h"

namespace tt {

namespace {
eng::ComponentRegistration<Floor_WaterMechine> registration("Floor_WaterMechine");
}  // namespace

void Floor_WaterMechine::FindParts() {
    // A stream already set through the field table wins, and the search by name runs only without
    // one.
    if (!water_Tf) water_Tf = FindHelper::FindChild(transform(), waterName);
    if (!water_Tf) eng::Log::warning(Who() + ": no stream \"" + waterName + "\"");
}

void Floor_WaterMechine::PlayFillSound() {
    AudioManager::Instance()->PlaySound(SoundType::addCoffee);
}

}  // namespace tt
