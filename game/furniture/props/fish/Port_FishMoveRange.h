#pragma once
// Where a decorative fish swims, in the local space it shares with its corner markers: the polygon
// is read once from the corners' local x-y positions on the first request and kept.
#include <optional>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace tt {

class Port_FishMoveRange : public eng::Behaviour {
public:
    std::vector<eng::Handle<eng::Transform>> range_Tfs;
    eng::Handle<eng::Transform> lRangePoint;
    eng::Handle<eng::Transform> rRangePoint;
    std::vector<eng::Vector2> range_V3s;

    // A random local point of the range (z 0); none when the box misses the polygon.
    std::optional<eng::Vector3> GetNextPoint();

    static void reflect(eng::FieldTable<Port_FishMoveRange>& t) {
        t.field("range_Tfs", &Port_FishMoveRange::range_Tfs)
            .field("lRangePoint", &Port_FishMoveRange::lRangePoint)
            .field("rRangePoint", &Port_FishMoveRange::rRangePoint);
    }

private:
    bool warned_ = false;
};

}  // namespace tt
