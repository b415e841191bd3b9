/*
 * Runs one piece of floor clothes through its pooled life: it is named and given a sprite, lifted
 * by a touch, and on release either dresses a wearer or lands as goods. MouseDown starts the lift
 * and turn, and MouseUp scales it back before it looks for a wearer. Only the dressing path
 * returns the object to the pool here. Enabling clears its container links and disabling restores
 * its scale, so one use does not leak into the next.
 */
#include "game/play/clothes/UndressedClothes.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/framework/core/MyConst.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/characters/SetClothes.h"
#include "game/play/clothes/ClothesSwap.h"
#include "game/play/goods/HitSth.h"
#include "game/play/input/DragMoveCam.h"

namespace tt {
namespace {
eng::ComponentRegistration<UndressedClothes> registration("UndressedClothes");
}  // namespace

void UndressedClothes::SetClothes(const std::string& name) {
    // Stored before the sprite is looked up, so the outfit keeps its name even when nothing can be
    // shown for it.
    clothesName = name;
    eng::SpriteRenderer* renderer = gameObject()->getComponentInChildren<eng::SpriteRenderer>(true);
    if (!renderer) {
        eng::Log::error("UndressedClothes '" + gameObject()->name() + "': no sprite renderer to show '" +
                        name + "'");
        return;
    }
    // An empty name leaves the renderer's present sprite as it is.
    if (name.empty()) return;
    const auto& sprites = MyGlobal::Instance()->allClothes_Spr[name];
    const auto sprite = sprites.find(name + "_hold");
    if (sprite == sprites.end()) {
        eng::Log::error("UndressedClothes: \"yifu\" has no sprite '" + name + "_hold'");
        return;
    }
    renderer->setSprite(sprite->second);
}

// Inside this class the plain name SetClothes means the method, so the slot type is written
// tt::SetClothes.
tt::SetClothes* UndressedClothes::FindWearer() const {
    const eng::BoxCollider* coll = clothesColl.get();
    if (!coll) return nullptr;
    const eng::Vector3 centre = coll->bounds().center;
    std::vector<tt::SetClothes*> wearers = HitSth::FindAllTypes<tt::SetClothes>();
    // Smallest z comes first, so of several wearers within reach the front one is returned; the
    // stable sort keeps the engine's order for equal z.
    std::stable_sort(wearers.begin(), wearers.end(), [](tt::SetClothes* a, tt::SetClothes* b) {
        return a->transform()->position().z < b->transform()->position().z;
    });
    const float reach = HitSth::hitCharaVesselDis.at(_MyTitleEnum::characters_body);
    for (tt::SetClothes* w : wearers) {
        // The name test keeps floor clothes off an object named like their outfit.
        if (w->gameObject()->name() == clothesName) continue;
        const eng::Transform* point = w->forHitPoint.get();
        if (!point) continue;  // not a wearer
        const eng::Vector3 p = point->position();
        const float dx = p.x - centre.x, dy = p.y - centre.y;
        // Compares squares, with depth ignored and the rim included: if reach were 5, an offset of
        // (3, 4) gives 25 <= 25 and counts as a hit.
        if (dx * dx + dy * dy <= reach * reach) return w;
    }
    return nullptr;
}

void UndressedClothes::awake() {
    Goods::awake();
    clothesColl = this_Coll();
    // The resting scale that MouseDown multiplies and that MouseUp and onDisable return to; read
    // later, it could catch a lifted scale.
    startScale = transform()->localScale();
}

void UndressedClothes::start() {
    Goods::start();
    // Shows a name set through the reflected field; for clothes already named by TakeFloorClothes
    // it repeats the same name.
    SetClothes(clothesName);
}

void UndressedClothes::onEnable() {
    Goods::onEnable();
    // Handed out again by the pool: the containers of its last use are no longer its own.
    wasInVessels.clear();
    parentVessel = nullptr;
}

void UndressedClothes::onDisable() {
    Goods::onDisable();
    // Disabling can cut a lift short, and without this the object would come back from the pool at
    // a half-grown scale.
    transform()->setLocalScale(startScale);
    KillTweens();
}

void UndressedClothes::OnTouchDrag() {
    HitSth::Instance()->_HitHand_OnDrag(clothesColl.get(), target_Tf);
}

void UndressedClothes::MouseDown() {
    // Tweens left from an earlier landing would pull against the lift and the turn started below.
    KillTweens();
    eng::Transform* tf = transform();
    tf->setParent(MyGlobal::Instance()->ActiveScene_Tf());
    scaleTween = eng::Tweens::scale(tf, startScale * MyConst::dragScale, kLiftSeconds);
    rotateTween = eng::Tweens::rotate(tf, {0, 0, 0}, kTurnSeconds);
    SetThisSortingOrder(MyConst::DragAddSorting);
}

void UndressedClothes::MouseUp() {
    SetThisSortingOrder(0);
    // A release within kLiftSeconds finds the lift still running, and two tweens would then drive
    // the same scale.
    scaleTween.kill();
    scaleTween = eng::Tweens::scale(transform(), startScale, kLiftSeconds);
    eng::Handle<UndressedClothes> self(this);
    // An outfit that cannot be drawn dresses nobody and lands as goods.
    tt::SetClothes* wearer = ClothesSwap::Drawable(clothesName) ? FindWearer() : nullptr;
    if (wearer) {
        ClothesSwap::Dress(*wearer, clothesName);
        if (!self) return;
        transform()->setPosition(ClothesSwap::kParkedAt);
        GameObjectPool::Instance()->MyDestory(gameObject());
        return;
    }
    // True means the release has been dealt with; otherwise HitVessel lands it, provided the
    // object still exists.
    if (HitSth::Instance()->HitCharaVessel(this)) return;
    if (self) HitVessel();
}

void UndressedClothes::Reset() {
    // The base runs first, so the values set below win over its defaults.
    Goods::Reset();
    canMove = true;
    if (DragMoveCam* edge = gameObject()->getComponent<DragMoveCam>()) edge->canMove = true;
    hitTitles = {_MyTitleEnum::ground, _MyTitleEnum::groundVessel, _MyTitleEnum::rock, _MyTitleEnum::chair,
                 _MyTitleEnum::shelf};
    canInTrash = false;
    canRebuild = false;
}

}  // namespace tt
