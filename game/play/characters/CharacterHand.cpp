/*
 * Lets a hand take an item, hold it with the arm turned up, and drop the older item it pushes out.
 * Hover finds the hand under a carried item and turns arms up or down; HandOver then passes the
 * item to the better hand of the pair, whose Take raises the arm and calls InVessel. There
 * PutInSth moves the item under a holder child, and tweens bring it into place. itemCount must
 * stay in step with the holder's children, because the choice of the displaced item is worked out
 * from it.
 */
#include "game/play/characters/CharacterHand.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/framework/core/FindHelper.h"
#include "game/framework/core/MyConst.h"
#include "game/framework/core/MyUtil.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/characters/Character.h"
#include "game/play/characters/CharacterFaces.h"
#include "game/play/goods/Goods.h"
#include "game/play/goods/HitSth.h"

namespace tt {
namespace {
eng::ComponentRegistration<CharacterHand> registration("CharacterHand");

float DistanceXY(eng::Vector3 a, eng::Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
}  // namespace

// Cached on first use, so renaming the object later does not change which side the arm rules see.
const std::string& CharacterHand::HandName() {
    if (_handName.empty()) _handName = gameObject()->name();
    return _handName;
}

// The flag is set before the search, so a missing point is searched for and logged once, not at
// each call.
eng::Transform* CharacterHand::HitPointTf() {
    if (!hitPointLookedUp_) {
        hitPointLookedUp_ = true;
        _hitArmPoint = FindHelper::FindChild(transform(), kHitPointName);
        if (!_hitArmPoint)
            eng::Log::error("CharacterHand '" + gameObject()->path() + "': no \"" + kHitPointName +
                            "\"; the arm's own place stands in");
    }
    return _hitArmPoint ? _hitArmPoint.get() : transform();
}

// Built on first use. Held items sit under this extra child so that it can be mirrored and scaled
// without touching the arm itself.
eng::Transform* CharacterHand::HandStuffParent() {
    if (!_handStuffParent) {
        eng::GameObject* holder = eng::createObject(kHolderName, transform());
        eng::Vector3 at = HitPointTf() == transform() ? eng::Vector3(0.0f) : HitPointTf()->localPosition();
        // A hit point nested deeper has a local position relative to its own parent, so it is
        // converted through world space into the hand's space.
        if (HitPointTf() != transform() && HitPointTf()->parent() != transform())
            at = transform()->inverseTransformPoint(HitPointTf()->position());
        at.z -= 0.01f;
        holder->transform()->setLocalPosition(at);
        _handStuffParent = holder->transform();
    }
    return _handStuffParent.get();
}

// When the character lists this hand, its tween for that arm is used, so a turn started here
// replaces whatever runs in that slot. Other hands fall back on a tween of their own.
eng::Tween& CharacterHand::ArmTween() {
    if (Character* chara = Chara()) {
        if (chara->lArm_Hand.get() == this) return chara->lArm_Tween;
        if (chara->rArm_Hand.get() == this) return chara->rArm_Tween;
    }
    return ownArmTween_;
}

float CharacterHand::AngleZ() {
    return transform()->localEulerAngles().z;
}

bool CharacterHand::ArmAtRest() {
    return AngleZ() <= kRestMax;
}

// Only an arm at the pose this rule gives is lowered again: an arm held at another angle by
// something else (a rope, a swing still running) is left alone, on either side.
bool CharacterHand::ArmRaised() {
    const float z = AngleZ();
    // Angles are taken as 0 to 360, so the left raise is shifted by a full turn: a raise of -90,
    // for instance, would read back as 270.
    if (IsLeft()) return z >= kRaisedLeftMin && z <= 360.0f + kRaisedLeft + kRestMax;
    if (HandName() == kRightName) return z >= kRaisedRightMin && z <= kRaisedRight + kRestMax;
    return false;
}

// The running turn is killed first, or two tweens would write the same rotation. The reference
// stores the new tween back in the shared slot.
void CharacterHand::TurnArm(float angle) {
    eng::Tween& tween = ArmTween();
    tween.kill();
    tween = eng::Tweens::rotateLocal(transform(), {0, 0, angle}, kTurnSeconds);
}

// A hand with neither side's name has no raised pose and stays as it is.
void CharacterHand::RaiseArm() {
    if (IsLeft())
        TurnArm(kRaisedLeft);
    else if (HandName() == kRightName)
        TurnArm(kRaisedRight);
}

void CharacterHand::LowerArm() {
    TurnArm(0.0f);
}

CharacterHand* CharacterHand::Sibling() {
    eng::Transform* parent = transform()->parent();
    if (!parent) return nullptr;
    eng::Transform* other = parent->find(IsLeft() ? kRightName : kLeftName);
    return other ? other->gameObject()->getComponent<CharacterHand>() : nullptr;
}

// A hand that cannot hold gives way to a sibling that can. When neither can, this hand is
// returned, so a caller that cares must check canHold itself, as HandOver does. With both free the
// nearer wins: distances 1 and 2 pick the first, and a tie goes to the sibling.
CharacterHand* CharacterHand::TakingHand(eng::Vector3 pos) {
    CharacterHand* other = Sibling();
    if (!other || other == this || !other->canHold) return this;
    if (!canHold) return other;
    return DistanceXY(pos, transform()->position()) < DistanceXY(pos, other->transform()->position()) ? this
                                                                                                      : other;
}

bool CharacterHand::CanInVessel(Goods* inGoods) {
    if (!inGoods || !canHold || !canHitVessel || !gameObject()->activeInHierarchy()) return false;
    const eng::BoxCollider* coll = inGoods->this_Coll();
    return HitSth::IsLive(coll) && MyUtil::Contains_IgnoreZ(coll->bounds(), HitPointTf()->position());
}

void CharacterHand::PutInVessel(Goods* inGoods) {
    if (inGoods) TakingHand(inGoods->transform()->position())->Take(inGoods);
}

// Raises only from rest, so an arm that Hover has already turned up is not started again.
void CharacterHand::Take(Goods* inGoods) {
    if (canHold && ArmAtRest()) RaiseArm();
    InVessel(inGoods, kGivenScale, false);
}

// Returns the item pushed out, or null when there was room. The caller has to place that item, as
// InVessel does with DropBeside.
eng::Transform* CharacterHand::PutInSth(Goods* inGoods) {
    ++itemCount;
    eng::Transform* holder = HandStuffParent();
    holder->setLocalScale({1, 1, 1});
    inGoods->transform()->setParent(holder);
    eng::Transform* displaced = nullptr;
    if (maxCount != -1 && itemCount > maxCount) {
        // With one item held and a limit of 1, itemCount and childCount are both 2 after the new
        // item arrives, which gives index 0: the earlier item when new children are added last.
        const int index = holder->childCount() - itemCount;
        Goods* old = nullptr;
        if (index >= 0 && index < holder->childCount())
            old = holder->child(index)->gameObject()->getComponent<Goods>();
        // A count out of step with the holder's children: the first other item goes.
        for (int i = 0; i < holder->childCount() && (!old || old == inGoods); ++i)
            old = holder->child(i)->gameObject()->getComponent<Goods>();
        if (old && old != inGoods) {
            displaced = old->transform();
            GetOutVessel(old);
        } else {
            itemCount = std::max(maxCount, 1);  // the new item is all the holder has
        }
    }
    // Listeners of onInVessel may destroy the item, so it is checked again before it is touched.
    // parentVessel is set before onChildAdded, so subscribers there already see the new owner.
    const eng::Handle<Goods> item(inGoods);
    inGoods->onInVessel.invoke(eng::Handle<Vessel>(this));
    if (!item) return displaced;
    inGoods->parentVessel = this;
    onChildAdded.invoke(item);
    return displaced;
}

// The drop height comes from the character's root, not from the hand, which moves as the arm
// turns. Without a character the hand's parent stands in, then the hand itself.
float CharacterHand::DropY() {
    if (Character* chara = Chara()) return chara->transform()->position().y;
    eng::Transform* owner = transform()->parent();
    return (owner ? owner : transform())->position().y;
}

void CharacterHand::DropBeside(eng::Transform* item) {
    if (!item) return;
    // The item leaves on the hand's own side: x goes down by kDropSide for the left hand and up
    // for any other.
    const float x = item->position().x + (IsLeft() ? -kDropSide : kDropSide);
    HitSth::Instance()->LastTfReInVessel(item, {x, DropY()});
}

void CharacterHand::InVessel(Goods* inGoods, float inHandScale, bool isInit) {
    if (!inGoods) return;
    const eng::Handle<Goods> item(inGoods);
    if (!isInit) CharacterFaces::SmileUnlessBusy(Chara(), true);
    // The old item may have been shrunk while held, so it grows back to scale 1 as it is dropped.
    if (eng::Transform* displaced = PutInSth(inGoods)) {
        const eng::Handle<eng::Transform> kept(displaced);
        if (Goods* old = displaced->gameObject()->getComponent<Goods>()) {
            old->scaleTween.kill();
            old->scaleTween = eng::Tweens::scale(displaced, 1.0f, 0.3f);
        }
        DropBeside(displaced);
    }
    if (!item) return;
    eng::Transform* tf = inGoods->transform();
    // Tweens left from the carry would pull against the placement below.
    inGoods->rotateTween.kill();
    inGoods->move_Tween.kill();
    eng::Transform* point = tf->find(kHandPointName);
    eng::Transform* holder = HandStuffParent();
    const float mirror = IsLeft() ? 1.0f : -1.0f;
    if (point) {
        // The rotation is set before the offset is measured, since turning the item moves its grip
        // point in the world.
        tf->setLocalEulerAngles(point->localEulerAngles());
        const eng::Vector3 offset = point->position() - tf->position();
        // Moves the item so that its grip point meets the holder's origin. At a dragScale of 1.2,
        // an offset of 0.6 would become a local move of -0.5.
        inGoods->move_Tween = eng::Tweens::moveLocal(tf, offset * (-1.0f / MyConst::dragScale), kTurnSeconds);
        const eng::Vector3 pointScale = point->localScale();
        const float sign = pointScale.x < 0 ? -1.0f : 1.0f;
        // The holder starts at size 1 with its final sign, so the tween does not pass through zero
        // width. A point scale of -0.8 in a right hand gives -1 * -1 = 1 at the start and 0.8 at
        // the end.
        holder->setLocalScale({sign * mirror, 1, 1});
        handStuffParent_ScaleTween.kill();
        handStuffParent_ScaleTween =
            eng::Tweens::scale(holder, {pointScale.x * mirror, pointScale.y, 1}, kTurnSeconds);
    } else {
        inGoods->move_Tween = eng::Tweens::moveLocal(tf, {0, -0.34f, -0.01f}, kTurnSeconds);
        // The item's size at scale 1: a just-released item is still at its carried scale, and
        // measuring that would shrink items the rule means to keep.
        if (const eng::BoxCollider* coll = inGoods->this_Coll()) {
            const eng::Vector3 size = coll->size();
            // Both sides must exceed 1: a 1.5 by 1.2 item goes to inHandScale, while a long 2 by
            // 0.5 one keeps its scale.
            if (size.x > 1.0f && size.y > 1.0f) {
                inGoods->scaleTween.kill();
                inGoods->scaleTween = eng::Tweens::scale(tf, {inHandScale, inHandScale, 1}, kTurnSeconds);
            }
        }
        inGoods->rotateTween = eng::Tweens::rotateLocal(tf, {0, 0, 0}, kTurnSeconds);
    }
    inGoods->SetThisSortingOrder(kHeldOrder);
}

void CharacterHand::OnChildRemoved(Goods* outGoods) {
    // The mirroring and scale belonged to the item that left; the next one must not inherit them.
    handStuffParent_ScaleTween.kill();
    if (_handStuffParent) _handStuffParent->setLocalScale({1, 1, 1});
    // The hand itself is the nearest vessel: still full means a newer item displaced this one,
    // which must not drop straight back into the hand.
    if (outGoods && maxCount > 0 && itemCount >= maxCount)
        for (eng::Collider2D* coll : gameObject()->getComponents<eng::Collider2D>())
            outGoods->wasInVessels.emplace_back(coll);
    // In a swap, PutInSth invokes onChildAdded after the old item has gone out, so the flag ends
    // up true again.
    isHold = false;
}

void CharacterHand::SetEmpty() {
    eng::Transform* holder = HandStuffParent();
    holder->setLocalScale({1, 1, 1});
    Goods* held = nullptr;
    for (int i = 0; i < holder->childCount() && !held; ++i)
        held = holder->child(i)->gameObject()->getComponentInChildren<Goods>(true);
    if (!held) return;
    const eng::Handle<Goods> item(held);
    eng::Transform* tf = held->transform();
    tf->setParent(MyGlobal::Instance()->ActiveScene_Tf());
    // The count drops before onChildRemoved is invoked. With a limit of 1 it is then 0, so
    // OnChildRemoved sees a hand with room and does not add it to the item's wasInVessels.
    itemCount = std::max(itemCount - 1, 0);
    held->SetThisSortingOrder(0);
    onChildRemoved.invoke(item);
    if (!item) return;
    held->parentVessel = nullptr;
    held->scaleTween.kill();
    held->scaleTween = eng::Tweens::scale(tf, 1.0f, 0.3f);
    DropBeside(tf);
}

void CharacterHand::start() {
    CharaVessel::start();
    // Both subscriptions come before the authored item is put in below, so that item sets isHold
    // too.
    handSubscriptions_ += onChildAdded.subscribe([this](const eng::Handle<Goods>&) { isHold = true; });
    handSubscriptions_ +=
        onChildRemoved.subscribe([this](const eng::Handle<Goods>& item) { OnChildRemoved(item.get()); });
    // An item authored in the hand: the direct child that holds it (or the item itself when that
    // child is no item), never a plain child such as the hit point.
    Goods* authored = nullptr;
    for (Goods* goods : gameObject()->getComponentsInChildren<Goods>(true)) {
        if (goods->gameObject() == gameObject()) continue;
        authored = goods;
        break;
    }
    if (!authored) return;
    // Climbs to the outermost item below the hand: for food on a plate, the plate is taken and the
    // food stays on it.
    for (eng::Transform* up = authored->transform()->parent(); up && up != transform(); up = up->parent())
        if (Goods* outer = up->gameObject()->getComponent<Goods>()) authored = outer;
    // The arm is set straight to its raised angle, without a tween, and isInit leaves out the
    // smile.
    transform()->setLocalEulerAngles({0, 0, IsLeft() ? kRaisedLeft : kRaisedRight});
    InVessel(authored, kAuthoredScale, true);
}

void CharacterHand::Reset() {
    onlyInclude = true;
    Mytitle = _MyTitleEnum::characters_hand;
    maxCount = 1;
}

// ---- searches -----------------------------------------------------------------------------

eng::Transform* CharacterHand::Hover(eng::Collider* coll) {
    if (!HitSth::IsLive(coll)) return nullptr;
    const Goods* item = coll->gameObject()->getComponent<Goods>();
    if (!item || !item->canHitCharacter) return nullptr;
    auto& hands = DontDestory::Instance()->AllCharaVesselDic[_MyTitleEnum::characters_hand];
    // This sorts the shared list itself, smaller z first, so the first match in the loop wins.
    // Dead handles compare after live ones, which keeps the ordering consistent for the sort.
    std::stable_sort(hands.begin(), hands.end(),
                     [](const eng::Handle<CharaVessel>& a, const eng::Handle<CharaVessel>& b) {
                         const CharaVessel* x = a.get();
                         const CharaVessel* y = b.get();
                         if (!x || !y) return x && !y;
                         return x->transform()->position().z < y->transform()->position().z;
                     });
    const eng::Bounds bounds = coll->bounds();
    for (const auto& handle : hands) {
        auto* hand = dynamic_cast<CharacterHand*>(handle.get());
        if (!hand || !hand->isActiveAndEnabled() || !hand->canHitVessel) continue;
        if (hand->transform()->isChildOf(coll->transform())) continue;  // the carried item's own
        const bool named = hand->IsLeft() || hand->HandName() == kRightName;
        if (MyUtil::Contains_IgnoreZ(bounds, hand->HitPointTf()->position())) {
            // A hand without a side name is a target even when it cannot hold, and its arm is not
            // turned.
            if (!named) return hand->transform();
            if (!hand->canHold) continue;
            if (hand->ArmAtRest()) hand->RaiseArm();
            return hand->transform();
        }
        // Lowers an empty arm that the item has moved away from. Hands sorted after a match are
        // not reached in that call and keep their pose.
        if (named && hand->canHold && !hand->isHold && hand->ArmRaised()) hand->LowerArm();
    }
    return nullptr;
}

// The target only names the pair; which of the two hands takes the item is decided again here, by
// distance at the moment of release.
void CharacterHand::HandOver(eng::Transform* target, eng::GameObject* stuff) {
    if (!target || !stuff) return;
    Goods* item = stuff->getComponent<Goods>();
    if (!item || !item->canHitCharacter) return;
    auto* hand = target->gameObject()->getComponent<CharacterHand>();
    if (!hand) {
        eng::Log::error("HitSth: '" + target->gameObject()->name() + "' is no hand; nothing is handed over");
        return;
    }
    CharacterHand* taker = hand->TakingHand(stuff->transform()->position());
    if (taker->canHold) taker->Take(item);
}

}  // namespace tt
