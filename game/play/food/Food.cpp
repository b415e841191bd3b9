/*
 * Carries food from pick-up to release, where the outcomes are tried in a fixed order: body slots,
 * recipe partner, vessel. The recipes are the global ones that include this food's own kind,
 * gathered once in start(). That method also records the colour that RebuildReset() gives back.
 */
#include "game/play/food/Food.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/characters/FoodTitle.h"
#include "game/play/food/FoodHandling.h"
#include "game/play/goods/HitSth.h"

namespace tt {
namespace {
eng::ComponentRegistration<Food> registration("Food");
}  // namespace

void Food::start() {
    Goods::start();
    if (const auto* renderer = gameObject()->getComponentInChildren<eng::SpriteRenderer>(true))
        startColor = renderer->color();
    BuildRecipes();
}

// Each recipe containing this kind is turned into partner entries, skipping one occurrence of the
// kind itself. For kind A, {A, B} -> C stores B -> C, while {A, A} -> D stores A -> D, because
// only the first A is skipped. A later recipe with the same partner overwrites the earlier entry.
// Without a FoodTitle no entries are added.
void Food::BuildRecipes() {
    const FoodTitle* title = gameObject()->getComponent<FoodTitle>();
    if (!title) return;
    const FoodEnum kind = title->foodType;
    for (const auto& [parts, result] : MyGlobal::Instance()->compoundTarget) {
        if (std::find(parts.begin(), parts.end(), kind) == parts.end()) continue;
        bool ownSkipped = false;
        for (FoodEnum part : parts) {
            if (part == kind && !ownSkipped) {
                ownSkipped = true;
                continue;
            }
            compoundTarget[part] = result;
        }
    }
}

void Food::MouseDown() {
    FoodHandling::PickUp(*this);
}

void Food::OnTouchDrag() {
    HitSth* hit = HitSth::Instance();
    hit->_HitHand_OnDrag(this_Coll(), hand_Tf);
    if (!hand_Tf && canInTrash) hit->_HitVessel_OnDrag(this_Coll(), _MyTitleEnum::trash);
}

void Food::MouseUp() {
    canMove = false;
    FoodHandling::SetEdgeScroll(*this, false);
    KillTweens();
    eng::Transform* tf = transform();
    scaleTween = eng::Tweens::scale(tf, 1.0f, 0.1f);
    rotateTween = eng::Tweens::rotate(tf, {0, 0, 0}, 0.2f);
    SetThisSortingOrder(0);
    const eng::Handle<Food> self(this);
    // Each step may destroy the food, so the handle is tested before the next one touches it.
    if (HitSth::Instance()->HitCharaVessel(this) || !self) return;
    if (ComplateFood() || !self) return;
    HitVessel();
}

bool Food::ComplateFood() {
    return HitSth::Instance()->_CompoundFood(this_Coll(), compoundTarget, MyGlobal::Instance()->Smoke_Food());
}

void Food::RebuildReset() {
    onFoodRebuild.invoke(eng::Handle<Food>(this));
    // Runtime and persistent listeners are both dropped after the call, so a second return home
    // does not notify them again.
    onFoodRebuild.removeAllListeners();
    onFoodRebuild.persistent().clear();
    eng::Transform* tf = transform();
    tf->setParent(startParent.get(), false);
    tf->setLocalPosition(startPos);
    // Undoes both the carried size and the shrink to 0 that a combination leaves behind.
    tf->setLocalScale(eng::Vector3(1.0f));
    SetThisSortingOrder(startSortingOrder);
    if (auto* renderer = gameObject()->getComponentInChildren<eng::SpriteRenderer>(true))
        renderer->setColor(startColor);
}

void Food::RebuildAndInVessel() {
    const eng::Handle<Food> self(this);
    RebuildReset();
    if (self) Goods::RebuildAndInVessel();
}

void Food::Reset() {
    Goods::Reset();
    hitTitles = {_MyTitleEnum::ground, _MyTitleEnum::groundVessel, _MyTitleEnum::rock,
                 _MyTitleEnum::chair,  _MyTitleEnum::shelf,        _MyTitleEnum::food};
    hitCharaTitles.insert(hitCharaTitles.begin(), _MyTitleEnum::character_Mouth);
    canHitCharacter = true;
    canRebuild = true;
    canInTrash = true;
}

}  // namespace tt
