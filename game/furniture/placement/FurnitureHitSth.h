#pragma once
// Where a released piece lands, by its site kind: a standing piece on the floor area under it,
// pulled inside the area's outline and pushed clear of the other standing pieces; a rug laid into
// the floor area over anything; a wall piece fitted inside its wall area unless it would overlap
// another wall piece. An accepted piece glides to its place in 0.2 s and the put sound plays; one
// that fits nowhere floats. Broken scene data (an area of fewer than three outline points, an
// outline that a line of the box never crosses) floats the piece with a log line.
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"
#include "game/framework/core/MonoSingleton.h"

namespace tt {

class Furniture;
class Vessel;

class FurnitureHitSth final : public MonoSingleton<FurnitureHitSth> {
public:
    // Space kept between a box and the sides of its area.
    static constexpr float kMargin = 0.01f;
    static constexpr float kGlideSeconds = 0.2f;
    static constexpr int kRugSortingOrder = -5;
    // The lowest a rug's top may start from before it is pulled into its area.
    static constexpr float kLowestY = -5.4f;
    // A box raised onto the floor line counts as on it, however the sums round.
    static constexpr float kLevelTolerance = 1e-4f;

    void HitGround(Furniture* dropFurniture, Vessel* targetVessel);
    void HitFrontWall(Furniture* dropFurniture, Vessel* targetVessel);
    void HitInGround(Furniture* dropFurniture, Vessel* targetVessel);

    // The world x, y of a target's first `pointCount` children, in child order.
    static std::vector<eng::Vector2> Outline(const Vessel* target);

private:
    // The piece glides by (to - from) in x and y, keeping its depth, and the put sound plays.
    static void Glide(Furniture* piece, const eng::Bounds& from, const eng::Bounds& to);
};

}  // namespace tt
