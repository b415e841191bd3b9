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
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/SceneProperty.h"

namespace tt {

namespace {
eng::ComponentRegistration<MyCollButton> registration("MyCollButton");

constexpr float kDistanceTolerance = 1e-4f;  // world units, far below one pixel

eng::Camera* mainCamera() {
    if (eng::Camera* cam = SceneProperty::Instance()->MainCam()) return cam;
    return eng::Camera::main();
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
    if (clickPlaySound) DontDestory::Instance()->PlayClickSound();
    mouseDownPos = eng::Input::current().mousePosition();
    if (!ignoreUI && DontDestory::IsPointerHitUI(mouseDownPos)) return;
    pressAccepted_ = true;
    OnMouseDown_.invoke();
}

void MyCollButton::onMouseUp() {
    const bool pressed = std::exchange(pressAccepted_, false);
    const eng::Vector2 pointer = eng::Input::current().mousePosition();
    if (!ignoreUI && DontDestory::IsPointerHitUI(pointer)) return;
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
