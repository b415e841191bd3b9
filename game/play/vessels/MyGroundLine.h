#pragma once
// The fall of an item to the room's floor line: the scene's "GroundLine" collider under the drop
// point, never below the room's lower-right marker. A long fall bounces; a short one hops.
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/play/goods/IFloorLine.h"

namespace tt {

class Goods;

// The goods reach it as their IFloorLine (kGroundLineName comes from there).
class MyGroundLine final : public MonoSingleton<MyGroundLine>, public IFloorLine {
public:
    // The y of the first "GroundLine" under the point, or the point's own y when there is none.
    float PointFromGround(eng::Vector3 worldPos) const;
    void DropDown(eng::Transform* this_Tf);
    void DropDown(eng::Transform* this_Tf, eng::Vector3 dropPos) override;

private:
    // The second step of a short drop: once the hop up has ended, down onto the resting height.
    static eng::Task Settle(eng::Tween hop, eng::Handle<eng::Transform> tf, eng::Handle<Goods> owner,
                            float restY);
};

}  // namespace tt
