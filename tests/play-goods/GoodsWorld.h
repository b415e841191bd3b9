#pragma once
// A small floor for the goods tests: the scene globals with Floor1 active and its Left/Right
// markers, a "GroundLine" whose top is at y = -3, and builders for vessels with outlines and for
// toys. Runs at 100 frames a second so that the placement timings land on frames.
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/testing/TestWorld.h"
#include "game/play/goods/Toys.h"
#include "game/play/vessels/Vessel.h"

namespace goodstest {

class GoodsWorld {
public:
    static constexpr double kStep = 1.0 / 100.0;
    static constexpr float kGroundY = -3.0f;
    static constexpr float kRightY = -5.0f;

    GoodsWorld();

    eng::TestWorld& world() { return world_; }
    eng::GameObject* floor() const { return floor_; }
    void step(int frames = 1) { world_.step(frames); }
    void seconds(double s) { world_.stepSeconds(s); }

    // A vessel at `pos` with outline points at the given local offsets (its first children) and a
    // 2D box collider of `size` around `colliderCenter` (local).
    template <class V = tt::Vessel>
    V* vessel(const std::string& name, eng::Vector3 pos, const std::vector<eng::Vector3>& points,
              eng::Vector2 size, eng::Vector2 colliderCenter = {0, 0}, eng::GameObject* parent = nullptr) {
        eng::GameObject* object = world_.create(name, parent ? parent : floor_);
        object->transform()->setPosition(pos);
        for (std::size_t i = 0; i < points.size(); ++i) {
            eng::GameObject* p = world_.create("p" + std::to_string(i), object);
            p->transform()->setLocalPosition(points[i]);
        }
        auto* coll = object->addComponent<eng::BoxCollider2D>();
        coll->setSize(size);
        coll->setOffset(colliderCenter);
        V* v = object->addComponent<V>();
        v->pointCount = static_cast<int>(points.size());
        return v;
    }

    // A toy with a sprite renderer, a box collider of `size` (depth 1) and edge scroll, started.
    tt::Toys* toy(const std::string& name, eng::Vector3 pos, eng::Vector2 size = {0.6f, 0.6f},
                  eng::GameObject* parent = nullptr, bool startNow = true);

    // Takes the toy as a finger would (down), moves it to `to`, and lets go (up).
    void carry(tt::Toys* toy, eng::Vector3 to);

private:
    eng::TestWorld world_;
    eng::GameObject* floor_ = nullptr;
};

}  // namespace goodstest
