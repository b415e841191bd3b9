#pragma once
// Base of the 3D colliders: a shape that ray casts hit. Queries see a collider only while it is
// enabled on an active object; otherwise it has no bounds (empty, at the origin) and overlaps nothing.
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

class Collider : public Component {
public:
    // World-space axis-aligned bounds; empty when the collider is disabled or its object inactive.
    Bounds bounds() const;
    // True when both are live and their bounds overlap.
    bool boundsIntersect(const Collider& other) const;
    // This collider alone. A ray that starts inside the shape does not hit it, as in the
    // mainstream engines' 3D queries.
    bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    void onEnable() override;
    void onDisable() override;

protected:
    virtual Bounds worldBounds() const = 0;
    // Entry distance along the unit direction, and the surface normal there.
    virtual std::optional<float> intersect(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           Vector3& normal) const = 0;
};

}  // namespace eng
