/*
 * Gives a transformed 3D box its world bounds and its ray test. Bounds are found by carrying the
 * local corners out to world space, while the ray test brings the ray into local space and sends
 * the resulting normal back. Both read the transform's matrix on each call, so neither keeps a
 * cached shape that could go stale.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <limits>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace eng {

namespace {
ComponentRegistration<BoxCollider> registration("BoxCollider");
}

Bounds BoxCollider::worldBounds() const {
    const Matrix4 m = transform()->localToWorldMatrix();
    // A negative size describes the same box as a positive one; intersect relies on this too, as
    // its slab tests need lo <= hi.
    const Vector3 half = glm::abs(size_) * 0.5f;
    Bounds b;
    bool first = true;
    for (int i = 0; i < 8; ++i) {
        // Each bit of i picks the side on one axis: i = 5 is +x, -y, +z.
        const Vector3 corner = center_ + Vector3((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                                                 (i & 4) ? half.z : -half.z);
        const Vector3 w = Vector3(m * Vector4(corner, 1.0f));
        if (first)
            b = Bounds(w, Vector3(0.0f)), first = false;
        else
            b.encapsulate(w);
    }
    return b;
}

// The ray is taken into the box's local space, where the box is axis-aligned. The local
// direction is the world unit direction mapped linearly, so the slab parameter is the world distance.
std::optional<float> BoxCollider::intersect(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, Vector3& normal) const {
    const Matrix4 m = transform()->localToWorldMatrix();
    if (std::abs(glm::determinant(glm::mat3(m))) < 1e-12f) return std::nullopt;  // squashed flat
    const Matrix4 inv = glm::inverse(m);
    const Vector3 o = Vector3(inv * Vector4(origin, 1.0f));
    // w = 0 leaves out the translation. Do not normalise d: under scaling its length differs from
    // 1, and that is what keeps t in world units.
    const Vector3 d = Vector3(inv * Vector4(direction, 0.0f));
    const Vector3 half = glm::abs(size_) * 0.5f;
    const Vector3 lo = center_ - half;
    const Vector3 hi = center_ + half;
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces never crosses them, so it misses if it starts
        // outside them and otherwise puts no limit on t.
        if (std::abs(d[axis]) < 1e-12f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return std::nullopt;
            continue;
        }
        float t0 = (lo[axis] - o[axis]) / d[axis];
        float t1 = (hi[axis] - o[axis]) / d[axis];
        float sign = -1.0f;  // entering through the low face
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        // The ray is inside the box once it has entered all slabs, so the latest entry counts and
        // its axis names the face hit. From x = -3 along +x, a unit box at the origin gives t0 =
        // 2.5, t1 = 3.5 and the low x face.
        if (t0 > tEnter) {
            tEnter = t0;
            enterAxis = axis;
            enterSign = sign;
        }
        tExit = std::min(tExit, t1);
        if (tEnter > tExit) return std::nullopt;
    }
    if (enterAxis < 0 || tEnter < 0.0f || tEnter > maxDistance) return std::nullopt;  // inside, or behind
    Vector3 local(0.0f);
    local[enterAxis] = enterSign;
    // Normals transform by the inverse transpose; using m itself would tilt them under non-uniform
    // scale. The output is written only on a hit.
    normal = glm::normalize(glm::transpose(glm::mat3(inv)) * local);
    return tEnter;
}

}  // namespace eng
