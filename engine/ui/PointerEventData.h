#pragma once
// The state of one pointer (a finger, or the mouse) as the event system tracks it between its
// press and release, handed to every pointer event handler.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/ui/RaycastResult.h"

namespace eng {

class Camera;

class PointerEventData {
public:
    int pointerId = 0;
    Vector2 position{0.0f};
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object the pointer is over (the front-most element), and every object it counts as
    // inside (that object and its parents).
    Handle<GameObject> pointerEnter;
    std::vector<Handle<GameObject>> hovered;
    // The object that took the press (a down or click handler), the element first pressed, and
    // the object being dragged (or that would be, once the pointer passes the drag threshold).
    Handle<GameObject> pointerPress;
    Handle<GameObject> rawPointerPress;
    Handle<GameObject> pointerDrag;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0.0;

    // The camera of the canvas the pointer pressed on, or is over; null for overlays.
    Camera* pressEventCamera() const;
    Camera* enterEventCamera() const;
    bool isPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace eng
