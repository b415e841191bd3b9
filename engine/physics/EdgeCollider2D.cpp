/*
 * Treats the points as a chain of separate segments, moved to world space anew for each query.
 * Containment and ray entry both work on that world chain, so the transform's scale is already in
 * their distances.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Geometry2D.h"

namespace eng {

namespace {
ComponentRegistration<EdgeCollider2D> registration("EdgeCollider2D");
// Slack for lying on the line, in world units.
constexpr float kOnLine = 1e-4f;
}  // namespace

std::vector<Vector2> EdgeCollider2D::worldPoints() const {
    std::vector<Vector2> out;
    out.reserve(points_.size());
    for (const Vector2& p : points_) out.push_back(toWorld(p + offset_));
    return out;
}

Bounds EdgeCollider2D::worldBounds() const {
    const auto pts = worldPoints();
    // Without points there is no pts[0] to start from, so the bounds shrink to the offset's
    // position.
    if (pts.empty()) return Bounds(Vector3(toWorld(offset_), depth()), Vector3(0.0f));
    Bounds b(Vector3(pts[0], depth()), Vector3(0.0f));
    for (const Vector2& p : pts) b.encapsulate(Vector3(p, depth()));
    return b;
}

bool EdgeCollider2D::contains(const Vector2& p) const {
    const auto pts = worldPoints();
    // Written as i + 1 because size() - 1 would wrap round on an empty list.
    for (std::size_t i = 0; i + 1 < pts.size(); ++i)
        if (geometry2d::distanceToSegment(p, pts[i], pts[i + 1]) <= kOnLine) return true;
    return false;
}

std::optional<float> EdgeCollider2D::entry(const Vector2& o, const Vector2& d, float maxDistance) const {
    return geometry2d::rayOutline(o, d, worldPoints(), false, maxDistance);
}

}  // namespace eng
