#pragma once
// A container that goods land in: a shelf, a table top, a seat, a patch of floor, a character's slot.
// It takes an item (parenting and counting it, pushing out the oldest item when full and dealing with
// that one by its policy), places it on its outline (overridable), releases it again, and keeps a
// short hover countdown while a carried item is held over it.
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/physics/Collider2D.h"
#include "game/play/goods/IDropTarget.h"
#include "game/play/vessels/MyTitle.h"

namespace tt {

class Goods;

class Vessel : public MyTitle, public IDropTarget {
public:
    // Seconds a hover lasts after the last frame that reported it.
    static constexpr float kHoverSeconds = 0.5f;

    bool canPutBack = false;
    // Raised after the placement has started.
    KelvoEvent_Goods onChildAddedTween;
    bool counting = false;
    float leftTime = 0;

    // The target's own 2D collider, looked up once.
    eng::Collider2D* this_Coll();

    // Takes the item with its own position as the drop point.
    void InVessel(Goods* inGoods) override;
    void InVessel(Goods* inGoods, eng::Vector3 dropPos) override;
    // Parents and counts the item; returns the item pushed out to make room, or nullptr.
    virtual eng::Transform* PutInSth(Goods* inGoods);
    // Places the item on the outline.
    virtual void HowDoInVessel(Goods* inGoods, eng::Vector3 dropPos);
    // The resting offset the placement would give (world x, y difference and local z), without
    // motion; the item gets the sorting order and depth of that point.
    virtual eng::Vector3 InVesselEndPos(Goods* inGoods, eng::Vector3 dropPos);
    // Hooks run when a hover begins and when it has ended.
    virtual void InHitSth_Drag() {}
    virtual void RemoveHitSth_Drag() {}
    void SetVesselCanUse(bool canUse) override;

    void GetOutVessel(Goods* outGoods) override;
    // A carried item is over this vessel this frame.
    void HitSth_Drag() override;

    // IDropTarget: the goods' view of this vessel.
    eng::Behaviour& TargetComponent() override { return *this; }
    eng::Handle<Vessel> TargetHandle() override { return this; }
    DropTargetInfo TargetInfo() const override;
    void GoodsRebuiltInVessel(const eng::Handle<Goods>& item) override;

    void onDisable() override;

    static void reflect(eng::FieldTable<Vessel>& t) { reflectVessel(t); }

protected:
    template <class T>
    static void reflectVessel(eng::FieldTable<T>& t) {
        reflectTitle(t);
        t.field("canPutBack", &Vessel::canPutBack).field("onChildAddedTween", &Vessel::onChildAddedTween);
    }

private:
    void HandleEjected(eng::Transform* ejected);
    eng::Task HoverCountdown();

    eng::Handle<eng::Collider2D> _this_Coll;
    bool collLookedUp_ = false;
    eng::TaskHandle hoverTask_;
};

}  // namespace tt
