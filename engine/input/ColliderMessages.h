#pragma once
// The per-collider mouse messages, driven by the pointer (the mouse, or the first touch as a
// mouse). Each frame, after the input is built:
//  - press: onMouseDown to the object under the pointer when button 0 goes down;
//  - drag: onMouseDrag to the pressed object every frame while the press lasts, whether or not the
//    pointer moved and wherever it is;
//  - release: onMouseUp to the pressed object wherever the pointer is, then onMouseUpAsButton
//    when the pointer is still over that same collider;
//  - enter and exit as the object under the pointer changes.
// "Under the pointer" is the front-most collider seen through the cameras that contain the
// point, highest depth first: a hit in a higher camera wins; within one camera the nearest hit
// along the ray, 3D and 2D colliders alike (2D ones at their transform's depth). The
// ignore-ray-cast layer and layers outside a camera's culling mask are not hit, nor are colliders
// below a UI mask (RectMask2D) that leaves the point out. The UI does not otherwise filter these
// messages.
//
// A message goes to every behaviour on the object, in component order, also to disabled
// behaviours (as mainstream engines send these messages); never to a disabled collider or an
// inactive object. A handler may disable or destroy objects: the remaining receivers are checked
// again before each call.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace eng {

class Input;
class Camera;

struct ColliderPick {
    Handle<Component> collider;  // a Collider or a Collider2D
    Handle<GameObject> object;
    float distance = 0.0f;

    explicit operator bool() const { return collider.get() != nullptr; }
};

class ColliderMessages {
public:
    explicit ColliderMessages(Input& input) : input_(input) {}

    // The front-most collider under a screen point, by the rules above.
    static ColliderPick pick(const Vector2& screen);
    // The front-most collider seen through one camera.
    static ColliderPick pick(const Camera& camera, const Vector2& screen);

    GameObject* pressedObject() const { return pressed_.object.get(); }
    GameObject* hoveredObject() const { return hover_.object.get(); }

    // Run by the input service once per frame.
    void dispatch();

private:
    static bool live(const ColliderPick& p);
    static void send(const ColliderPick& target, void (Behaviour::*message)());

    Input& input_;
    ColliderPick pressed_;
    ColliderPick hover_;
};

}  // namespace eng
