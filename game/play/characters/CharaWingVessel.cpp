/*
 * Wears a pair of wings on a back slot, whether released over it through HitWing or found below it
 * by PutOnAuthored. Both paths meet in InWing, which asks PutInSth for the displaced pair, drops
 * that pair, then parents and announces the new one. Listeners and vessel calls may end the slot
 * or an item, so handles are tested again before either is used further.
 */
#include "game/play/characters/CharaWingVessel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"
#include "game/framework/core/CoroutineUtils.h"
#include "game/framework/core/DelayToInvoke.h"
#include "game/framework/core/MyUtil.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/characters/CharaSlotSearch.h"
#include "game/play/goods/Goods.h"
#include "game/play/goods/HitSth.h"

namespace tt {
namespace {
eng::ComponentRegistration<CharaWingVessel> registration("CharaWingVessel");
}  // namespace

bool CharaWingVessel::CanInVessel(Goods* inGoods) {
    if (!inGoods || !canHitVessel || !gameObject()->activeInHierarchy()) return false;
    const eng::BoxCollider* coll = inGoods->this_Coll();
    return HitSth::IsLive(coll) && MyUtil::Contains_IgnoreZ(coll->bounds(), transform()->position());
}

void CharaWingVessel::InWing(Goods* inGoods) {
    if (!inGoods) return;
    const eng::Handle<CharaWingVessel> self(this);
    const eng::Handle<Goods> item(inGoods);
    eng::Transform* displaced = PutInSth(inGoods);
    if (!self || !item) return;
    if (displaced && displaced != inGoods->transform()) {
        if (Goods* old = displaced->gameObject()->getComponent<Goods>()) {
            const eng::Handle<Goods> oldHandle(old);
            displaced->setParent(MyGlobal::Instance()->ActiveScene_Tf());
            old->SetThisSortingOrder(0);
            // The old pair has already left the slot's hierarchy when listeners hear of it; its
            // parentVessel is cleared only afterwards.
            onChildRemoved.invoke(oldHandle);
            if (!self || !item) return;
            if (oldHandle) {
                old->parentVessel = nullptr;
                const float x = displaced->position().x;
                eng::Transform* owner = transform()->parent();
                const float y = (owner ? owner : transform())->position().y + kDropRise;
                // An old pair at x 2 is dropped at 1.5, one at -2 goes to -1.5, and one at exactly
                // 0 goes to 0.5.
                HitSth::Instance()->LastTfReInVessel(displaced, {x > 0 ? x - kDropSide : x + kDropSide, y});
            }
        }
    }
    if (!self || !item) return;
    inGoods->transform()->setParent(transform());
    inGoods->SetThisSortingOrder(kWornOrder);
    inGoods->parentVessel = this;
    onChildAdded.invoke(item);
    if (item) Anchor(inGoods);
}

void CharaWingVessel::HowDoInVessel(Goods* inGoods, eng::Vector3 /*dropPos*/) {
    if (inGoods) Anchor(inGoods);
}

void CharaWingVessel::Anchor(Goods* wings) {
    eng::Transform* tf = wings->transform();
    eng::Transform* point = tf->find(kPointName);
    if (!point) eng::Log::error("子物体需要有Point点");
    // Moving by the negated Point position lays Point on the slot's origin: for unscaled,
    // unrotated wings with Point at (0.3, 1, 0) the target is (-0.3, -1, 0). Without a Point the
    // wings' own origin goes there.
    const eng::Vector3 target = point ? eng::Vector3(0.0f) - point->localPosition() : eng::Vector3(0.0f);
    wings->move_Tween.kill();
    wings->move_Tween = eng::Tweens::moveLocal(tf, target, kPlaceSeconds);
}

void CharaWingVessel::start() {
    CharaVessel::start();
    CoroutineUtils::StartCoroutine_z(
        DelayToInvoke::DelayToInvokeDoEndFrame(this, [this] { PutOnAuthored(); }));
}

void CharaWingVessel::PutOnAuthored() {
    // Any earlier count is cleared first, since the authored wings go through InWing like new
    // arrivals.
    itemCount = 0;
    PutOnItemsBelow();
}

void CharaWingVessel::Reset() {
    howDoWenSetFull = SetFull::useGroundLine;
    onlyInclude = true;
    Mytitle = _MyTitleEnum::characters_Wing;
    maxCount = 1;
}

bool CharaWingVessel::HitWing(eng::Collider* coll) {
    if (!HitSth::IsLive(coll)) return false;
    Goods* item = coll->gameObject()->getComponent<Goods>();
    if (!item || !item->canHitCharacter) return false;
    const eng::Bounds bounds = coll->bounds();
    for (const auto& handle : CharaSlotSearch::SortedByZ(_MyTitleEnum::characters_Wing)) {
        auto* slot = dynamic_cast<CharaWingVessel*>(handle.get());
        if (!slot || !slot->isActiveAndEnabled() || !slot->canHitVessel) continue;
        // A slot below the released object is passed over, or the item would become a child of its
        // own descendant.
        if (slot->transform()->isChildOf(coll->transform())) continue;
        if (!MyUtil::Contains_IgnoreZ(bounds, slot->HitPointTf()->position())) continue;
        slot->InWing(item);
        return true;
    }
    return false;
}

}  // namespace tt
