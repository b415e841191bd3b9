#pragma once
// The body-slot searches behind HitSth: offering a released item to the owners of slots
// (characters and figures), the mouth under a carried cup, and the two older searches by reach and
// by mouth that nothing calls. It keeps no state; the registry it reads is
// DontDestory::AllCharaVesselDic, and owners are found with HitSth::FindAllTypes<ICharaVesselPar>.
#include <vector>

#include "engine/core/Handle.h"
#include "game/play/goods/ICharaSlotSearch.h"

namespace tt {

class CharaVessel;

class CharaSlotSearch final : public ICharaSlotSearch {
public:
    bool HitCharaVessel(Goods* inGoods) override;
    bool HitMouthOnDrag(eng::Collider* coll, eng::Handle<eng::Transform>& mouse_Tf) override;
    bool HitCharaVesselInReach(Goods* dragGoods, _MyTitleEnum hitTitle) override;
    bool HitMouth(eng::Collider* food, CallBack<IDropTarget*> eatFood, CallBack<> initCall) override;

    bool HitHandOnDrag(eng::Collider* coll, eng::Handle<eng::Transform>& hand_Tf) override;
    void HitHand(eng::Transform* target_Tf, eng::GameObject* stuff) override;
    bool HitTou(eng::Collider* coll) override;
    bool HitWing(eng::Collider* coll) override;

    // The registered slots of `title`, sorted in place by world z, front-most first (equal z keep
    // their order); destroyed ones last.
    static std::vector<eng::Handle<CharaVessel>>& SortedByZ(_MyTitleEnum title);

private:
    static std::vector<eng::Handle<CharaVessel>>& SortedMouths() {
        return SortedByZ(_MyTitleEnum::character_Mouth);
    }
};

}  // namespace tt
