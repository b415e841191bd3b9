/*
 * Lets the pointer pick up a sprite and carry it. Each frame update handles the press, then the
 * move, then the release, with isDrag carrying the state between frames.
 */
#include "game/tools/kit/SpriteDrag.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace tt::kit::Util {

namespace {
eng::ComponentRegistration<SpriteDrag> registration("Util.SpriteDrag");
}

void SpriteDrag::start() {
    SR = gameObject()->getComponent<eng::SpriteRenderer>();
    if (!SR) eng::Log::warning("SpriteDrag on '" + gameObject()->name() + "': no sprite to drag");
}

void SpriteDrag::update() {
    eng::SpriteRenderer* sr = SR.get();
    eng::Camera* camera = eng::Camera::main();
    if (!sr || !camera) return;
    auto& input = eng::Input::current();
    const eng::Vector3 world = camera->screenToWorldPoint(eng::Vector3(input.mousePosition(), 0.0f));
    if (input.getMouseButtonDown(0)) {
        eng::Log::info("SpriteDrag: pointer at (" + std::to_string(world.x) + ", " + std::to_string(world.y) +
                       ")");
        // The point is tested at depth 0, so the sprite's bounds must reach z 0 for a press to
        // pick it up.
        if (sr->bounds().contains(eng::Vector3(world.x, world.y, 0.0f))) isDrag = true;
    }
    if (isDrag) transform()->setPosition(eng::Vector3(world.x + offset.x, world.y + offset.y, 0.0f));
    // Cleared after the move, so the sprite still follows the pointer in the frame of the release.
    if (input.getMouseButtonUp(0)) isDrag = false;
}

}  // namespace tt::kit::Util
