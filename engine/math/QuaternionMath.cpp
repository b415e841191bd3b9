#include "engine/math/QuaternionMath.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace eng {

namespace {
constexpr Vector3 kRight(1.0f, 0.0f, 0.0f);
constexpr Vector3 kUp(0.0f, 1.0f, 0.0f);
constexpr Vector3 kForward(0.0f, 0.0f, 1.0f);

// Wraps an angle into [0, 360); rounding in fmod can give exactly 360 for tiny negatives.
float wrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    auto result = static_cast<float>(wrapped);
    return result >= 360.0f ? 0.0f : result;
}

Quaternion normalizedOrIdentity(const Quaternion& q) {
    const float length = glm::length(q);
    if (!(length > 1e-12f)) return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    return q / length;
}
}  // namespace

Quaternion QuaternionMath::identity() {
    return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

Quaternion QuaternionMath::euler(float x, float y, float z) {
    return angleAxis(y, kUp) * angleAxis(x, kRight) * angleAxis(z, kForward);
}

Quaternion QuaternionMath::euler(const Vector3& degrees) {
    return euler(degrees.x, degrees.y, degrees.z);
}

Vector3 QuaternionMath::eulerAngles(const Quaternion& quaternion) {
    const Quaternion q = normalizedOrIdentity(quaternion);
    const double w = q.w, x = q.x, y = q.y, z = q.z;
    // X from the rotation matrix R = Ry * Rx * Rz: R(1,2) = -sin X, and the length of
    // (R(0,2), R(2,2)) is cos X, taken >= 0 so that X lands in [-90, 90].
    const double m02 = 2.0 * (x * z + w * y);
    const double m12 = 2.0 * (y * z - w * x);
    const double m22 = 1.0 - 2.0 * (x * x + y * y);
    const double angleX = std::atan2(-m12, std::sqrt(m02 * m02 + m22 * m22));

    // Expanding qY * qX * qZ in half angles gives
    //   w - x = (cos X/2 - sin X/2) cos((Y+Z)/2),  y + z = (cos X/2 - sin X/2) sin((Y+Z)/2)
    //   w + x = (cos X/2 + sin X/2) cos((Y-Z)/2),  y - z = (cos X/2 + sin X/2) sin((Y-Z)/2)
    // so Y+Z and Y-Z come straight from atan2, well conditioned except at X = +90 (where only
    // Y-Z is defined) and X = -90 (only Y+Z). There Z is taken as 0 and Y carries the turn.
    const double sumScale = std::hypot(y + z, w - x);
    const double differenceScale = std::hypot(y - z, w + x);
    const double halfSum = std::atan2(y + z, w - x);
    const double halfDifference = std::atan2(y - z, w + x);
    constexpr double kGimbal = 1e-6;
    double angleY = 0.0;
    double angleZ = 0.0;
    if (sumScale < kGimbal) {
        angleY = 2.0 * halfDifference;
    } else if (differenceScale < kGimbal) {
        angleY = 2.0 * halfSum;
    } else {
        angleY = halfSum + halfDifference;
        angleZ = halfSum - halfDifference;
    }
    constexpr double kToDegrees = 180.0 / 3.14159265358979323846;
    return Vector3(wrapDegrees(angleX * kToDegrees), wrapDegrees(angleY * kToDegrees),
                   wrapDegrees(angleZ * kToDegrees));
}

Quaternion QuaternionMath::angleAxis(float degrees, const Vector3& axis) {
    const float length = glm::length(axis);
    if (!(length > 1e-12f)) return identity();
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const Vector3 unit = axis / length;
    const float s = std::sin(half);
    return Quaternion(std::cos(half), unit.x * s, unit.y * s, unit.z * s);
}

Quaternion QuaternionMath::fromToRotation(const Vector3& from, const Vector3& to) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (!(fromLength > 1e-12f) || !(toLength > 1e-12f)) return identity();
    const Vector3 a = from / fromLength;
    const Vector3 b = to / toLength;
    const float cosine = glm::dot(a, b);
    constexpr float kParallel = 1.0f - 1e-6f;
    if (cosine >= kParallel) return identity();
    if (cosine <= -kParallel) {
        // Opposite: any axis perpendicular to from will do; pick one that is not degenerate.
        Vector3 axis = glm::cross(a, kRight);
        if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(a, kUp);
        return angleAxis(180.0f, axis);
    }
    // Half-way quaternion: (1 + cos, a x b) normalised is the rotation by the full angle.
    const Vector3 axis = glm::cross(a, b);
    return glm::normalize(Quaternion(1.0f + cosine, axis.x, axis.y, axis.z));
}

Quaternion QuaternionMath::lookRotation(const Vector3& forward, const Vector3& up) {
    const float forwardLength = glm::length(forward);
    if (!(forwardLength > 1e-12f)) return identity();
    const Vector3 f = forward / forwardLength;
    Vector3 right = glm::cross(up, f);
    const float rightLength = glm::length(right);
    if (!(rightLength > 1e-6f)) return fromToRotation(kForward, f);
    right /= rightLength;
    const Vector3 trueUp = glm::cross(f, right);
    return normalizedOrIdentity(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

float QuaternionMath::angle(const Quaternion& a, const Quaternion& b) {
    const Quaternion delta = glm::inverse(normalizedOrIdentity(a)) * normalizedOrIdentity(b);
    const float vectorLength = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    // atan2 keeps small angles precise, where acos of a dot product near 1 would not.
    return 2.0f * std::atan2(vectorLength, std::fabs(delta.w)) * Mathf::Rad2Deg;
}

Quaternion QuaternionMath::slerp(const Quaternion& a, const Quaternion& b, float t) {
    return slerpUnclamped(a, b, Mathf::clamp01(t));
}

Quaternion QuaternionMath::slerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const Quaternion start = normalizedOrIdentity(a);
    Quaternion end = normalizedOrIdentity(b);
    float cosine = glm::dot(start, end);
    if (cosine < 0.0f) {
        end = -end;
        cosine = -cosine;
    }
    if (cosine > 1.0f - 1e-6f) {
        // Nearly the same rotation: the arc is a line and sin(theta) would divide by ~0.
        return normalizedOrIdentity(start * (1.0f - t) + end * t);
    }
    const float theta = std::acos(std::min(cosine, 1.0f));
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return normalizedOrIdentity(start * wa + end * wb);
}

Quaternion QuaternionMath::rotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float total = angle(from, to);
    if (total == 0.0f) return to;
    if (maxDegrees >= total) return to;
    return slerpUnclamped(from, to, maxDegrees / total);
}

Quaternion QuaternionMath::inverse(const Quaternion& q) {
    return glm::inverse(q);
}

Vector3 QuaternionMath::rotate(const Quaternion& q, const Vector3& v) {
    return q * v;
}

}  // namespace eng
