#pragma once
// How each tweenable value type is added and blended. Numbers, vectors and colours blend
// linearly (and extrapolate past 1 for overshooting eases and incremental loops); orientations
// blend along the shorter arc.
#include "engine/math/Color.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/Vector.h"

namespace eng {

template <class T>
struct TweenMath {
    static T add(const T& a, const T& b) { return a + b; }
    static T blend(const T& a, const T& b, float f) { return a + (b - a) * f; }
};

template <>
struct TweenMath<Quaternion> {
    // A relative orientation turns the start by the given rotation.
    static Quaternion add(const Quaternion& a, const Quaternion& b) { return b * a; }
    static Quaternion blend(const Quaternion& a, const Quaternion& b, float f) {
        return QuaternionMath::slerpUnclamped(a, b, f);
    }
};

}  // namespace eng
