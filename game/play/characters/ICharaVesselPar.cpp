/*
 * Groups the slots on an owner's direct children by Mytitle; deeper descendants are not searched,
 * and one child may contribute several slots.
 */
#include "game/play/characters/ICharaVesselPar.h"

#include "engine/core/GameObject.h"
#include "game/play/characters/CharaVessel.h"

namespace tt {

CharaVesselMap ICharaVesselPar::DirectSlots(eng::Transform& owner) {
    CharaVesselMap slots;
    for (int i = 0; i < owner.childCount(); ++i)
        for (CharaVessel* slot : owner.child(i)->gameObject()->getComponents<CharaVessel>())
            slots[slot->Mytitle].emplace_back(slot);
    return slots;
}

}  // namespace tt
