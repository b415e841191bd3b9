/*
 * Answers the questions Collider2D asks of a live circle: its bounds, whether it holds a point and
 * where a ray enters it. Centre and radius are worked out from the transform on each call, so
 * moving the object leaves nothing stale.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Geometry2D.h"

namespace eng {

namespace {
ComponentRegistration<CircleCollider2D> registration("CircleCollider2D");
}

float CircleCollider2D::worldRadius() const {
    const Vector3 s = transform()->lossyScale();
    // Absolute values keep mirrored scales from giving a negative radius: radius 0.5 at scale (-2,
    // 1) gives 1.
    return std::abs(radius_) * std::max(std::abs(s.x), std::abs(s.y));
}

Bounds CircleCollider2D::worldBounds() const {
    const float r = worldRadius();
    return Bounds(Vector3(worldCentre(), depth()), Vector3(2 * r, 2 * r, 0.0f));
}

bool CircleCollider2D::contains(const Vector2& p) const {
    return geometry2d::pointInCircle(worldCentre(), worldRadius(), p);
}

std::optional<float> CircleCollider2D::entry(const Vector2& o, const Vector2& d, float maxDistance) const {
    return geometry2d::rayCircle(o, d, worldCentre(), worldRadius(), maxDistance);
}

}  // namespace eng
