#pragma once
// One UI element under a screen point: its graphic and object, the canvas it belongs to, and
// where the point met it.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace eng {

struct RaycastResult {
    Handle<GameObject> gameObject;
    Handle<Graphic> graphic;
    Handle<Canvas> canvas;
    Vector2 screenPosition{0.0f};
    Vector3 worldPosition{0.0f};

    bool isValid() const { return gameObject.get() != nullptr; }
};

}  // namespace eng
