#pragma once
// physics/: 3D and 2D colliders and ray casts over them (queries only, no simulation); this
// service keeps the colliders a query can hit.
//
// The colliders that queries can hit: every collider that is enabled on an active object, kept up
// to date by the colliders' own enable and disable callbacks so a query never walks the scenes.
// Kept in enable order, which is the order equal-distance hits come back in.
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

class Collider;
class Collider2D;

class PhysicsWorld : public EngineService {
public:
    explicit PhysicsWorld(Engine&) {}

    // The world of the current engine, or nullptr when no engine runs.
    static PhysicsWorld* current();

    const std::vector<Collider*>& colliders() const { return colliders_; }
    const std::vector<Collider2D*>& colliders2D() const { return colliders2D_; }

    void add(Collider* c) { colliders_.push_back(c); }
    void remove(Collider* c);
    void add(Collider2D* c) { colliders2D_.push_back(c); }
    void remove(Collider2D* c);

private:
    std::vector<Collider*> colliders_;
    std::vector<Collider2D*> colliders2D_;
};

}  // namespace eng
