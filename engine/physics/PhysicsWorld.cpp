/*
 * Finds the running engine's physics service and takes colliders out of its lists.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace eng {

PhysicsWorld* PhysicsWorld::current() {
    return Engine::exists() ? &Engine::current().service<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::remove(Collider* c) {
    // Erasing shifts later entries down, so enable order survives; a collider not listed is
    // ignored.
    if (auto it = std::find(colliders_.begin(), colliders_.end(), c); it != colliders_.end())
        colliders_.erase(it);
}

void PhysicsWorld::remove(Collider2D* c) {
    if (auto it = std::find(colliders2D_.begin(), colliders2D_.end(), c); it != colliders2D_.end())
        colliders2D_.erase(it);
}

}  // namespace eng
