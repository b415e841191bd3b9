#pragma once
// A 2D box collider: a rectangle of `size` around `offset` in the object's local plane; it turns
// and scales with the transform.
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/physics/Collider2D.h"

namespace eng {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void setSize(const Vector2& s) { size_ = s; }
    // The four corners in world x/y, counter-clockwise from the bottom-left.
    std::vector<Vector2> worldCorners() const;

    static void reflect(FieldTable<BoxCollider2D>& t) {
        t.field("offset", &BoxCollider2D::offset_).field("size", &BoxCollider2D::size_);
    }

protected:
    Bounds worldBounds() const override;
    bool contains(const Vector2& p) const override;
    std::optional<float> entry(const Vector2& o, const Vector2& d, float maxDistance) const override;

private:
    Vector2 size_{1.0f};
};

}  // namespace eng
