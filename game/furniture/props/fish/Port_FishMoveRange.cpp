/*
 * Draws a random local swim target from a cached polygon and a sampling box. The first call that
 * finds corners fills range_V3s, later calls reuse it, and SwimArea picks the point. Failure gives
 * no point and warns once.
 */
#include "game/furniture/props/fish/Port_FishMoveRange.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/furniture/props/fish/SwimArea.h"

namespace tt {

namespace {
eng::ComponentRegistration<Port_FishMoveRange> registration("Port_FishMoveRange");
}  // namespace

std::optional<eng::Vector3> Port_FishMoveRange::GetNextPoint() {
    // Corners moved after the first fill have no effect. If no corner could be read the list stays
    // empty, and the next call tries again.
    if (range_V3s.empty())
        for (const auto& corner : range_Tfs)
            if (const eng::Transform* tf = corner.get()) {
                const eng::Vector3 p = tf->localPosition();
                range_V3s.emplace_back(p.x, p.y);
            }
    std::optional<eng::Vector2> point;
    if (lRangePoint && rRangePoint) {
        // Unlike the polygon, the box is read on each call, so its two markers may move.
        const eng::Vector3 a = lRangePoint->localPosition();
        const eng::Vector3 b = rRangePoint->localPosition();
        point = SwimArea::Sample(range_V3s, {a.x, a.y}, {b.x, b.y});
    }
    if (!point) {
        if (!warned_)
            eng::Log::warning("Port_FishMoveRange '" + gameObject()->path() +
                              "': no point inside the range (" + std::to_string(range_V3s.size()) +
                              " corners, sampling box " + (lRangePoint && rRangePoint ? "set" : "missing") +
                              "); the fish stays where it is");
        warned_ = true;
        return std::nullopt;
    }
    return eng::Vector3(point->x, point->y, 0.0f);
}

}  // namespace tt
