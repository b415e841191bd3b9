#pragma once
// A chute: whatever lands in it is passed on to `targetVessel`, at the place matching where it
// would have rested here (its resting point on this outline, moved by this chute's world
// position). It raises its own `onChildAdded` and `onChildRemoved` on the way. A target that is
// missing, the chute itself, or a chain of chutes leading back here is logged and the goods stays
// where it was dropped, in this chute.
#include "engine/assets/FieldTable.h"
#include "engine/core/Handle.h"
#include "game/play/vessels/Vessel.h"

namespace tt {

class EndToTargetVessel : public Vessel {
public:
    eng::Handle<Vessel> targetVessel;

    // Editor default: resting points are computed without moving anything.
    EndToTargetVessel() { putInEase = eng::Ease::Unset; }

    void HowDoInVessel(Goods* inGoods, eng::Vector3 dropPos) override;
    // Whether the goods would end up in a vessel that is not a chute back to here.
    bool TargetUsable() const;

    static void reflect(eng::FieldTable<EndToTargetVessel>& t);
};

}  // namespace tt
