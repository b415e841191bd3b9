#pragma once
// Turns an object about the view axis with the finger, through the per-collider press, drag and
// release messages: each drag frame turns it by the angle the finger swept around the object's
// position since the last frame, optionally clamped to [leftRotate, rightRotate] degrees. The
// camera pan is off from press to release. Subclasses (furniture parts, a balance) extend the
// three hooks.
#include <functional>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"

namespace tt {

class DragRotate : public eng::Behaviour {
public:
    eng::Vector3 lastPos{0.0f};
    eng::Vector3 startTouchPos{0.0f};
    eng::Vector3 touchPos{0.0f};
    eng::Handle<eng::Camera> cam;
    bool reverse = false;
    // Equal values switch the clamp off.
    float leftRotate = 0;
    float rightRotate = 0;
    std::function<void()> OnDragRotate;

    // An angle from the Euler range [0, 360) brought to (-180, 180].
    static float ClampAngle(float angle);

    void onMouseDown() final { OnPress(); }
    void onMouseDrag() final { OnDragging(); }
    void onMouseUp() final { OnRelease(); }

    static void reflect(eng::FieldTable<DragRotate>& t);

protected:
    virtual void OnPress();
    virtual void OnDragging();
    virtual void OnRelease();

private:
    // The pointer in world units of `cam` (the main camera when none is set), at the object's z.
    eng::Vector3 pointerPoint();
};

}  // namespace tt
