#pragma once
// A character's back slot: it wears one pair of wings, anchored by their "Point" child on the
// slot, at order 30 inside the character; new wings push the old ones off 0.5 toward the middle
// of the room. Wings authored on the slot are put on at the end of its first frame.
#include "engine/assets/FieldTable.h"
#include "engine/physics/Collider.h"
#include "game/play/characters/CharaVessel.h"

namespace tt {

class CharaWingVessel final : public CharaVessel {
public:
    static constexpr const char* kPointName = "Point";
    static constexpr int kWornOrder = 30;
    static constexpr float kDropSide = 0.5f;
    static constexpr float kDropRise = 0.1f;
    static constexpr float kPlaceSeconds = 0.2f;

    eng::Transform* HitPointTf() override { return transform(); }
    bool CanInVessel(Goods* inGoods) override;
    void PutInVessel(Goods* inGoods) override { InWing(inGoods); }
    void InWing(Goods* inGoods);
    // The generic vessel drop only anchors the wings.
    void HowDoInVessel(Goods* inGoods, eng::Vector3 dropPos) override;
    void start() override;
    // Editor defaults: the back title, one pair, a displaced pair falls to the floor line.
    void Reset();

    // The front-most usable back slot under the item takes it.
    static bool HitWing(eng::Collider* coll);

    static void reflect(eng::FieldTable<CharaWingVessel>& t) { reflectCharaVessel(t); }

private:
    void Anchor(Goods* wings);
    void PutOnAuthored();
};

}  // namespace tt
