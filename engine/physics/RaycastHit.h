#pragma once
// What a 3D ray cast hit: the collider, the world point, the surface normal and the distance
// along the ray's direction.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace eng {

class Collider;

struct RaycastHit {
    Handle<Collider> collider;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;

    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace eng
