#pragma once
// What a 2D ray cast hit: the collider, the world point, the outline normal, and the distance
// along the direction (0 when the collider holds the ray's origin). Reads false when nothing was hit.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace eng {

class Collider2D;

struct RaycastHit2D {
    Handle<Collider2D> collider;
    Vector2 point{0.0f};
    Vector2 normal{0.0f};
    float distance = 0.0f;

    explicit operator bool() const { return collider.get() != nullptr; }
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace eng
