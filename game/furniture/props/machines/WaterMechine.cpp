/*
 * Finds the stream that the shared fill sequence scales, and leaves the sound to the base class's
 * empty default.
 */
#include "game/furniture/props/machines/WaterMechine.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/framework/core/FindHelper.h"

namespace tt {

namespace {
eng::ComponentRegistration<WaterMechine> registration("WaterMechine");
}  // namespace

void WaterMechine::FindParts() {
    // The name search is only a fallback for an unset water_Tf.
    if (!water_Tf) water_Tf = FindHelper::FindChild(transform(), waterName);
    if (!water_Tf) eng::Log::warning(Who() + ": no stream \"" + waterName + "\"");
}

}  // namespace tt
