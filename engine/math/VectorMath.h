#pragma once
// Vector helpers under the names game code uses (distance, normalized, angle, project, ...).
// Angles are in degrees. Degenerate inputs (zero vectors) give zero results, never NaN.
#include "engine/math/Vector.h"

namespace eng {

class VectorMath {
public:
    static float magnitude(const Vector2& v);
    static float magnitude(const Vector3& v);
    static float sqrMagnitude(const Vector2& v);
    static float sqrMagnitude(const Vector3& v);
    static float distance(const Vector2& a, const Vector2& b);
    static float distance(const Vector3& a, const Vector3& b);

    // Unit vector in the same direction; a zero (or nearly zero) vector stays zero.
    static Vector2 normalized(const Vector2& v);
    static Vector3 normalized(const Vector3& v);

    static float dot(const Vector2& a, const Vector2& b);
    static float dot(const Vector3& a, const Vector3& b);
    static Vector3 cross(const Vector3& a, const Vector3& b);

    // Unsigned angle between the directions, in [0, 180]; 0 if either is zero.
    static float angle(const Vector2& from, const Vector2& to);
    static float angle(const Vector3& from, const Vector3& to);
    // Angle from `from` to `to`, in [-180, 180], positive counter-clockwise.
    static float signedAngle(const Vector2& from, const Vector2& to);

    // lerp clamps t to [0, 1] and ends exactly on a and b.
    static Vector2 lerp(const Vector2& a, const Vector2& b, float t);
    static Vector3 lerp(const Vector3& a, const Vector3& b, float t);
    static Vector2 lerpUnclamped(const Vector2& a, const Vector2& b, float t);
    static Vector3 lerpUnclamped(const Vector3& a, const Vector3& b, float t);

    // Component-wise product.
    static Vector2 scale(const Vector2& a, const Vector2& b);
    static Vector3 scale(const Vector3& a, const Vector3& b);

    // Projection of v onto the line along onNormal (any length); zero if onNormal is zero.
    static Vector3 project(const Vector3& v, const Vector3& onNormal);
    // Mirrors direction off the plane with the given unit normal.
    static Vector2 reflect(const Vector2& direction, const Vector2& normal);
    static Vector3 reflect(const Vector3& direction, const Vector3& normal);

    // Drops z / appends z.
    static Vector2 toVector2(const Vector3& v);
    static Vector3 toVector3(const Vector2& v, float z = 0.0f);
};

}  // namespace eng
