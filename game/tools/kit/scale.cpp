/*
 * Swings a uniform scale by flipping direction at two bounds, once an initial delay has passed.
 */
#include "game/tools/kit/scale.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace tt::kit {

namespace {
eng::ComponentRegistration<scale> registration("scale");
}

void scale::update() {
    const float dt = eng::Engine::current().time().deltaTime();
    time += dt;
    if (time < scaletiem) return;
    if (Value >= 1.0f)
        is_scale = true;
    else if (Value <= 0.85f)
        is_scale = false;
    // Value can pass a bound by part of a step; the next update turns it back.
    Value += (is_scale ? -speed : speed) * dt;
    ++id;
    transform()->setLocalScale(eng::Vector3(Value));
}

}  // namespace tt::kit
