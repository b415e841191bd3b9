#pragma once
// What a collider button needs from the app shell above it: the click sound, the UI hit test that
// keeps a press over the UI from reaching the button, and the camera that turns screen points
// into world points. The shell binds its implementation (Binding<IButtonServices>).
#include "engine/math/Vector.h"

namespace eng {
class Camera;
}

namespace tt {

class IButtonServices {
public:
    virtual ~IButtonServices() = default;
    virtual void PlayClickSound() = 0;
    // Whether a UI element that counts is under the screen point.
    virtual bool IsPointerHitUI(eng::Vector2 screenPosition) = 0;
    virtual eng::Camera* MainCamera() = 0;
};

}  // namespace tt
