#pragma once
// Scalar helpers in the style game code expects: clamping, interpolation, stepping towards a
// target, wrapping and angle arithmetic (angles in degrees). Also the vector forms of
// moveTowards, so that stepping code reads the same for floats and vectors.
#include "engine/math/Vector.h"

namespace eng {

class Mathf {
public:
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // Smallest positive float; the floor of the tolerance in approximately().
    static constexpr float Epsilon = 1.401298464e-45f;

    // Clamps into the range between the two bounds whatever their order: clamp(5, 3, 1) is 3.
    // Crossed bounds come from data (a slider set up backwards) and must not be undefined.
    static float clamp(float value, float a, float b);
    static int clamp(int value, int a, int b);
    static float clamp01(float value);

    // lerp clamps t to [0, 1]; both return exactly a at t = 0 and exactly b at t = 1.
    static float lerp(float a, float b, float t);
    static float lerpUnclamped(float a, float b, float t);
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static float inverseLerp(float a, float b, float value);

    // Steps current towards target by at most maxDelta and never past it. A negative maxDelta
    // moves away from the target.
    static float moveTowards(float current, float target, float maxDelta);
    static Vector2 moveTowards(const Vector2& current, const Vector2& target, float maxDistance);
    static Vector3 moveTowards(const Vector3& current, const Vector3& target, float maxDistance);

    // True when a and b differ by less than a millionth of the larger magnitude (or a few
    // smallest floats when both are near zero).
    static bool approximately(float a, float b);

    // Wraps t into [0, length). A length of zero or less gives 0 rather than NaN.
    static float repeat(float t, float length);
    // Bounces t between 0 and length. A length of zero or less gives 0.
    static float pingPong(float t, float length);

    // Shortest signed difference from current to target, in (-180, 180].
    static float deltaAngle(float current, float target);
    // moveTowards for angles: takes the short way round and lands exactly on target.
    static float moveTowardsAngle(float current, float target, float maxDelta);

    // Hermite ease between from and to; t is clamped to [0, 1].
    static float smoothStep(float from, float to, float t);

    // 1 for zero and positive values, -1 for negative ones (zero counts as positive, as game
    // code written against this convention expects).
    static float sign(float value);
};

}  // namespace eng
