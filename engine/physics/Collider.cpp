/*
 * Puts the checks shared by the 3D colliders in front of each shape's own worldBounds and
 * intersect, which run only for a live collider. The enable and disable callbacks enter it in the
 * physics world's list and withdraw it, and scene-wide casts find it through that list.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

GameObject* RaycastHit::gameObject() const {
    Collider* c = collider.get();
    return c ? c->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
    Collider* c = collider.get();
    return c ? c->transform() : nullptr;
}

Bounds Collider::bounds() const {
    if (!isActiveAndEnabled()) return Bounds();
    return worldBounds();
}

bool Collider::boundsIntersect(const Collider& other) const {
    return isActiveAndEnabled() && other.isActiveAndEnabled() &&
           worldBounds().intersects(other.worldBounds());
}

bool Collider::raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    if (!isActiveAndEnabled()) return false;
    const float len = glm::length(ray.direction);
    if (len <= 0.0f) return false;
    // With a unit direction, distances come out in world units however long the ray's vector was.
    const Vector3 dir = ray.direction / len;
    Vector3 normal(0.0f);
    auto t = intersect(ray.origin, dir, maxDistance, normal);
    if (!t) return false;
    // Written only once a hit is certain, so a miss leaves the caller's struct untouched.
    hit.collider = this;
    hit.distance = *t;
    hit.point = ray.origin + dir * *t;
    hit.normal = normal;
    return true;
}

void Collider::onEnable() {
    if (auto* world = PhysicsWorld::current()) world->add(this);
}

void Collider::onDisable() {
    if (auto* world = PhysicsWorld::current()) world->remove(this);
}

}  // namespace eng
