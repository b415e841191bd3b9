/*
 * Lets a slot take an item only while the slot is active and the item's collider covers its hit
 * point, depth ignored.
 */
#include "support/StandInSlot.h"

#include "engine/physics/BoxCollider.h"
#include "game/framework/core/MyUtil.h"
#include "game/play/goods/Goods.h"
#include "game/play/goods/HitSth.h"

namespace bodytest {

bool StandInSlot::CanInVessel(tt::Goods* item) {
    // No item means no collider; IsLive is asked before bounds() is read.
    const eng::BoxCollider* coll = item ? item->this_Coll() : nullptr;
    return gameObject()->activeInHierarchy() && canHitVessel && tt::HitSth::IsLive(coll) &&
           tt::MyUtil::Contains_IgnoreZ(coll->bounds(), HitPointTf()->position());
}

}  // namespace bodytest
