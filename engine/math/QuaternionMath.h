#pragma once
// Rotation helpers on Quaternion, with angles in degrees and the engine's axis conventions:
// +X right, +Y up, +Z forward. Euler angles apply Z first, then X, then Y (q = qY * qX * qZ),
// and read back in [0, 360) each.
#include "engine/math/Vector.h"

namespace eng {

class QuaternionMath {
public:
    static Quaternion identity();

    static Quaternion euler(float x, float y, float z);
    static Quaternion euler(const Vector3& degrees);
    // One set of angles that gives q, each in [0, 360). X is read in [-90, 90] (given as
    // [0, 90] or [270, 360)); at X = +-90 the Z angle is 0 and Y carries the whole turn.
    static Vector3 eulerAngles(const Quaternion& q);

    // Rotation by `degrees` about axis (any length). A zero axis gives identity.
    static Quaternion angleAxis(float degrees, const Vector3& axis);

    // Shortest rotation taking direction `from` to direction `to`. Identity when either is
    // zero or they are parallel; 180 degrees about a perpendicular axis when they are opposite.
    static Quaternion fromToRotation(const Vector3& from, const Vector3& to);

    // Rotation whose +Z points along forward and whose +Y is as close to up as possible.
    // Identity for a zero forward; when forward is parallel to up, the shortest turn from +Z.
    static Quaternion lookRotation(const Vector3& forward, const Vector3& up = Vector3(0.0f, 1.0f, 0.0f));

    // Angle in degrees of the rotation between a and b, in [0, 180].
    static float angle(const Quaternion& a, const Quaternion& b);

    // Spherical interpolation along the shorter arc; slerp clamps t to [0, 1].
    static Quaternion slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion slerpUnclamped(const Quaternion& a, const Quaternion& b, float t);

    // Turns from towards to by at most maxDegrees, never past to.
    static Quaternion rotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

    static Quaternion inverse(const Quaternion& q);
    static Vector3 rotate(const Quaternion& q, const Vector3& v);
};

}  // namespace eng
