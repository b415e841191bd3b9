#pragma once
// A body slot of a character or a figure (hand, mouth, head, back, body): a vessel that knows its
// character, can be switched off (`canHitVessel`, its collider left alone, so the slot stays
// findable while it refuses items), has the point a carried item must cover, and decides itself
// whether it takes an item. Every slot is listed by title in DontDestory::AllCharaVesselDic from
// its creation on; the searches of HitSth walk those lists and the owners' direct slots.
#include "engine/assets/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/play/vessels/Vessel.h"

namespace tt {

class Character;
class Goods;

class CharaVessel : public Vessel {
public:
    bool canHitVessel = true;
    // The point a carried item must cover; scene data, or computed by the kind of slot.
    eng::Handle<eng::Transform> hitPointTf;

    void SetVesselCanUse(bool canUse) override { canHitVessel = canUse; }
    virtual eng::Transform* HitPointTf() { return hitPointTf.get(); }
    // The Character among its ancestors; none on a figure.
    Character* Chara();
    // Whether it takes the item now; the base slot takes nothing.
    virtual bool CanInVessel(Goods* /*inGoods*/) { return false; }
    // Takes the item (CanInVessel said yes).
    virtual void PutInVessel(Goods* /*inGoods*/) {}

    // Lists the slot under its title in the registry, once.
    void awake() override;

    static void reflect(eng::FieldTable<CharaVessel>& t) { reflectCharaVessel(t); }

protected:
    // Puts on, as if released over the slot, every item below it that is not inside another item
    // (authored items, at the end of the slot's first frame); stops once the slot is gone.
    void PutOnItemsBelow();

    template <class T>
    static void reflectCharaVessel(eng::FieldTable<T>& t) {
        reflectVessel(t);
        t.field("canHitVessel", &CharaVessel::canHitVessel).field("hitPointTf", &CharaVessel::hitPointTf);
    }

private:
    eng::Handle<Character> _chara;
};

}  // namespace tt
