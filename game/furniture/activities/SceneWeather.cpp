/*
 * Ties the active state of sky_Obj to this component's own: enabling shows the sky, disabling
 * hides it.
 */
#include "game/furniture/activities/SceneWeather.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace tt {

namespace {
eng::ComponentRegistration<SceneWeather> registration("SceneWeather");
}

void SceneWeather::reflect(eng::FieldTable<SceneWeather>& t) {
    t.field("sky_Obj", &SceneWeather::sky_Obj);
}

void SceneWeather::onEnable() {
    if (sky_Obj) {
        sky_Obj->setActive(true);
    } else if (!warned_) {
        // Kept across enables, so a room without a sky logs this once and not on each visit.
        warned_ = true;
        eng::Log::warning("SceneWeather: '" + gameObject()->path() + "' has no sky to show");
    }
}

void SceneWeather::onDisable() {
    if (sky_Obj) sky_Obj->setActive(false);
}

}  // namespace tt
