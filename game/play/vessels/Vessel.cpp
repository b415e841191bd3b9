/*
 * Takes goods in, places them and lets them go again, and times how long a carried item hovers
 * above. InVessel has PutInSth parent and count the item, lets HandleEjected move on whatever was
 * pushed out, then has HowDoInVessel lay the newcomer on the outline. Ejection depends on
 * itemCount and the child order agreeing. Listeners run between these steps and may destroy the
 * vessel or the item, so handles are tested before going on.
 */
#include "game/play/vessels/Vessel.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/framework/core/MyUtil.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/goods/Goods.h"
#include "game/play/goods/HitSth.h"
#include "game/play/vessels/MyGroundLine.h"

namespace tt {
namespace {
eng::ComponentRegistration<Vessel> registration("Vessel");
}  // namespace

eng::Collider2D* Vessel::this_Coll() {
    // The flag records the lookup, so an object without a collider is searched only once; a
    // collider added later is not noticed.
    if (!collLookedUp_) {
        _this_Coll = gameObject()->getComponent<eng::Collider2D>();
        collLookedUp_ = true;
    }
    return _this_Coll.get();
}

DropTargetInfo Vessel::TargetInfo() const {
    return {Mytitle,    maxCount,    pointCount,  putInEase, ObjInVessel,
            limitWidth, limitHeight, onlyInclude, zBaseType, getXType};
}

void Vessel::GoodsRebuiltInVessel(const eng::Handle<Goods>& item) {
    onGoodsRebuildInVessel.invoke(item);
}

void Vessel::InVessel(Goods* inGoods) {
    if (!inGoods) return;
    // This goes through the virtual two-argument form, so a subclass that overrides only that one,
    // as Trash does, gets these items too.
    InVessel(inGoods, inGoods->transform()->position());
}

void Vessel::InVessel(Goods* inGoods, eng::Vector3 dropPos) {
    if (!inGoods) {
        eng::Log::error("Vessel '" + gameObject()->name() + "': asked to take no item");
        return;
    }
    eng::Handle<Vessel> self(this);
    eng::Handle<Goods> item(inGoods);
    if (eng::Collider2D* coll = this_Coll()) inGoods->wasInVessels.emplace_back(coll);
    eng::Transform* ejected = PutInSth(inGoods);
    eng::Handle<eng::Transform> ejectedHandle(ejected);
    if (ejected) {
        HandleEjected(ejected);
        if (!self) return;
        onVesselFull.invoke(ejectedHandle);
    }
    if (!self || !item) return;
    // A target of capacity 0 pushes the incoming item straight out again; it never rests here, so
    // it is not placed on the outline (its policy has already moved it on).
    if (ejectedHandle && ejectedHandle.get() == item->transform()) return;
    HowDoInVessel(item.get(), dropPos);
    if (!self || !item) return;
    onChildAddedTween.invoke(item);
}

eng::Transform* Vessel::PutInSth(Goods* inGoods) {
    ++itemCount;
    inGoods->transform()->setParent(transform());
    eng::Transform* ejected = nullptr;
    if (maxCount != -1 && itemCount > maxCount) {
        eng::Transform* self = transform();
        // The items are taken to be the last itemCount children, oldest first. With maxCount 3,
        // one fixed child and a fourth item just parented, childCount is 5 and itemCount 4, so
        // index 1 is the oldest item. With maxCount 0 the index is that of the incoming item
        // itself.
        const int index = self->childCount() - itemCount;
        Goods* oldest = nullptr;
        if (index >= 0 && index < self->childCount())
            oldest = self->child(index)->gameObject()->getComponent<Goods>();
        if (!oldest) {
            // The count is out of step with the children (scene data): push out the first item in
            // child order, the oldest one, rather than a non-item child.
            eng::Log::error("Vessel '" + gameObject()->name() + "': child " + std::to_string(index) +
                            " is not an item (itemCount " + std::to_string(itemCount) +
                            "); the first item is pushed out");
            for (int i = 0; i < self->childCount() && !oldest; ++i)
                oldest = self->child(i)->gameObject()->getComponent<Goods>();
        }
        if (oldest) {
            ejected = oldest->transform();
            GetOutVessel(oldest);
        }
    }
    if (ejected == inGoods->transform()) return ejected;  // never entered
    // Set after the ejection and before both events, so listeners find the item owned and the
    // count settled.
    inGoods->parentVessel = this;
    inGoods->onInVessel.invoke(eng::Handle<Vessel>(this));
    onChildAdded.invoke(eng::Handle<Goods>(inGoods));
    return ejected;
}

void Vessel::HandleEjected(eng::Transform* ejected) {
    Goods* goods = ejected->gameObject()->getComponent<Goods>();
    switch (howDoWenSetFull) {
        case SetFull::noMove:
            break;
        case SetFull::useGroundLine:
            MyGroundLine::Instance()->DropDown(ejected, ejected->position());
            break;
        case SetFull::useEndPos: {
            MyUtil::SetZ(ejected, endPos.y);
            const float y = ejected->position().y;
            if (endPos.y < y) {
                // The time grows with the square root of the drop, as in free fall: 1 unit takes
                // 0.5 s, 4 units take 1 s.
                const float duration = std::sqrt(y - endPos.y) * 0.5f;
                eng::Tween moveX = eng::Tweens::moveX(ejected, endPos.x, 0.3f);
                eng::Tween moveY =
                    eng::Tweens::moveY(ejected, endPos.y, duration).setEase(eng::Ease::OutBounce);
                if (goods) {
                    goods->moveX_Tween = moveX;
                    goods->moveY_Tween = moveY;
                    goods->FallDown(Goods::kFallDownShare * duration);
                }
            } else {
                eng::Tween move = eng::Tweens::move(ejected, {endPos.x, endPos.y, endPos.y}, 0.2f);
                if (goods) goods->move_Tween = move;
            }
            break;
        }
        case SetFull::toOtherBox:
            if (goods) goods->HitVessel();
            break;
        case SetFull::endPosOtherBox:
            if (goods) goods->HitVessel(eng::Vector2(endPos.x, endPos.y));
            break;
    }
}

void Vessel::HowDoInVessel(Goods* inGoods, eng::Vector3 dropPos) {
    eng::Vector3 endLocalPos;
    HitSth::Instance()->_HitRock(inGoods->this_Coll(), dropPos, this, endLocalPos);
}

eng::Vector3 Vessel::InVesselEndPos(Goods* inGoods, eng::Vector3 dropPos) {
    eng::Vector3 endLocalPos{0.0f};
    if (!inGoods) return endLocalPos;
    // With the ease Unset, _HitRock works out the resting point without motion. TargetInfo hands
    // out putInEase, so the real value must be put back afterwards.
    const eng::Ease kept = putInEase;
    putInEase = eng::Ease::Unset;
    HitSth::Instance()->_HitRock(inGoods->this_Coll(), dropPos, this, endLocalPos);
    putInEase = kept;
    return endLocalPos;
}

void Vessel::GetOutVessel(Goods* outGoods) {
    if (!outGoods) return;
    eng::Handle<Goods> item(outGoods);
    // Raised while the item is still a child and parentVessel is unchanged; a listener may destroy
    // the item, hence the test that follows.
    outGoods->onOutVessel.invoke(eng::Handle<Vessel>(this));
    if (!item) return;
    outGoods->transform()->setParent(MyGlobal::Instance()->ActiveScene_Tf());
    outGoods->SetThisSortingOrder(0);
    outGoods->parentVessel = nullptr;
    outGoods->OutVesselAnim();
    // One is taken off without checking that the item was counted here, so pass only goods this
    // vessel holds.
    itemCount = std::max(itemCount - 1, 0);
    onChildRemoved.invoke(item);
}

void Vessel::SetVesselCanUse(bool canUse) {
    if (eng::Collider2D* coll = this_Coll()) coll->setEnabled(canUse);
}

void Vessel::HitSth_Drag() {
    leftTime = kHoverSeconds;
    if (counting) return;
    counting = true;
    InHitSth_Drag();
    // The opening hook may have disabled this object, in which case onDisable has already ended
    // the hover; a countdown started now would run the closing hook twice.
    if (counting) hoverTask_ = startTask(HoverCountdown());
}

eng::Task Vessel::HoverCountdown() {
    for (;;) {
        leftTime -= eng::Engine::current().time().deltaTime();
        if (leftTime <= 0) break;
        co_await eng::nextFrame();
    }
    // Cleared before the hook, so a hook that disables the object does not make onDisable run it
    // again.
    counting = false;
    RemoveHitSth_Drag();
}

void Vessel::onDisable() {
    // The countdown task dies with a deactivated object; end the hover here so that it is neither
    // stuck on nor left without its closing hook.
    if (!counting) return;
    stopTask(hoverTask_);
    counting = false;
    RemoveHitSth_Drag();
}

}  // namespace tt
