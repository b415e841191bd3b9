#pragma once
// A figure that owns body slots without being a character (a statue, a dragon): the slot
// searches offer it carried items like a character, by its slots on its direct children.
#include "engine/core/Behaviour.h"
#include "game/play/characters/ICharaVesselPar.h"

namespace tt {

class RenModel final : public eng::Behaviour, public ICharaVesselPar {
public:
    eng::Transform* This_Tran() override { return transform(); }
    // Its direct children's slots by title, in child order, gathered on first use.
    const CharaVesselMap& ChildCharaVesselDic() override;
    void SetChildCharaVesselDic(const CharaVesselMap& /*dic*/) override {}

private:
    CharaVesselMap _childCharaVesselDic;
};

}  // namespace tt
