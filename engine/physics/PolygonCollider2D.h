#pragma once
// A 2D polygon collider: a closed outline of local points (convex or not) moved by `offset`.
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/physics/Collider2D.h"

namespace eng {

class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return points_; }
    void setPoints(std::vector<Vector2> points) { points_ = std::move(points); }
    std::vector<Vector2> worldPoints() const;

    static void reflect(FieldTable<PolygonCollider2D>& t) {
        t.field("offset", &PolygonCollider2D::offset_).field("points", &PolygonCollider2D::points_);
    }

protected:
    Bounds worldBounds() const override;
    bool contains(const Vector2& p) const override;
    std::optional<float> entry(const Vector2& o, const Vector2& d, float maxDistance) const override;

private:
    // A unit square by default, like a freshly added box.
    std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace eng
