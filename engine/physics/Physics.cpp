/*
 * Walks the physics world's 3D colliders in enable order, drops those outside the layer mask and
 * asks each of the rest for its own hit. With no engine running there is no world, and the casts
 * find nothing.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

bool Physics::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    PhysicsWorld* world = PhysicsWorld::current();
    if (!world) return false;
    bool found = false;
    for (Collider* c : world->colliders()) {
        if (!layerInMask(c->gameObject()->layer(), layerMask)) continue;
        // A scratch hit, so a farther collider cannot overwrite the nearest one so far.
        RaycastHit h;
        // The strict comparison leaves a tie with the collider enabled earlier.
        if (c->raycast(ray, h, maxDistance) && (!found || h.distance < hit.distance)) {
            hit = h;
            found = true;
        }
    }
    return found;
}

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    PhysicsWorld* world = PhysicsWorld::current();
    if (!world) return hits;
    for (Collider* c : world->colliders()) {
        if (!layerInMask(c->gameObject()->layer(), layerMask)) continue;
        RaycastHit h;
        if (c->raycast(ray, h, maxDistance)) hits.push_back(h);
    }
    // A stable sort keeps enable order among equal distances, matching how raycast settles ties.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace eng
