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
    const Vector3 w = transform()->transformPoint(Vector3(local, 0.0f));
    return {w.x, w.y};
}

Vector2 Collider2D::toLocal(const Vector2& world) const {
    const Transform* t = transform();
    const Vector3 l = t->inverseTransformPoint(Vector3(world, t->position().z));
    return {l.x, l.y};
}

float Collider2D::depth() const {
    return transform()->position().z;
}

Bounds Collider2D::bounds() const {
    if (!isActiveAndEnabled()) return Bounds();
    return worldBounds();
}

bool Collider2D::boundsOverlap(const Collider2D& other) const {
    if (!isActiveAndEnabled() || !other.isActiveAndEnabled()) return false;
    const Bounds a = worldBounds();
    const Bounds b = other.worldBounds();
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
