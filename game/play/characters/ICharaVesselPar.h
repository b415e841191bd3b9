#pragma once
// An owner of character body slots (a character, a model figure): its transform and its direct
// slots grouped by title, which the slot searches walk.
#include <map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/framework/core/MyEnum.h"

namespace tt {

class CharaVessel;

using CharaVesselMap = std::map<_MyTitleEnum, std::vector<eng::Handle<CharaVessel>>>;

class ICharaVesselPar {
public:
    virtual ~ICharaVesselPar() = default;
    virtual eng::Transform* This_Tran() = 0;
    virtual const CharaVesselMap& ChildCharaVesselDic() = 0;
    virtual void SetChildCharaVesselDic(const CharaVesselMap& dic) = 0;

protected:
    // The slots on the direct children of `owner`, by title, in child order.
    static CharaVesselMap DirectSlots(eng::Transform& owner);
};

}  // namespace tt
