/*
 * Tests points in the polygon's local plane but casts rays and builds bounds from world points,
 * which are worked out anew for each call.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Geometry2D.h"

namespace eng {

namespace {
ComponentRegistration<PolygonCollider2D> registration("PolygonCollider2D");
}

std::vector<Vector2> PolygonCollider2D::worldPoints() const {
    std::vector<Vector2> out;
    out.reserve(points_.size());
    for (const Vector2& p : points_) out.push_back(toWorld(p + offset_));
    return out;
}

Bounds PolygonCollider2D::worldBounds() const {
    const auto pts = worldPoints();
    if (pts.empty()) return Bounds(Vector3(toWorld(offset_), depth()), Vector3(0.0f));
    // Starts from a real point, since a box begun at the world origin would stretch to include it.
    Bounds b(Vector3(pts[0], depth()), Vector3(0.0f));
    for (const Vector2& p : pts) b.encapsulate(Vector3(p, depth()));
    return b;
}

bool PolygonCollider2D::contains(const Vector2& p) const {
    // Taking the offset off the one point saves adding it to every corner.
    return geometry2d::pointInPolygon(points_, toLocal(p) - offset_);
}

std::optional<float> PolygonCollider2D::entry(const Vector2& o, const Vector2& d, float maxDistance) const {
    // True closes the outline, adding the edge from last point to first.
    return geometry2d::rayOutline(o, d, worldPoints(), true, maxDistance);
}

}  // namespace eng
