#pragma once
// The room's floor line as the goods see it: an item that lands in no target falls to it. The
// floor line's service (`MyGroundLine`, with the drop targets above the goods) binds itself with
// Binding<IFloorLine>.
#include "engine/math/Vector.h"

namespace eng {
class Transform;
}

namespace tt {

class IFloorLine {
public:
    // Name of the floor-line collider's object in every room.
    static constexpr const char* kGroundLineName = "GroundLine";

    virtual ~IFloorLine() = default;
    // The item falls (or hops) to the floor line under `dropPos`.
    virtual void DropDown(eng::Transform* this_Tf, eng::Vector3 dropPos) = 0;
};

}  // namespace tt
