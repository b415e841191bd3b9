/*
 * Clamps, interpolates, steps, wraps and compares plain numbers, with no state between calls. The
 * angle functions build on the wrapping one: moveTowardsAngle asks deltaAngle for the short way
 * round, which relies on repeat, and then steps with the scalar moveTowards.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace eng {

float Mathf::clamp(float value, float a, float b) {
    const float lo = std::min(a, b);
    const float hi = std::max(a, b);
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}

int Mathf::clamp(int value, int a, int b) {
    const int lo = std::min(a, b);
    const int hi = std::max(a, b);
    // std::clamp is undefined when its low bound exceeds its high one, so the bounds are sorted
    // first.
    return std::clamp(value, lo, hi);
}

float Mathf::clamp01(float value) {
    return clamp(value, 0.0f, 1.0f);
}

float Mathf::lerp(float a, float b, float t) {
    return std::lerp(a, b, clamp01(t));
}

float Mathf::lerpUnclamped(float a, float b, float t) {
    return std::lerp(a, b, t);
}

float Mathf::inverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    // Also works for a falling range: with a = 10, b = 0 and value = 2.5 this is -7.5 / -10 =
    // 0.75.
    return clamp01((value - a) / (b - a));
}

float Mathf::moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + sign(target - current) * maxDelta;
}

Vector2 Mathf::moveTowards(const Vector2& current, const Vector2& target, float maxDistance) {
    const Vector2 diff = target - current;
    const float distance = glm::length(diff);
    // The zero test matters when maxDistance is negative: the first test then fails for coincident
    // points, and the division below would be 0 / 0.
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + diff / distance * maxDistance;
}

Vector3 Mathf::moveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    const Vector3 diff = target - current;
    const float distance = glm::length(diff);
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + diff / distance * maxDistance;
}

bool Mathf::approximately(float a, float b) {
    // The comparison below is strict, so the floor lets 0 match 0, where a purely relative
    // tolerance would be 0.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    return std::fabs(b - a) < tolerance;
}

float Mathf::repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    // floor rather than truncation makes negative input wrap upwards: t = -30 with length 360
    // gives -30 + 360 = 330.
    const float wrapped = t - std::floor(t / length) * length;
    // Rounding can land exactly on length for tiny negative t; keep the result below it.
    if (wrapped >= length) return 0.0f;
    return std::max(wrapped, 0.0f);
}

float Mathf::pingPong(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    const float wrapped = repeat(t, length * 2.0f);
    // For length 3 and t = 4, wrapped is 4 and the result is 3 - 1 = 2, already on the way back.
    return length - std::fabs(wrapped - length);
}

float Mathf::deltaAngle(float current, float target) {
    float delta = repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::moveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = deltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // The result is not wrapped: from 350 towards 10 by 15, delta is 20 and this returns 365. The
    // next call sees a delta of 5 and returns 10.
    return moveTowards(current, current + delta, maxDelta);
}

float Mathf::smoothStep(float from, float to, float t) {
    t = clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return std::lerp(from, to, t);
}

float Mathf::sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

}  // namespace eng
