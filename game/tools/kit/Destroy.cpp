/*
 * Counts `tiem` down by each frame's time and destroys the object at zero, so the default goes at
 * the first update.
 */
#include "game/tools/kit/Destroy.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace tt::kit {

namespace {
eng::ComponentRegistration<Destroy> registration("Destroy");
}

void Destroy::update() {
    tiem -= eng::Engine::current().time().deltaTime();
    if (tiem <= 0.0f) eng::destroy(gameObject());
}

}  // namespace tt::kit
