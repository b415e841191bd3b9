/*
 * Gathers the figure's slots on demand and caches them; an empty result does not count as cached,
 * so the children are searched again.
 */
#include "game/play/characters/RenModel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/play/characters/CharaVessel.h"

namespace tt {
namespace {
eng::ComponentRegistration<RenModel> registration("RenModel");
}  // namespace

const CharaVesselMap& RenModel::ChildCharaVesselDic() {
    if (_childCharaVesselDic.empty()) _childCharaVesselDic = DirectSlots(*transform());
    return _childCharaVesselDic;
}

}  // namespace tt
