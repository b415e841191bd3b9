/*
 * Turns scene markers into one random swim target per call. The world version collects the
 * corners, lets SwimArea draw a point and warns once if there is none; the local version shifts
 * that point by the parent's position. Markers are read afresh on each request, so moving them
 * moves the range.
 */
#include "game/furniture/props/fish/FishMoveRange.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/furniture/props/fish/SwimArea.h"

namespace tt {

namespace {
eng::ComponentRegistration<FishMoveRange> registration("FishMoveRange");
}  // namespace

std::optional<eng::Vector3> FishMoveRange::GetNextPoint_World() {
    std::vector<eng::Vector2> polygon;
    // Corners whose handle is empty are left out, and the polygon closes over the remaining ones
    // in their order.
    for (const auto& corner : range_Tfs)
        if (const eng::Transform* tf = corner.get()) {
            const eng::Vector3 p = tf->position();
            polygon.emplace_back(p.x, p.y);
        }
    std::optional<eng::Vector2> point;
    if (lRangePoint && rRangePoint) {
        const eng::Vector3 a = lRangePoint->position();
        const eng::Vector3 b = rRangePoint->position();
        point = SwimArea::Sample(polygon, {a.x, a.y}, {b.x, b.y});
    }
    if (!point) {
        // Once per range: a fish asks every few seconds.
        if (!warned_)
            eng::Log::warning("FishMoveRange '" + gameObject()->path() + "': no point inside the range (" +
                              std::to_string(polygon.size()) + " corners, sampling box " +
                              (lRangePoint && rRangePoint ? "set" : "missing") +
                              "); the fish stays where it is");
        warned_ = true;
        return std::nullopt;
    }
    return eng::Vector3(point->x, point->y, 0.0f);
}

std::optional<eng::Vector3> FishMoveRange::GetNextPoint_Local(const eng::Transform* fishPar) {
    std::optional<eng::Vector3> world = GetNextPoint_World();
    if (!world || !fishPar) return world;
    // World (5, 2, 0) under a parent at (3, 1, 0) becomes (2, 1, 0). Only the position is
    // subtracted, so this equals the parent's local space when the parent is unrotated and has
    // scale 1.
    return *world - fishPar->position();
}

}  // namespace tt
