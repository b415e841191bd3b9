/*
 * Matches an item or collider against body slots and gives it to the first one that accepts.
 * HitCharaVessel asks the owners for their slots, while the mouth and reach searches read the
 * shared registry. SortedByZ sorts the registry's own list, so a mouth search also changes the
 * order that later readers see. The hand, head and wing calls go straight on to the classes of
 * those slots, and the head class in turn uses SortedByZ from here.
 */
#include "game/play/characters/CharaSlotSearch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"
#include "game/framework/core/Binding.h"
#include "game/framework/core/MyUtil.h"
#include "game/framework/shell/DontDestory.h"
#include "game/play/characters/CharaMouthVessel.h"
#include "game/play/characters/CharaTouVessel.h"
#include "game/play/characters/CharaVessel.h"
#include "game/play/characters/CharaWingVessel.h"
#include "game/play/characters/Character.h"
#include "game/play/characters/CharacterHand.h"
#include "game/play/characters/FoodTitle.h"
#include "game/play/characters/ICharaVesselPar.h"
#include "game/play/goods/Goods.h"
#include "game/play/goods/HitSth.h"

namespace tt {
namespace {
// Stateless: one search serves every engine.
Binding<ICharaSlotSearch> binding([]() -> ICharaSlotSearch* {
    static CharaSlotSearch search;
    return &search;
});
}  // namespace

// Three orders settle who gets the item: owners by world z, then the item's hitCharaTitles as
// listed, then the slots under one title. If hand is listed before head, an accepting hand of the
// front owner wins over that owner's head, and both win over an owner further back.
bool CharaSlotSearch::HitCharaVessel(Goods* inGoods) {
    if (!inGoods || !inGoods->canHitCharacter) return false;
    // This loop only logs, at the first such title; the search below still goes through the full
    // list.
    for (_MyTitleEnum title : inGoods->hitCharaTitles)
        if (title != _MyTitleEnum::characters_hand && title != _MyTitleEnum::characters_Tou &&
            title != _MyTitleEnum::characters_Wing && title != _MyTitleEnum::character_Mouth) {
            eng::Log::info("charaVesselTypes 含有除小人容器外其他容器");
            break;
        }
    std::vector<ICharaVesselPar*> owners = HitSth::FindAllTypes<ICharaVesselPar>();
    // A stable sort leaves owners at equal z in the order in which they were found.
    std::stable_sort(owners.begin(), owners.end(), [](ICharaVesselPar* a, ICharaVesselPar* b) {
        return a->This_Tran()->position().z < b->This_Tran()->position().z;
    });
    eng::Transform* itemTf = inGoods->transform();
    for (ICharaVesselPar* owner : owners) {
        eng::Transform* ownerTf = owner->This_Tran();
        if (ownerTf == itemTf || ownerTf->isChildOf(itemTf))
            continue;  // a carried owner is not offered itself
        const CharaVesselMap& slots = owner->ChildCharaVesselDic();
        for (_MyTitleEnum title : inGoods->hitCharaTitles) {
            auto it = slots.find(title);
            if (it == slots.end()) continue;
            for (const auto& handle : it->second) {
                CharaVessel* slot = handle.get();
                // PutInVessel relies on this test having just passed, and the return after it
                // keeps the item from going into a second slot.
                if (!slot || !slot->CanInVessel(inGoods)) continue;
                slot->PutInVessel(inGoods);
                return true;
            }
        }
    }
    return false;
}

std::vector<eng::Handle<CharaVessel>>& CharaSlotSearch::SortedByZ(_MyTitleEnum title) {
    auto& mouths = DontDestory::Instance()->AllCharaVesselDic[title];
    std::stable_sort(mouths.begin(), mouths.end(),
                     [](const eng::Handle<CharaVessel>& a, const eng::Handle<CharaVessel>& b) {
                         const CharaVessel* x = a.get();
                         const CharaVessel* y = b.get();
                         // A live slot comes before an empty handle, and two empty ones count as
                         // equal. That gives true for (live, empty) and false for (empty, live)
                         // and (empty, empty), the strict order the sort requires.
                         if (!x || !y) return x && !y;
                         return x->transform()->position().z < y->transform()->position().z;
                     });
    return mouths;
}

bool CharaSlotSearch::HitMouthOnDrag(eng::Collider* coll, eng::Handle<eng::Transform>& mouse_Tf) {
    // Cleared first, so each failing exit leaves the caller with an empty handle.
    mouse_Tf = nullptr;
    if (!HitSth::IsLive(coll)) return false;
    const FoodTitle* kind = coll->gameObject()->getComponent<FoodTitle>();
    if (!kind) {
        eng::Log::error("HitSth: '" + coll->gameObject()->name() + "' has no FoodTitle; no mouth drinks it");
        return false;
    }
    const eng::Bounds bounds = coll->bounds();
    for (const auto& handle : SortedMouths()) {
        CharaVessel* slot = handle.get();
        if (!slot) continue;  // a destroyed character's mouth stays listed
        if (!slot->isActiveAndEnabled() || !slot->canHitVessel) continue;
        const eng::Transform* point = slot->HitPointTf();
        if (!point || !MyUtil::Contains_IgnoreZ(bounds, point->position())) continue;
        auto* mouth = dynamic_cast<CharaMouthVessel*>(slot);
        // A slot registered as a mouth that is not a CharaMouthVessel counts as refusing.
        if (mouth ? mouth->Refuses(kind->foodType) : true) continue;
        mouse_Tf = slot->transform();
        return true;
    }
    return false;
}

bool CharaSlotSearch::HitCharaVesselInReach(Goods* dragGoods, _MyTitleEnum hitTitle) {
    if (!dragGoods || !dragGoods->canHitCharacter) return false;
    const eng::BoxCollider* coll = dragGoods->this_Coll();
    if (!HitSth::IsLive(coll)) return false;
    // A title without an entry in the reach table has no distance to test against, so the item is
    // not taken.
    auto reach = HitSth::hitCharaVesselDis.find(hitTitle);
    if (reach == HitSth::hitCharaVesselDis.end()) return false;
    const eng::Vector3 centre = coll->bounds().center;
    // The list is read in its present order without sorting, and the first slot inside the reach
    // takes the item even if a later one is closer. A slot exactly at the limit counts as outside.
    for (const auto& handle : DontDestory::Instance()->AllCharaVesselDic[hitTitle]) {
        CharaVessel* slot = handle.get();
        if (!slot || !slot->canHitVessel) continue;
        const eng::Transform* point = slot->HitPointTf();
        if (!point) continue;
        const eng::Vector3 p = point->position();
        if (std::hypot(p.x - centre.x, p.y - centre.y) >= reach->second) continue;
        slot->InVessel(dragGoods);
        return true;
    }
    return false;
}

bool CharaSlotSearch::HitMouth(eng::Collider* food, CallBack<IDropTarget*> eatFood, CallBack<> initCall) {
    if (!HitSth::IsLive(food)) return false;
    // This may be null; CanEatFood turns null away, so the code after that test can use item
    // freely.
    auto* item = food->gameObject()->getComponent<Goods>();
    const eng::Bounds bounds = food->bounds();
    for (const auto& handle : SortedMouths()) {
        auto* mouth = dynamic_cast<CharaMouthVessel*>(handle.get());
        if (!mouth || !mouth->canHitVessel) continue;
        if (!MyUtil::Contains_IgnoreZ(bounds, mouth->HitPointTf()->position()) || !mouth->CanEatFood(item))
            continue;
        eng::Transform* tf = food->transform();
        food->setEnabled(false);
        // The listeners and eatFood may destroy the food. It has been eaten by then, so the answer
        // is still true, but no shrinking starts and initCall is not run.
        const eng::Handle<Goods> eaten(item);
        item->move_Tween.kill();
        item->move_Tween =
            eng::Tweens::move(tf, mouth->transform()->position(), CharaMouthVessel::kEatSeconds);
        mouth->onEatFood.invoke(eng::Handle<Goods>(item));
        if (eatFood) eatFood(mouth);
        if (!eaten) return true;
        item->scaleTween.kill();
        // initCall is moved into the tween so that it outlives this call. The return right after
        // it means the moved-from value is not used by another turn of the loop.
        item->scaleTween = eng::Tweens::scale(tf, 0.0f, CharaMouthVessel::kEatSeconds)
                               .onComplete([initCall = std::move(initCall)] {
                                   if (initCall) initCall();
                               });
        return true;
    }
    return false;
}

bool CharaSlotSearch::HitHandOnDrag(eng::Collider* coll, eng::Handle<eng::Transform>& hand_Tf) {
    // The handle alone carries the answer: an empty one means no hand.
    hand_Tf = CharacterHand::Hover(coll);
    return static_cast<bool>(hand_Tf);
}

void CharaSlotSearch::HitHand(eng::Transform* target_Tf, eng::GameObject* stuff) {
    CharacterHand::HandOver(target_Tf, stuff);
}

bool CharaSlotSearch::HitTou(eng::Collider* coll) {
    return CharaTouVessel::HitTou(coll);
}

bool CharaSlotSearch::HitWing(eng::Collider* coll) {
    return CharaWingVessel::HitWing(coll);
}

}  // namespace tt
