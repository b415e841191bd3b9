#pragma once
// Base of the 2D colliders: a flat shape in the object's x/y plane, placed by the transform
// (position, rotation about z, scale) and lying at the transform's z for rays from cameras.
// Queries see a collider only while it is enabled on an active object; otherwise it has no
// bounds (empty, at the origin) and overlaps nothing.
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit2D.h"

namespace eng {

class Collider2D : public Component {
public:
    Vector2 offset() const { return offset_; }
    void setOffset(const Vector2& o) { offset_ = o; }

    // World bounds with no depth, at the transform's z; empty when not live.
    Bounds bounds() const;
    // Overlap of the two bounds in x and y only (depth is ignored); false when either is not live.
    bool boundsOverlap(const Collider2D& other) const;
    bool overlapPoint(const Vector2& worldPoint) const;
    // This collider alone; distance 0 when it holds the origin. `direction` needs no unit length.
    bool raycast(const Vector2& origin, const Vector2& direction, float maxDistance, RaycastHit2D& hit) const;
    // The depth at which a camera ray meets this collider.
    float depth() const;

    void onEnable() override;
    void onDisable() override;

protected:
    // Local point (offset applied by the caller) to world x/y, and a world x/y point (at the
    // collider's depth) back into the local plane. Containment is tested in the local plane,
    // where it costs one transform per query instead of one per corner.
    Vector2 toWorld(const Vector2& local) const;
    Vector2 toLocal(const Vector2& world) const;
    virtual Bounds worldBounds() const = 0;
    virtual bool contains(const Vector2& worldPoint) const = 0;
    // Entry distance along the unit direction for an origin outside the shape.
    virtual std::optional<float> entry(const Vector2& origin, const Vector2& direction,
                                       float maxDistance) const = 0;

    Vector2 offset_{0.0f};
};

}  // namespace eng
