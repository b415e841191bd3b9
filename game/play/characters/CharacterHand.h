#pragma once
// A character's hand slot, on its arm object ("LArm", "RArm"). The arm turns up toward a carried
// item over its hit point ("HitArmPoint"); a released item goes to the nearer hand of the pair,
// is held by the holder "HandStuffParent" (posed by the item's own "HandPoint" when it has one,
// else shrunk when big) at order 50, and pushes out what the hand held before to the hand's side.
// While it holds something the arm is not swung or reset, so the held item stays where it is.
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/play/characters/CharaVessel.h"

namespace tt {

class CharacterHand : public CharaVessel {
public:
    static constexpr const char* kLeftName = "LArm";
    static constexpr const char* kRightName = "RArm";
    static constexpr const char* kHitPointName = "HitArmPoint";
    static constexpr const char* kHolderName = "HandStuffParent";
    static constexpr const char* kHandPointName = "HandPoint";
    // Arm angles (local z, degrees): raised toward an item, and the turn's length.
    static constexpr float kRaisedLeft = -15.0f;
    static constexpr float kRaisedRight = 15.0f;
    static constexpr float kTurnSeconds = 0.2f;
    // Angles are read back in [0, 360): at rest up to this, raised from these.
    static constexpr float kRestMax = 0.01f;
    static constexpr float kRaisedLeftMin = 344.99f;
    static constexpr float kRaisedRightMin = 14.99f;
    // Scale in the hand of a big item without "HandPoint": given, and authored in the scene.
    static constexpr float kGivenScale = 0.7f;
    static constexpr float kAuthoredScale = 0.8f;
    static constexpr int kHeldOrder = 50;
    // How far to the hand's side a displaced item drops.
    static constexpr float kDropSide = 1.0f;

    bool canHold = true;
    bool isHold = false;
    eng::Tween handStuffParent_ScaleTween;

    // The holder, created as the hand's child at the hit point, 0.01 toward the viewer.
    eng::Transform* HandStuffParent();
    const std::string& HandName();
    bool IsLeft() { return HandName() == kLeftName; }

    using Vessel::InVessel;
    // The generic vessel drop never puts anything into a hand.
    void InVessel(Goods* /*inGoods*/, eng::Vector3 /*dropPos*/) override {}
    // Holds the item and answers the one it displaced (or none).
    eng::Transform* PutInSth(Goods* inGoods) override;
    eng::Transform* HitPointTf() override;
    bool CanInVessel(Goods* inGoods) override;
    // Hands the item to the nearer hand of the pair.
    void PutInVessel(Goods* inGoods) override;
    // Poses a new item in this hand; `isInit` for one authored in the scene (no face).
    void InVessel(Goods* inGoods, float inHandScale, bool isInit);
    // Drops what the hand holds beside the character.
    void SetEmpty();
    void start() override;
    // Editor defaults: the hand title, one item, only what covers it.
    void Reset();

    // The arm's state, from its local z angle read in [0, 360).
    bool ArmAtRest();
    bool ArmRaised();
    // Turns the arm up toward an item, or back to rest.
    void RaiseArm();
    void LowerArm();
    // The other hand of the pair: the sibling named "RArm" for "LArm", else "LArm".
    CharacterHand* Sibling();
    // Of this hand and its sibling, the one that takes an item at `pos` (x, y): this one only when
    // strictly nearer, else the sibling; a hand that may not hold is passed over.
    CharacterHand* TakingHand(eng::Vector3 pos);
    // Takes the item as the chosen hand: the arm turns up from rest, the item is posed.
    void Take(Goods* inGoods);

    // The drag-frame hover over every registered hand (see HitSth::_HitHand_OnDrag).
    static eng::Transform* Hover(eng::Collider* coll);
    // A direct hand-over to the nearer of `target` and its sibling.
    static void HandOver(eng::Transform* target, eng::GameObject* stuff);

    static void reflect(eng::FieldTable<CharacterHand>& t) {
        reflectCharaVessel(t);
        t.field("canHold", &CharacterHand::canHold);
    }

private:
    // The arm's rotation tween: the character's own, so its limb swing and reset replace it.
    eng::Tween& ArmTween();
    void TurnArm(float angle);
    float AngleZ();
    // World y a displaced item drops at: the character's, else the hand owner's.
    float DropY();
    void DropBeside(eng::Transform* item);
    void OnChildRemoved(Goods* outGoods);

    eng::Handle<eng::Transform> _handStuffParent;
    std::string _handName;
    eng::Handle<eng::Transform> _hitArmPoint;
    bool hitPointLookedUp_ = false;
    eng::Tween ownArmTween_;
    eng::SubscriptionBag handSubscriptions_;
};

}  // namespace tt
