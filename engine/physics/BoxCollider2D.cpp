/*
 * Answers bounds, point and ray queries for a rectangle that follows its transform. Bounds and ray
 * entry share the corners from worldCorners, while the point test goes the other way and brings
 * the point into local space, where the rectangle is axis-aligned.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Geometry2D.h"

namespace eng {

namespace {
ComponentRegistration<BoxCollider2D> registration("BoxCollider2D");
}

std::vector<Vector2> BoxCollider2D::worldCorners() const {
    const Vector2 h = glm::abs(size_) * 0.5f;
    return {toWorld(offset_ + Vector2(-h.x, -h.y)), toWorld(offset_ + Vector2(h.x, -h.y)),
            toWorld(offset_ + Vector2(h.x, h.y)), toWorld(offset_ + Vector2(-h.x, h.y))};
}

Bounds BoxCollider2D::worldBounds() const {
    const auto c = worldCorners();
    // Starts from a real corner, so the box grows from the rectangle itself.
    Bounds b(Vector3(c[0], depth()), Vector3(0.0f));
    for (const Vector2& p : c) b.encapsulate(Vector3(p, depth()));
    return b;
}

bool BoxCollider2D::contains(const Vector2& p) const {
    const Vector2 local = toLocal(p) - offset_;
    // The small margin, in local units, keeps points on an edge inside despite rounding in
    // toLocal.
    const Vector2 h = glm::abs(size_) * 0.5f + Vector2(1e-5f);
    return std::abs(local.x) <= h.x && std::abs(local.y) <= h.y;
}

std::optional<float> BoxCollider2D::entry(const Vector2& o, const Vector2& d, float maxDistance) const {
    return geometry2d::rayOutline(o, d, worldCorners(), true, maxDistance);
}

}  // namespace eng
