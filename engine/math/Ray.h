#pragma once
// A half-line from an origin along a direction: camera picking rays (screen point to world) and
// 3D ray casts. The direction is kept normalised when made through the constructor.
#include <glm/geometric.hpp>

#include "engine/math/Vector.h"

namespace eng {

struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(const Vector3& from, const Vector3& dir) : origin(from), direction(normalisedOrZero(dir)) {}

    Vector3 getPoint(float distance) const { return origin + direction * distance; }

private:
    static Vector3 normalisedOrZero(const Vector3& v) {
        const float len = glm::length(v);
        return len > 0.0f ? v / len : Vector3(0.0f);
    }
};

}  // namespace eng
