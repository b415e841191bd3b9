/*
 * Turns the beam in small steps, one per drag call, and counter-turns the pans by the change in
 * the beam's angles. OnPress sets the starting point, OnDragging measures from lastPos and moves
 * it on, and OnRelease gives the camera pan back. LastLicalEulerAngle carries the beam's angles
 * from one step to the next, so start must have read them before the first drag.
 */
#include "game/furniture/props/gadgets/DragRotate_Balance.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/QuaternionMath.h"
#include "game/framework/shell/SceneProperty.h"
#include "game/play/input/MoveCam.h"

namespace tt {

namespace {
eng::ComponentRegistration<DragRotate_Balance> registration("DragRotate_Balance");
}  // namespace

void DragRotate_Balance::reflect(eng::FieldTable<DragRotate_Balance>& t) {
    t.field("leftRotate", &DragRotate::leftRotate)
        .field("rightRotate", &DragRotate::rightRotate)
        .field("rotateTf", &DragRotate_Balance::rotateTf)
        .field("reverseTf", &DragRotate_Balance::reverseTf);
}

void DragRotate_Balance::start() {
    if (rotateTf)
        LastLicalEulerAngle = rotateTf->localEulerAngles();
    else
        eng::Log::warning("DragRotate_Balance '" + gameObject()->path() + "': no beam to turn");
    cam = SceneProperty::Instance()->MainCam();
}

// Beam and pointer share one z, so the sweep is measured in the beam's plane. Without a camera the
// answer is the world origin at that depth.
eng::Vector3 DragRotate_Balance::PointerAtBeam() const {
    const float z = rotateTf ? rotateTf->position().z : transform()->position().z;
    eng::Camera* camera = cam ? cam.get() : SceneProperty::Instance()->MainCam();
    if (!camera) return {0, 0, z};
    const eng::Vector2 pointer = eng::Input::current().mousePosition();
    const eng::Vector3 p = camera->screenToWorldPoint({pointer.x, pointer.y, 0});
    return {p.x, p.y, z};
}

void DragRotate_Balance::OnPress() {
    MoveCam::Instance()->SetCanUse(false);
    // Setting lastPos to the press point keeps the beam from jumping on the first drag step.
    startTouchPos = touchPos = lastPos = PointerAtBeam();
}

void DragRotate_Balance::OnDragging() {
    eng::Transform* beam = rotateTf.get();
    if (!beam) {
        if (!warned_) eng::Log::warning("DragRotate_Balance '" + gameObject()->path() + "': no beam to turn");
        warned_ = true;
        return;
    }
    touchPos = PointerAtBeam();
    const eng::Vector3 pivot = beam->position();
    // Both vectors run from finger to pivot; reversing both leaves the angle between them
    // unchanged. With the pivot at the origin, a finger going from (1, 0) to (0, 1) turns the beam
    // 90 degrees.
    eng::Vector3 from = pivot - lastPos;
    eng::Vector3 to = pivot - touchPos;
    from.z = 0;
    to.z = 0;
    // A finger on the pivot itself sweeps no angle (the turn is the identity then).
    beam->setLocalRotation(beam->localRotation() * eng::QuaternionMath::fromToRotation(from, to));
    // Equal limits, such as both 0, mean no limit.
    if (leftRotate != rightRotate) {
        const eng::Vector3 euler = beam->localEulerAngles();
        // Sorting the limits lets them be given either way round, as std::clamp needs low before
        // high: with 20 and -20, an angle of 35 becomes 20.
        const float z = std::clamp(ClampAngle(euler.z), std::min(leftRotate, rightRotate),
                                   std::max(leftRotate, rightRotate));
        beam->setLocalEulerAngles({euler.x, euler.y, z});
    }
    // Moved on even when the beam was held at a limit, so it turns back as soon as the finger
    // reverses.
    lastPos = touchPos;
    if (OnDragRotate) OnDragRotate();
    // Read after the clamp and the callback, so the pans answer the turn that really took place.
    const eng::Vector3 now = beam->localEulerAngles();
    // A beam going from 10 to 15 degrees takes 5 off the pans' world angle. A jump from 359 to 1
    // adds 358, which is the same turn as -2.
    if (eng::Transform* pans = reverseTf.get())
        pans->setEulerAngles(pans->eulerAngles() - (now - LastLicalEulerAngle));
    LastLicalEulerAngle = now;
}

void DragRotate_Balance::OnRelease() {
    // Through the pan's own check, so that a scene without a pan range never gets a pan switched on.
    MoveCam::Instance()->SetCanUse(true);
}

}  // namespace tt
