/*
 * Fades an image up and down by reversing direction at two limits.
 */
#include "game/tools/kit/SpriteAlpha.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace tt::kit {

namespace {
eng::ComponentRegistration<SpriteAlpha> registration("SpriteAlpha");
}

void SpriteAlpha::update() {
    // The limits are tested before the step, so alpha can pass one by a frame's change.
    if (alpha <= 0.3f)
        change = true;
    else if (alpha >= 1.0f)
        change = false;
    alpha += (change ? Speed : -Speed) * eng::Engine::current().time().deltaTime();
    if (auto* logo = Logo.get()) logo->setColor(eng::Color(1.0f, 1.0f, 1.0f, alpha));
}

}  // namespace tt::kit
