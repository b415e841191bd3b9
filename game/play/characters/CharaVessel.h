#pragma once
// A character's body slot (hand, mouth, head, back, body). Switching it off clears `canHitVessel`
// instead of its collider, so the slot stays findable while refusing items. The slot searches and
// the per-slot placement build on this.
#include "engine/assets/FieldTable.h"
#include "game/play/vessels/Vessel.h"

namespace tt {

class CharaVessel : public Vessel {
public:
    bool canHitVessel = true;

    void SetVesselCanUse(bool canUse) override { canHitVessel = canUse; }

    static void reflect(eng::FieldTable<CharaVessel>& t) { reflectCharaVessel(t); }

protected:
    template <class T>
    static void reflectCharaVessel(eng::FieldTable<T>& t) {
        reflectVessel(t);
        t.field("canHitVessel", &CharaVessel::canHitVessel);
    }
};

}  // namespace tt
