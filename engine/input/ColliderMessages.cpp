/*
 * Finds the collider under the pointer and turns button and hover changes into calls on the
 * behaviours of its object. dispatch picks once per frame, handles press, release or drag, and
 * then exit and enter. The pressed and hovered targets are kept between frames as handles, which
 * send checks again before calling anything.
 */
#include "engine/input/ColliderMessages.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectMask2D.h"

namespace eng {

ColliderPick ColliderMessages::pick(const Camera& camera, const Vector2& screen) {
    ColliderPick best;
    const int mask = camera.cullingMask() & Physics::DefaultRaycastLayers;
    const float reach = camera.farClipPlane() - camera.nearClipPlane();
    const Ray ray = camera.screenPointToRay(screen);
    // Hits come nearest first; one under a UI mask that cuts this point away is looked through.
    for (const RaycastHit& hit3 : Physics::raycastAll(ray, reach, mask)) {
        GameObject* object = hit3.gameObject();
        if (!object || !RectMask2D::passes(*object, screen)) continue;
        best.collider = Handle<Component>(hit3.collider.get());
        best.object = object;
        best.distance = hit3.distance;
        break;
    }
    for (const RaycastHit2D& hit2 : Physics2D::getRayIntersectionAll(ray, reach, mask)) {
        // Relies on 2D hits coming nearest first too: once one is no nearer than the 3D hit, no
        // later one can win. At equal distance the 3D collider stays.
        if (best && hit2.distance >= best.distance) break;
        GameObject* object = hit2.gameObject();
        if (!object || !RectMask2D::passes(*object, screen)) continue;
        best.collider = Handle<Component>(hit2.collider.get());
        best.object = object;
        best.distance = hit2.distance;
        break;
    }
    return best;
}

ColliderPick ColliderMessages::pick(const Vector2& screen) {
    // Walked from the back, so this depends on the list being in order of rising depth.
    std::vector<Camera*> cameras = Camera::allCameras();
    // Highest depth first; the first camera that hits anything decides.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        const Camera* cam = *it;
        if (!cam || cam->targetTexture()) continue;  // cameras drawing into textures are not on screen
        if (!cam->pixelRect().contains(screen)) continue;
        if (ColliderPick p = pick(*cam, screen)) return p;
    }
    return {};
}

// An empty pick fails here as well, which lets dispatch pass one to send without a check.
bool ColliderMessages::live(const ColliderPick& p) {
    const Component* c = p.collider.get();
    const GameObject* o = p.object.get();
    return c && o && c->enabled() && o->activeInHierarchy();
}

void ColliderMessages::send(const ColliderPick& target, void (Behaviour::*message)()) {
    if (!live(target)) return;
    // Receivers are collected before the first call, because a handler that adds or removes
    // components would upset a loop over the component list itself.
    std::vector<Handle<Behaviour>> receivers;
    for (const auto& c : target.object->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) receivers.emplace_back(b);
    for (const Handle<Behaviour>& h : receivers) {
        if (!live(target)) return;  // an earlier handler disabled or destroyed the target
        if (Behaviour* b = h.get()) (b->*message)();
    }
}

void ColliderMessages::dispatch() {
    // Without a pointer the pick is empty, so the hovered object gets its exit below.
    const ColliderPick hit = input_.mousePresent() ? pick(input_.mousePosition()) : ColliderPick{};

    if (input_.getMouseButtonDown(0)) {
        pressed_ = hit;
        send(pressed_, &Behaviour::onMouseDown);
    } else if (input_.getMouseButtonUp(0)) {
        // Copied and cleared before sending, so handlers already see no pressed object while both
        // sends still have their target.
        const ColliderPick pressed = pressed_;
        pressed_ = {};
        send(pressed, &Behaviour::onMouseUp);
        if (pressed && pressed.collider.get() == hit.collider.get())
            send(pressed, &Behaviour::onMouseUpAsButton);
    } else if (input_.getMouseButton(0) && pressed_) {
        send(pressed_, &Behaviour::onMouseDrag);
    }

    // Enter and exit follow the object under the pointer; moving between two colliders of one
    // object is no change.
    if (hit.object.get() != hover_.object.get()) {
        // hover_ is replaced before the calls, so a handler asking for the hovered object gets the
        // new one, even during the exit.
        const ColliderPick previous = hover_;
        hover_ = hit;
        send(previous, &Behaviour::onMouseExit);
        send(hit, &Behaviour::onMouseEnter);
    } else {
        // The object is the same, but the collider and distance may have changed.
        hover_ = hit;
    }
}

}  // namespace eng
