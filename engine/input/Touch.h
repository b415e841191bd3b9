#pragma once
// One finger on the screen as the app polls it in a frame. Positions are screen pixels with the
// origin at the bottom-left (y up); the delta is the motion since the previous frame.
#include "engine/math/Vector.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0.0f};
    Vector2 deltaPosition{0.0f};
};

}  // namespace eng
