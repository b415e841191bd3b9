#pragma once
// A 2D circle collider around `offset`; the radius grows with the larger of the x and y scales.
#include "engine/assets/FieldTable.h"
#include "engine/physics/Collider2D.h"

namespace eng {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float r) { radius_ = r; }
    Vector2 worldCentre() const { return toWorld(offset_); }
    float worldRadius() const;

    static void reflect(FieldTable<CircleCollider2D>& t) {
        t.field("offset", &CircleCollider2D::offset_).field("radius", &CircleCollider2D::radius_);
    }

protected:
    Bounds worldBounds() const override;
    bool contains(const Vector2& p) const override;
    std::optional<float> entry(const Vector2& o, const Vector2& d, float maxDistance) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace eng
