/*
 * Implements an axis-aligned box stored as centre and half-size. Queries derive the min and max
 * corners on demand, and the growing methods compute new corners and store them through setMinMax.
 * Extents must stay non-negative for the corners to be in order; the constructor, setSize and
 * setMinMax ensure this, but the fields are public and can be written directly.
 */
#include "engine/math/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

Bounds::Bounds(const Vector3& centre, const Vector3& size) : center(centre), extents(glm::abs(size) * 0.5f) {}

void Bounds::setSize(const Vector3& size) {
    extents = glm::abs(size) * 0.5f;
}

// Sorting per component lets a and b be any two opposite corners: (1, 5, 0) and (3, 1, 0) give
// centre (2, 3, 0) and extents (1, 2, 0).
void Bounds::setMinMax(const Vector3& a, const Vector3& b) {
    const Vector3 lo = glm::min(a, b);
    const Vector3 hi = glm::max(a, b);
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

bool Bounds::contains(const Vector3& point) const {
    const Vector3 lo = min(), hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

// Boxes overlap when their ranges overlap on all three axes; ranges that only touch count too.
bool Bounds::intersects(const Bounds& other) const {
    const Vector3 aLo = min(), aHi = max(), bLo = other.min(), bHi = other.max();
    return aLo.x <= bHi.x && aHi.x >= bLo.x && aLo.y <= bHi.y && aHi.y >= bLo.y && aLo.z <= bHi.z &&
           aHi.z >= bLo.z;
}

// A default box is a point at the origin, not an empty box, so growing one keeps the origin
// inside. To enclose a set of points, start from the first of them.
void Bounds::encapsulate(const Vector3& point) {
    setMinMax(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::encapsulate(const Bounds& other) {
    setMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

Vector3 Bounds::closestPoint(const Vector3& point) const {
    return glm::clamp(point, min(), max());
}

// Writes distance only on a hit. For a box from -1 to 1 on each axis, origin (-5, 0, 0) and
// direction (2, 0, 0), the x slab gives 4 and 6, the other axes are parallel and pass, and
// distance is 4.
bool Bounds::intersectRay(const Vector3& origin, const Vector3& direction, float& distance) const {
    if (contains(origin)) {
        distance = 0.0f;
        return true;
    }
    const float length = glm::length(direction);
    // The negated comparison also rejects a NaN length.
    if (!(length > 0.0f)) return false;
    const Vector3 dir = direction / length;
    const Vector3 lo = min(), hi = max();
    // Starting at 0 rather than minus infinity rejects boxes behind the origin, because their exit
    // is negative.
    float enter = 0.0f;
    float exit = std::numeric_limits<float>::infinity();
    // Slab test, one axis at a time; an axis the ray runs parallel to must already hold origin.
    for (int axis = 0; axis < 3; ++axis) {
        // Dividing by zero here would give NaN when the origin lies exactly on a face.
        if (dir[axis] == 0.0f) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - origin[axis]) / dir[axis];
        float t1 = (hi[axis] - origin[axis]) / dir[axis];
        // A negative direction component meets the high face first.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        // The ray has left one slab before entering another, so it misses.
        if (enter > exit) return false;
    }
    distance = enter;
    return true;
}

bool Bounds::intersectRay(const Vector3& origin, const Vector3& direction) const {
    float ignored = 0.0f;
    return intersectRay(origin, direction, ignored);
}

}  // namespace eng
