/*
 * Turns the object by the angle between two directions, from the previous and the current pointer
 * position to the object. OnPress stores the starting point, OnDragging applies one turn and then
 * makes the current point the previous one, and OnRelease gives the camera pan back. The callback
 * runs after the clamp, so it sees the final angle.
 */
#include "game/play/input/DragRotate.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/QuaternionMath.h"
#include "game/framework/shell/SceneProperty.h"
#include "game/play/input/MoveCam.h"

namespace tt {

namespace {
eng::ComponentRegistration<DragRotate> registration("DragRotate");
}

void DragRotate::reflect(eng::FieldTable<DragRotate>& t) {
    t.field("cam", &DragRotate::cam)
        .field("reverse", &DragRotate::reverse)
        .field("leftRotate", &DragRotate::leftRotate)
        .field("rightRotate", &DragRotate::rightRotate);
}

// Shifts by a single turn at each test, so 350 becomes -10, 400 becomes 40 and 180 stays as it is.
float DragRotate::ClampAngle(float angle) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    if (angle > 180) angle -= 360;
    return angle;
}

eng::Vector3 DragRotate::pointerPoint() {
    const float z = transform()->position().z;
    eng::Camera* camera = cam ? cam.get() : SceneProperty::Instance()->MainCam();
    if (!camera) return {0, 0, z};
    const eng::Vector2 pointer = eng::Input::current().mousePosition();
    const eng::Vector3 p = camera->screenToWorldPoint({pointer.x, pointer.y, 0});
    return {p.x, p.y, z};
}

void DragRotate::OnPress() {
    MoveCam::Instance()->SetCanUse(false);
    startTouchPos = touchPos = lastPos = pointerPoint();
}

void DragRotate::OnDragging() {
    touchPos = pointerPoint();
    eng::Transform* t = transform();
    const eng::Vector3 position = t->position();
    eng::Vector3 a = position - lastPos;
    eng::Vector3 b = position - touchPos;
    // Depth is dropped so that the sweep is measured in the view plane.
    a.z = 0;
    b.z = 0;
    // Swapping the two directions gives the opposite turn, which is all that reverse does.
    const eng::Quaternion turn =
        reverse ? eng::QuaternionMath::fromToRotation(b, a) : eng::QuaternionMath::fromToRotation(a, b);
    t->setLocalRotation(t->localRotation() * turn);
    if (leftRotate != rightRotate) {
        // A pair given the other way round names the same range; clamping to crossed bounds would
        // throw the part from one limit to the other on every frame.
        const eng::Vector3 euler = t->localEulerAngles();
        const float lo = std::min(leftRotate, rightRotate);
        const float hi = std::max(leftRotate, rightRotate);
        // The limits are signed, so the angle must be too. With limits -30 and 45, an Euler z of
        // 350 becomes -10 and passes; unconverted, it would jump to 45.
        const float z = std::clamp(ClampAngle(euler.z), lo, hi);
        t->setLocalEulerAngles({euler.x, euler.y, z});
    }
    lastPos = touchPos;
    if (OnDragRotate) OnDragRotate();
}

void DragRotate::OnRelease() {
    MoveCam::Instance()->canUse = true;
}

}  // namespace tt
