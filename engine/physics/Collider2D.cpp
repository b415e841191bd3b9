/*
 * Handles what the 2D shapes have in common: the live check, the mapping between world and local
 * points, and the filling in of hits. A public query checks that the collider is live, then hands
 * over to the shape's worldBounds, contains or entry. Enabling and disabling keep the physics
 * world's list in step, and scene-wide queries walk that list.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

GameObject* RaycastHit2D::gameObject() const {
    Collider2D* c = collider.get();
    return c ? c->gameObject() : nullptr;
}

Transform* RaycastHit2D::transform() const {
    Collider2D* c = collider.get();
    return c ? c->transform() : nullptr;
}

Vector2 Collider2D::toWorld(const Vector2& local) const {
    const Matrix4& m = transform()->localToWorldMatrix();
    // Matrices are indexed by column, so m[3] holds the translation. Local z counts as 0, which is
    // why column 2 plays no part.
    return {m[0][0] * local.x + m[1][0] * local.y + m[3][0], m[0][1] * local.x + m[1][1] * local.y + m[3][1]};
}

Vector2 Collider2D::toLocal(const Vector2& world) const {
    // Queries test every live collider, so this reads the transform's cached inverse once and
    // works out the two coordinates it needs.
    const Transform* t = transform();
    const Matrix4& inv = t->worldToLocalMatrix();
    // The world point is placed at the collider's depth. That z matters once the object is tilted,
    // as column 2 of the inverse then feeds into local x and y.
    const float z = t->localToWorldMatrix()[3].z;
    return {inv[0][0] * world.x + inv[1][0] * world.y + inv[2][0] * z + inv[3][0],
            inv[0][1] * world.x + inv[1][1] * world.y + inv[2][1] * z + inv[3][1]};
}

float Collider2D::depth() const {
    return transform()->localToWorldMatrix()[3].z;
}

Bounds Collider2D::bounds() const {
    if (!isActiveAndEnabled()) return Bounds();
    return worldBounds();
}

bool Collider2D::boundsOverlap(const Collider2D& other) const {
    if (!isActiveAndEnabled() || !other.isActiveAndEnabled()) return false;
    const Bounds a = worldBounds();
    const Bounds b = other.worldBounds();
    // Inclusive comparisons, so boxes that merely touch overlap: x ranges 0 to 1 and 1 to 2 do.
    return a.min().x <= b.max().x && b.min().x <= a.max().x && a.min().y <= b.max().y &&
           b.min().y <= a.max().y;
}

bool Collider2D::overlapPoint(const Vector2& p) const {
    return isActiveAndEnabled() && contains(p);
}

bool Collider2D::raycast(const Vector2& origin, const Vector2& direction, float maxDistance,
                         RaycastHit2D& hit) const {
    if (!isActiveAndEnabled()) return false;
    const float len = glm::length(direction);
    // Tested before the direction's length, so a zero direction still hits a shape that holds the
    // origin. It also keeps the promise that entry only gets origins outside the shape.
    if (contains(origin)) {
        hit.collider = this;
        hit.distance = 0.0f;
        hit.point = origin;
        hit.normal = len > 0.0f ? -direction / len : Vector2(0.0f);
        return true;
    }
    if (len <= 0.0f) return false;
    const Vector2 dir = direction / len;
    auto t = entry(origin, dir, maxDistance);
    if (!t) return false;
    hit.collider = this;
    hit.distance = *t;
    hit.point = origin + dir * *t;
    hit.normal = -dir;
    return true;
}

void Collider2D::onEnable() {
    if (auto* world = PhysicsWorld::current()) world->add(this);
}

void Collider2D::onDisable() {
    if (auto* world = PhysicsWorld::current()) world->remove(this);
}

}  // namespace eng
