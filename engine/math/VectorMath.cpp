/*
 * Forwards the basic vector operations to GLM and adds guards where a short vector would cause a
 * division by almost zero. The 2D and 3D overloads of angle and lerp share one template each, so
 * both dimensions follow the same rules; crossLength supplies the part of the angle that differs
 * between them.
 */
#include "engine/math/VectorMath.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace eng {

namespace {
// Below this length a vector has no usable direction.
constexpr float kMinLength = 1e-5f;

// The 2D cross product is a single signed number; dropping its sign matches the 3D length, which
// cannot be negative either.
float crossLength(const Vector2& a, const Vector2& b) {
    return std::fabs(a.x * b.y - a.y * b.x);
}
float crossLength(const Vector3& a, const Vector3& b) {
    return glm::length(glm::cross(a, b));
}

// atan2 of |a x b| and a . b stays precise for nearly parallel vectors, where acos of the
// normalised dot product loses most of its digits (and can see a cosine just above 1).
template <typename V>
float unsignedAngle(const V& from, const V& to) {
    // These are squared lengths, so the cut-off is a length of about 3e-8, far below kMinLength: a
    // vector too short for normalized can still have an angle.
    if (glm::dot(from, from) < 1e-15f || glm::dot(to, to) < 1e-15f) return 0.0f;
    // Neither input needs to be unit length, because both arguments scale by the same product of
    // lengths. The first is never negative, which keeps the result within 0 to 180.
    return std::atan2(crossLength(from, to), glm::dot(from, to)) * Mathf::Rad2Deg;
}

template <typename V>
V lerpVector(const V& a, const V& b, float t) {
    V result;
    // std::lerp is exact at t = 0 and t = 1, which a + (b - a) * t does not guarantee after
    // rounding. A t outside that range extrapolates.
    for (int i = 0; i < V::length(); ++i) result[i] = std::lerp(a[i], b[i], t);
    return result;
}
}  // namespace

float VectorMath::magnitude(const Vector2& v) {
    return glm::length(v);
}
float VectorMath::magnitude(const Vector3& v) {
    return glm::length(v);
}
float VectorMath::sqrMagnitude(const Vector2& v) {
    return glm::dot(v, v);
}
float VectorMath::sqrMagnitude(const Vector3& v) {
    return glm::dot(v, v);
}
float VectorMath::distance(const Vector2& a, const Vector2& b) {
    return glm::length(b - a);
}
float VectorMath::distance(const Vector3& a, const Vector3& b) {
    return glm::length(b - a);
}

Vector2 VectorMath::normalized(const Vector2& v) {
    const float length = glm::length(v);
    return length > kMinLength ? v / length : Vector2(0.0f);
}

Vector3 VectorMath::normalized(const Vector3& v) {
    const float length = glm::length(v);
    return length > kMinLength ? v / length : Vector3(0.0f);
}

float VectorMath::dot(const Vector2& a, const Vector2& b) {
    return glm::dot(a, b);
}
float VectorMath::dot(const Vector3& a, const Vector3& b) {
    return glm::dot(a, b);
}
Vector3 VectorMath::cross(const Vector3& a, const Vector3& b) {
    return glm::cross(a, b);
}

float VectorMath::angle(const Vector2& from, const Vector2& to) {
    return unsignedAngle(from, to);
}
float VectorMath::angle(const Vector3& from, const Vector3& to) {
    return unsignedAngle(from, to);
}

float VectorMath::signedAngle(const Vector2& from, const Vector2& to) {
    if (glm::dot(from, from) < 1e-15f || glm::dot(to, to) < 1e-15f) return 0.0f;
    const float crossZ = from.x * to.y - from.y * to.x;
    // Keeping the sign of the cross product gives the turn direction: (1, 0) to (0, 1) has cross 1
    // and dot 0, so 90, and swapping the two gives -90.
    return std::atan2(crossZ, glm::dot(from, to)) * Mathf::Rad2Deg;
}

Vector2 VectorMath::lerp(const Vector2& a, const Vector2& b, float t) {
    return lerpVector(a, b, Mathf::clamp01(t));
}
Vector3 VectorMath::lerp(const Vector3& a, const Vector3& b, float t) {
    return lerpVector(a, b, Mathf::clamp01(t));
}
Vector2 VectorMath::lerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return lerpVector(a, b, t);
}
Vector3 VectorMath::lerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return lerpVector(a, b, t);
}

Vector2 VectorMath::scale(const Vector2& a, const Vector2& b) {
    return a * b;
}
Vector3 VectorMath::scale(const Vector3& a, const Vector3& b) {
    return a * b;
}

Vector3 VectorMath::project(const Vector3& v, const Vector3& onNormal) {
    const float sqrLength = glm::dot(onNormal, onNormal);
    if (sqrLength < 1e-15f) return Vector3(0.0f);
    // Dividing by the squared length cancels both factors of onNormal, so no square root is
    // needed: (3, 4, 0) onto (2, 0, 0) is (2, 0, 0) * 6 / 4 = (3, 0, 0).
    return onNormal * (glm::dot(v, onNormal) / sqrLength);
}

Vector2 VectorMath::reflect(const Vector2& direction, const Vector2& normal) {
    // Removes the component along the normal twice, once to reach the plane and once to cross it:
    // (1, -1) off (0, 1) becomes (1, 1). Flipping the normal changes nothing, but a non-unit one
    // scales the correction by its squared length.
    return direction - 2.0f * glm::dot(normal, direction) * normal;
}
Vector3 VectorMath::reflect(const Vector3& direction, const Vector3& normal) {
    return direction - 2.0f * glm::dot(normal, direction) * normal;
}

Vector2 VectorMath::toVector2(const Vector3& v) {
    return Vector2(v.x, v.y);
}
Vector3 VectorMath::toVector3(const Vector2& v, float z) {
    return Vector3(v.x, v.y, z);
}

}  // namespace eng
