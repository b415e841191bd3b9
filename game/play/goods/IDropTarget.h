#pragma once
// A drop target as the goods see it: the goods' drop rule and placement read its descriptor, hand
// items to it and take them out again, switch it off while an item respawns in it, and tell it
// that a carried item hovers over it. The drop targets (`Vessel` and every container built on it)
// implement it above the goods, so that the goods never include them.
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "game/play/goods/DropTargetInfo.h"

namespace eng {
class Behaviour;
}

namespace tt {

class Goods;
class Vessel;

class IDropTarget {
public:
    virtual ~IDropTarget() = default;

    // The target's component: its object, transform and enabled flag.
    virtual eng::Behaviour& TargetComponent() = 0;
    // The same target as the goods keep it (their parent vessel).
    virtual eng::Handle<Vessel> TargetHandle() = 0;
    virtual DropTargetInfo TargetInfo() const = 0;

    virtual void InVessel(Goods* inGoods) = 0;
    virtual void InVessel(Goods* inGoods, eng::Vector3 dropPos) = 0;
    virtual void GetOutVessel(Goods* outGoods) = 0;
    virtual void SetVesselCanUse(bool canUse) = 0;
    // A carried item is over the target this frame.
    virtual void HitSth_Drag() = 0;
    // `item` has come back to the target, its home, after the bin.
    virtual void GoodsRebuiltInVessel(const eng::Handle<Goods>& item) = 0;

    // The target that `handle` names, when it is still alive.
    static IDropTarget* Of(const eng::Handle<Vessel>& handle) {
        return dynamic_cast<IDropTarget*>(handle.object());
    }
};

}  // namespace tt
