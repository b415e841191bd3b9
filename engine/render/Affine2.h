#pragma once
// A 2D affine map (a 2x2 linear part and a translation), as the sprite descriptors place their
// layers, groups and used pictures: moved, turned, scaled and mirrored in picture pixels.
#include <cmath>

#include "engine/math/Vector.h"

namespace eng {

struct Affine2 {
    // Columns of the linear part: the images of the x and y unit vectors.
    Vector2 ax{1.0f, 0.0f};
    Vector2 ay{0.0f, 1.0f};
    Vector2 t{0.0f, 0.0f};

    Vector2 apply(Vector2 p) const { return ax * p.x + ay * p.y + t; }
    Vector2 applyLinear(Vector2 v) const { return ax * v.x + ay * v.y; }
    float determinant() const { return ax.x * ay.y - ay.x * ax.y; }
    // How much the map stretches lengths on average (exact for turns and uniform scales), so
    // distances measured before the map can be carried through it.
    float lengthScale() const { return std::sqrt(std::abs(determinant())); }

    Affine2 inverse() const {
        const float d = determinant();
        if (std::abs(d) < 1e-12f) return {{0, 0}, {0, 0}, {0, 0}};
        Affine2 r;
        r.ax = Vector2(ay.y, -ax.y) / d;
        r.ay = Vector2(-ay.x, ax.x) / d;
        r.t = -(r.ax * t.x + r.ay * t.y);
        return r;
    }

    // This map after `inner` (inner first).
    Affine2 operator*(const Affine2& inner) const {
        return {applyLinear(inner.ax), applyLinear(inner.ay), apply(inner.t)};
    }

    static Affine2 translate(Vector2 d) { return {{1, 0}, {0, 1}, d}; }
    static Affine2 scale(Vector2 s) { return {{s.x, 0}, {0, s.y}, {0, 0}}; }
    // Counter-clockwise, in degrees (the picture's y axis points up).
    static Affine2 rotate(float degrees) {
        const float a = degrees * 3.14159265358979f / 180.0f;
        const float c = std::cos(a), s = std::sin(a);
        return {{c, s}, {-s, c}, {0, 0}};
    }
};

}  // namespace eng
