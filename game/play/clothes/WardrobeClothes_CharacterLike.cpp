/*
 * A holder that shows its outfit part by part through the painter, where WardrobeClothes swaps one
 * sprite. awake binds the painter and the hit point, start draws the scene's outfit, and a touch
 * hands it out through ClothesSwap::HandOut.
 */
#include "game/play/clothes/WardrobeClothes_CharacterLike.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/play/clothes/ClothesSwap.h"
#include "game/play/clothes/SetClothesDrawer.h"
#include "game/play/clothes/UndressedClothes.h"

namespace tt {
namespace {
eng::ComponentRegistration<WardrobeClothes_CharacterLike> registration("WardrobeClothes_CharacterLike");
}  // namespace

void WardrobeClothes_CharacterLike::awake() {
    setclothes = gameObject()->getComponent<SetClothes>();
    if (SetClothes* slot = setclothes.get()) {
        slot->forHitPoint = transform()->find("Body/HitBodyPoint");
        SetClothesDrawer::BindPainter(*slot);
    } else {
        eng::Log::error("WardrobeClothes_CharacterLike '" + gameObject()->name() +
                        "': no SetClothes; it hands out nothing");
    }
    // Subscribed even without a slot: HandOut then returns null, but still makes the holder let go
    // of the finger.
    subscriptions_ += MyOnTouchDown.subscribe([this] { TouchDown(); });
}

void WardrobeClothes_CharacterLike::start() {
    TouchItem::start();
    // Drawn once everything has woken (the layout reads the sprites the scene globals load).
    if (SetClothes* slot = setclothes.get()) slot->ChangeClothes(slot->clothesName);
}

void WardrobeClothes_CharacterLike::TouchDown() {
    SetClothes* slot = setclothes.get();
    // Noted before HandOut undresses the slot, so it tells whether an outfit was named at the
    // moment of the touch, drawable or not.
    haveClothes = slot && !slot->clothesName.empty();
    if (UndressedClothes* out = ClothesSwap::HandOut(*this, slot)) {
        undressClothes = out;
        if (onChangeClose) onChangeClose("");
    }
}

void WardrobeClothes_CharacterLike::Reset() {
    if (eng::BoxCollider* coll = this_Coll()) {
        const eng::Vector3 size = coll->size();
        // Width and height are kept and only the depth is replaced.
        coll->setSize({size.x, size.y, kColliderDepth});
    }
}

}  // namespace tt
