#pragma once
// A character's head slot, on its "Head": it wears one item of each kind of head wear (hat,
// glasses, eye mask, face mask; any other item counts as a hat), refuses an item whose kind it
// already wears unless `canOverride`, places each kind at its own order and depth (hats on
// "HitTouPoint", glasses and masks at "GlassesPos"), and drops what a new item displaces 1.5
// toward the middle of the room. Items authored on the head are put on at the end of its first
// frame.
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/framework/core/MyEnum.h"
#include "game/play/characters/CharaVessel.h"

namespace tt {

class TouShi;

class CharaTouVessel final : public CharaVessel {
public:
    static constexpr const char* kHitPointName = "HitTouPoint";
    static constexpr const char* kGlassesName = "GlassesPos";
    static constexpr float kDropSide = 1.5f;
    static constexpr float kPlaceSeconds = 0.2f;

    std::vector<TouShiType> wearTouShiType;
    std::vector<eng::Handle<Goods>> hatGoodss;
    eng::Handle<eng::Transform> glassesPoint;

    eng::Transform* HitPointTf() override;
    bool CanInVessel(Goods* inGoods) override;
    void PutInVessel(Goods* inGoods) override { InVessel(inGoods); }
    using Vessel::InVessel;
    void InVessel(Goods* inGoods, eng::Vector3 dropPos) override;
    // Puts the item on and answers what it displaced (already taken out, not yet dropped).
    std::vector<eng::Handle<eng::Transform>> PutInSthList(Goods* inGoods);
    // The single-answer form of the vessel: displaced items are dropped here, none is answered.
    eng::Transform* PutInSth(Goods* inGoods) override;
    void HowDoInVessel(Goods* inGoods, eng::Vector3 dropPos) override;
    // The listeners of onChildAdded and onChildRemoved.
    void PutSthInHead(Goods* item);
    void PutSthOutHead(Goods* item);
    bool Wears(TouShiType kind) const;

    void start() override;
    // Editor defaults: the head title, only what covers it.
    void Reset();

    // The head rule: the front-most usable head under the item takes it.
    static bool HitTou(eng::Collider* coll);

    static void reflect(eng::FieldTable<CharaTouVessel>& t) { reflectCharaVessel(t); }

private:
    void DropDisplaced(eng::Transform* item);
    void Place(Goods* item, TouShi* wear);
    // The items found below the head when it started are put on, as if released over it.
    void PutOnAuthored();

    eng::Handle<eng::Transform> _hitHeadTf;
    bool hitPointLookedUp_ = false;
    eng::SubscriptionBag headSubscriptions_;
};

}  // namespace tt
