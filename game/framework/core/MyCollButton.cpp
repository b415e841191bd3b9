#include "game/framework/core/MyCollButton.h"

#include <utility>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/framework/core/Binding.h"
#include "game/framework/core/IButtonServices.h"

namespace tt {

namespace {
eng::ComponentRegistration<MyCollButton> registration("MyCollButton");

constexpr float kDistanceTolerance = 1e-4f;  // world units, far below one pixel

// The shell's services; without them (a program that links no shell) a press plays no sound,
// nothing counts as UI and the engine's main camera measures the click.
IButtonServices* services() {
    return Binding<IButtonServices>::Get();
}
bool overUI(eng::Vector2 screenPosition) {
    IButtonServices* s = services();
    return s && s->IsPointerHitUI(screenPosition);
}
eng::Camera* mainCamera() {
    IButtonServices* s = services();
    return s ? s->MainCamera() : eng::Camera::main();
}
}  // namespace

void MyCollButton::reflect(eng::FieldTable<MyCollButton>& t) {
    reflectCollButton(t);
}

void MyCollButton::start() {
    eng::GameObject* o = gameObject();
    if (!o->getComponent<eng::Collider>() && !o->getComponent<eng::Collider2D>())
        o->addComponent<eng::BoxCollider>();
}

void MyCollButton::onMouseDown() {
    pressAccepted_ = false;
    if (!canClick) return;
    // The sound answers the finger even when the UI then takes the press.
    if (clickPlaySound)
        if (IButtonServices* s = services()) s->PlayClickSound();
    mouseDownPos = eng::Input::current().mousePosition();
    if (!ignoreUI && overUI(mouseDownPos)) return;
    pressAccepted_ = true;
    OnMouseDown_.invoke();
}

void MyCollButton::onMouseUp() {
    const bool pressed = std::exchange(pressAccepted_, false);
    const eng::Vector2 pointer = eng::Input::current().mousePosition();
    if (!ignoreUI && overUI(pointer)) return;
    eng::Handle<MyCollButton> self(this);
    OnMouseUp_.invoke();
    if (!self || !pressed || !canClick) return;
    eng::Camera* cam = mainCamera();
    if (!cam) {
        eng::Log::warning("MyCollButton '" + gameObject()->name() +
                          "': no main camera, the release is no click");
        return;
    }
    const eng::Vector3 down = cam->screenToWorldPoint(eng::Vector3(mouseDownPos, 0.0f));
    const eng::Vector3 up = cam->screenToWorldPoint(eng::Vector3(pointer, 0.0f));
    const float distance = glm::length(eng::Vector2(up.x - down.x, up.y - down.y));
    // Screen-to-world conversion rounds: a move of exactly canClickDis may come out a hair below it
    // and must still count as too far.
    if (distance >= canClickDis - kDistanceTolerance) return;
    clickPos_W = eng::Vector3(up.x, up.y, transform()->position().z);
    OnMouseClick.invoke();
}

}  // namespace tt
