#pragma once
// Where a carried fish may swim, in world space: the polygon of `range_Tfs` (corners in order) and
// the sampling box of `lRangePoint` and `rRangePoint`. Targets come from world positions, so the
// range keeps working for a fish that was carried out from under its tank.
#include <optional>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace tt {

class FishMoveRange : public eng::Behaviour {
public:
    std::vector<eng::Handle<eng::Transform>> range_Tfs;
    eng::Handle<eng::Transform> lRangePoint;
    eng::Handle<eng::Transform> rRangePoint;

    // A random world point of the range (z 0) minus the world position of `fishPar` (the world
    // point itself without a parent); none when the box misses the polygon.
    std::optional<eng::Vector3> GetNextPoint_Local(const eng::Transform* fishPar);
    std::optional<eng::Vector3> GetNextPoint_World();

    static void reflect(eng::FieldTable<FishMoveRange>& t) {
        t.field("range_Tfs", &FishMoveRange::range_Tfs)
            .field("lRangePoint", &FishMoveRange::lRangePoint)
            .field("rRangePoint", &FishMoveRange::rRangePoint);
    }

private:
    bool warned_ = false;
};

}  // namespace tt
