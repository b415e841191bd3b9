#pragma once
// A 3D box collider: a box of `size` around `center`, both in the object's local space, so the box
// turns and scales with its transform.
#include "engine/assets/FieldTable.h"
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void setCenter(const Vector3& c) { center_ = c; }
    Vector3 size() const { return size_; }
    void setSize(const Vector3& s) { size_ = s; }

    static void reflect(FieldTable<BoxCollider>& t) {
        t.field("center", &BoxCollider::center_).field("size", &BoxCollider::size_);
    }

protected:
    Bounds worldBounds() const override;
    std::optional<float> intersect(const Vector3& origin, const Vector3& direction, float maxDistance,
                                   Vector3& normal) const override;

private:
    Vector3 center_{0.0f};
    Vector3 size_{1.0f};
};

}  // namespace eng
