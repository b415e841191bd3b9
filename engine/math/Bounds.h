#pragma once
// An axis-aligned 3D box given by its centre and half-size (extents): collider and renderer
// world bounds, hit tests. All tests are inclusive of the faces.
#include "engine/math/Vector.h"

namespace eng {

struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};

    Bounds() = default;
    // size is the full size; negative components are taken by magnitude.
    Bounds(const Vector3& centre, const Vector3& size);

    Vector3 size() const { return extents * 2.0f; }
    void setSize(const Vector3& size);
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    // Corners in either order.
    void setMinMax(const Vector3& a, const Vector3& b);

    bool contains(const Vector3& point) const;
    bool intersects(const Bounds& other) const;
    // Grows to hold the point or the other box.
    void encapsulate(const Vector3& point);
    void encapsulate(const Bounds& other);
    // The point in or on the box nearest to point (point itself when inside).
    Vector3 closestPoint(const Vector3& point) const;

    // Ray from origin along direction (any non-zero length). On a hit, distance is how far
    // along the normalised direction the ray enters the box, 0 when origin is inside.
    // A zero direction hits only when origin is inside.
    bool intersectRay(const Vector3& origin, const Vector3& direction, float& distance) const;
    bool intersectRay(const Vector3& origin, const Vector3& direction) const;

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace eng
