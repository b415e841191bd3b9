/*
 * Rotates an object about z in answer to press and drag events, scaling both by Speed and the
 * frame time.
 */
#include "game/tools/kit/Rotate_Util.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/EventTrigger.h"

namespace tt::kit {

namespace {
eng::ComponentRegistration<Rotate_Util> registration = eng::ComponentRegistration<Rotate_Util>("Rotate_Util")
                                                           .method("OnMouseDown", &Rotate_Util::OnMouseDown)
                                                           .method("OnMouseDrag", &Rotate_Util::OnMouseDrag);
}

void Rotate_Util::OnMouseDown(eng::PointerEventData) {
    // At Speed 500 and a 0.02 s frame, one press turns it by 10 degrees.
    transform()->rotate(eng::Vector3(0.0f, 0.0f, Speed * eng::Engine::current().time().deltaTime()));
}

void Rotate_Util::OnMouseDrag(eng::PointerEventData) {
    const float dy = eng::Input::current().getAxis("Mouse Y");
    // The minus sign opposes the press direction: an axis value of 0.5 at those same numbers gives
    // -5 degrees.
    transform()->rotate(eng::Vector3(0.0f, 0.0f, -(dy * eng::Engine::current().time().deltaTime() * Speed)));
}

}  // namespace tt::kit
