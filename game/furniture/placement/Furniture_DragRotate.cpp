/*
 * Turns a part by the change in the pointer's direction around it, one drag step at a time.
 * OnPress sets the starting point, and each OnDragging turns from lastPos to the new pointer
 * position, applies the limits and then counter-turns reverseTf. OnPress also blocks the room
 * camera, which stays blocked until OnRelease.
 */
#include "game/furniture/placement/Furniture_DragRotate.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "engine/math/QuaternionMath.h"
#include "game/framework/shell/SceneProperty.h"
#include "game/play/input/MoveCam.h"

namespace tt {
namespace {
eng::ComponentRegistration<Furniture_DragRotate> registration("Furniture_DragRotate");
}  // namespace

void Furniture_DragRotate::start() {
    LastLicalEulerAngle = Turning()->localEulerAngles();
    if (!cam) cam = SceneProperty::Instance()->MainCam();
}

eng::Vector3 Furniture_DragRotate::pointerAt(const eng::Transform* part) const {
    const float z = part->position().z;
    eng::Camera* camera = cam ? cam.get() : SceneProperty::Instance()->MainCam();
    if (!camera) return {0, 0, z};
    const eng::Vector2 pointer = eng::Input::current().mousePosition();
    const eng::Vector3 p = camera->screenToWorldPoint({pointer.x, pointer.y, 0});
    return {p.x, p.y, z};
}

void Furniture_DragRotate::OnPress() {
    MoveCam::Instance()->SetCanUse(false);
    // All three start at the press point, so the first drag step does not sweep from where an
    // earlier drag ended.
    startTouchPos = touchPos = lastPos = pointerAt(Turning());
}

void Furniture_DragRotate::OnDragging() {
    eng::Transform* part = Turning();
    touchPos = pointerAt(part);
    const eng::Vector3 at = part->position();
    eng::Vector3 a = at - lastPos;
    eng::Vector3 b = at - touchPos;
    a.z = 0;
    b.z = 0;
    part->setLocalRotation(part->localRotation() * eng::QuaternionMath::fromToRotation(a, b));
    // Equal limits mean no limit; 30 and -30 in either order allow -30 to 30.
    if (leftRotate != rightRotate) {
        // The limits name a range whichever way round they are given.
        const eng::Vector3 euler = part->localEulerAngles();
        const float z = std::clamp(ClampAngle(euler.z), std::min(leftRotate, rightRotate),
                                   std::max(leftRotate, rightRotate));
        part->setLocalEulerAngles({euler.x, euler.y, z});
    }
    // Moves on even when a limit held the part, so turning the finger back takes effect at once.
    lastPos = touchPos;
    if (OnDragRotate) OnDragRotate();
    // Read after the callback and the limits, so only the turn really made is undone. A wrap from
    // 359 to 1 gives -358, the same turn as 2.
    const eng::Vector3 now = part->localEulerAngles();
    if (eng::Transform* upright = reverseTf.get())
        upright->setEulerAngles(upright->eulerAngles() - (now - LastLicalEulerAngle));
    LastLicalEulerAngle = now;
}

void Furniture_DragRotate::OnRelease() {
    MoveCam::Instance()->canUse = true;
}

}  // namespace tt
