#pragma once
// The searches of character body slots that goods make, declared here and implemented by the
// characters (CharaSlotSearch), which the goods build under. HitSth asks for them through
// Binding<ICharaSlotSearch>; see HitSth.h for what each one does.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/framework/core/CallBack.h"
#include "game/framework/core/MyEnum.h"

namespace tt {

class Goods;
class IDropTarget;

class ICharaSlotSearch {
public:
    virtual ~ICharaSlotSearch() = default;
    virtual bool HitCharaVessel(Goods* inGoods) = 0;
    virtual bool HitMouthOnDrag(eng::Collider* coll, eng::Handle<eng::Transform>& mouse_Tf) = 0;
    virtual bool HitCharaVesselInReach(Goods* dragGoods, _MyTitleEnum hitTitle) = 0;
    virtual bool HitMouth(eng::Collider* food, CallBack<IDropTarget*> eatFood, CallBack<> initCall) = 0;
    virtual void HitHand(eng::Transform* target_Tf, eng::GameObject* stuff) = 0;
};

}  // namespace tt
