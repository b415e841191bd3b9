/*
 * Turns a chosen object by a fixed angle each frame.
 */
#include "game/tools/kit/Translate.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace tt::kit {

namespace {
eng::ComponentRegistration<Translate> registration("Translate");
}

void Translate::update() {
    // Overwritten every frame, so a value set from outside has no effect.
    t = 3.0f;
    eng::GameObject* g = G.get();
    if (!g) {
        // Warns once, yet G is checked again each frame.
        if (!warned_) eng::Log::warning("Translate on '" + gameObject()->name() + "': no object to turn");
        warned_ = true;
        return;
    }
    g->transform()->rotate(eng::Vector3(0.0f, 0.0f, t));
}

}  // namespace tt::kit
