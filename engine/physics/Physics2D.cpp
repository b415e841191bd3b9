/*
 * Runs the 2D queries by passing each live collider on a wanted layer to a small callback that
 * gathers results. The single-result queries take the front of the matching full list, so both
 * forms agree on what comes first. Ray results are sorted by distance, while point overlaps stay
 * in enable order.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {

void sortByDistance(std::vector<RaycastHit2D>& hits) {
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
}

// Every collider in the world's list is enabled on an active object; `fn` only reads them, so the
// list is walked in place.
template <class Fn>
void forEachLive(int layerMask, Fn&& fn) {
    // With no world nothing is visited, so callers end up with their empty lists.
    PhysicsWorld* world = PhysicsWorld::current();
    if (!world) return;
    for (Collider2D* c : world->colliders2D())
        if (Physics::layerInMask(c->gameObject()->layer(), layerMask)) fn(*c);
}

}  // namespace

std::vector<RaycastHit2D> Physics2D::raycastAll(const Vector2& origin, const Vector2& direction,
                                                float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    forEachLive(layerMask, [&](Collider2D& c) {
        RaycastHit2D h;
        if (c.raycast(origin, direction, distance, h)) hits.push_back(h);
    });
    sortByDistance(hits);
    return hits;
}

RaycastHit2D Physics2D::raycast(const Vector2& origin, const Vector2& direction, float distance,
                                int layerMask) {
    auto hits = raycastAll(origin, direction, distance, layerMask);
    // A default hit has no collider, which is what makes it read false.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<Collider2D*> Physics2D::overlapPointAll(const Vector2& point, int layerMask) {
    std::vector<Collider2D*> out;
    forEachLive(layerMask, [&](Collider2D& c) {
        if (c.overlapPoint(point)) out.push_back(&c);
    });
    return out;
}

Collider2D* Physics2D::overlapPoint(const Vector2& point, int layerMask) {
    auto all = overlapPointAll(point, layerMask);
    // The front is the collider enabled earliest, whatever its depth.
    return all.empty() ? nullptr : all.front();
}

std::vector<RaycastHit2D> Physics2D::getRayIntersectionAll(const Ray& ray, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    const float len = glm::length(ray.direction);
    if (len <= 0.0f) return hits;
    // Unit length makes t a true distance, comparable with the limit and between colliders.
    const Vector3 dir = ray.direction / len;
    forEachLive(layerMask, [&](Collider2D& c) {
        const float z = c.depth();
        float t = 0.0f;
        // A ray level with the plane would divide by almost zero. It counts only when it already
        // lies in that plane, and t then stays 0, so just the origin's own x and y are tested.
        if (std::abs(dir.z) < 1e-9f) {
            if (std::abs(ray.origin.z - z) > 1e-5f) return;  // runs parallel to the collider's plane
        } else {
            // Distance at which the ray reaches the collider's depth: from z = -8 to a collider at
            // 0 with dir.z = 0.8, t is 10.
            t = (z - ray.origin.z) / dir.z;
        }
        // A negative t puts the plane behind the origin. The return leaves only this collider's
        // callback, and the walk goes on.
        if (t < 0.0f || t > distance) return;
        const Vector3 p = ray.origin + dir * t;
        if (!c.overlapPoint(Vector2(p.x, p.y))) return;
        RaycastHit2D h;
        h.collider = &c;
        h.point = Vector2(p.x, p.y);
        h.distance = t;
        hits.push_back(h);
    });
    sortByDistance(hits);
    return hits;
}

RaycastHit2D Physics2D::getRayIntersection(const Ray& ray, float distance, int layerMask) {
    auto hits = getRayIntersectionAll(ray, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

}  // namespace eng
