#pragma once
// A 2D edge collider: an open polyline of local points moved by `offset`. It has no inside, so a
// point overlaps it only when it lies on the line.
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/physics/Collider2D.h"

namespace eng {

class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return points_; }
    void setPoints(std::vector<Vector2> points) { points_ = std::move(points); }
    std::vector<Vector2> worldPoints() const;

    static void reflect(FieldTable<EdgeCollider2D>& t) {
        t.field("offset", &EdgeCollider2D::offset_).field("points", &EdgeCollider2D::points_);
    }

protected:
    Bounds worldBounds() const override;
    bool contains(const Vector2& p) const override;
    std::optional<float> entry(const Vector2& o, const Vector2& d, float maxDistance) const override;

private:
    std::vector<Vector2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace eng
