/*
 * Picks a random point inside a polygon by drawing in a box and rejecting what falls outside,
 * which works for any shape that MyHelper::IsInPolygon can test.
 */
#include "game/furniture/props/fish/SwimArea.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "game/framework/core/MyHelper.h"

namespace tt {

std::optional<eng::Vector2> SwimArea::Sample(const std::vector<eng::Vector2>& polygon,
                                             eng::Vector2 boxCorner1, eng::Vector2 boxCorner2) {
    if (polygon.size() < 3) return std::nullopt;
    // The corners may come in any order: (3, 1) and (-1, 2) give x from -1 to 3 and y from 1 to 2.
    const float x0 = std::min(boxCorner1.x, boxCorner2.x);
    const float x1 = std::max(boxCorner1.x, boxCorner2.x);
    const float y0 = std::min(boxCorner1.y, boxCorner2.y);
    const float y1 = std::max(boxCorner1.y, boxCorner2.y);
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1))
        return std::nullopt;
    // If the polygon fills half the box, 64 misses in a row are practically impossible; a thin
    // sliver can miss them all, and callers must cope with no point.
    for (int i = 0; i < kMaxDraws; ++i) {
        const eng::Vector2 p{eng::Random::range(x0, x1), eng::Random::range(y0, y1)};
        if (MyHelper::IsInPolygon(p, polygon)) return p;
    }
    return std::nullopt;
}

}  // namespace tt
