/*
 * Moves an object with the pointer between press and release. The mouse callbacks share isClick
 * and the depth taken at the press, while start leaves the object with just the box its mode
 * needs.
 */
#include "game/tools/kit/ModelDrag.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace tt::kit {

namespace {
eng::ComponentRegistration<ModelDrag> registration("ModelDrag");
}

void ModelDrag::start() {
    box2D = gameObject()->getComponent<eng::BoxCollider2D>();
    box = gameObject()->getComponent<eng::BoxCollider>();
    if (dimensionality == Dimensionality::_2D) {
        // Handles are cleared after the destroy so that no later code reaches the removed box.
        if (auto* b = box.get()) eng::destroy(b);
        box = nullptr;
        if (!box2D) box2D = gameObject()->addComponent<eng::BoxCollider2D>();
    } else {
        if (auto* b = box2D.get()) eng::destroy(b);
        box2D = nullptr;
        if (!box) box = gameObject()->addComponent<eng::BoxCollider>();
    }
}

void ModelDrag::onMouseDown() {
    isClick = true;
    // The depth of the press: adding the offset to the current depth each frame would drift.
    baseZ_ = transform()->position().z;
}

void ModelDrag::onMouseDrag() {
    if (!isClick) return;
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    const eng::Vector3 world =
        camera->screenToWorldPoint(eng::Vector3(eng::Input::current().mousePosition(), 0.0f));
    // The offset is added to the pointer's point, not to the grab point: pressed at z 5 with
    // offset z -1, the object stays at 4 for the whole drag.
    transform()->setPosition(eng::Vector3(world.x + offset.x, world.y + offset.y, baseZ_ + offset.z));
}

void ModelDrag::onMouseUp() {
    isClick = false;
}

}  // namespace tt::kit
