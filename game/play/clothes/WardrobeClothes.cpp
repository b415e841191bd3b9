/*
 * Binds a slot's handlers to a single hanger sprite and turns a touch into floor clothes. A touch
 * goes through ClothesSwap::HandOut, which passes the finger on and undresses the slot. The way
 * back is ClothesSwap::Dress, which changes the slot and so swaps the sprite. onChangeClose hears
 * the new outfit's name, or an empty string once the outfit is handed out.
 */
#include "game/play/clothes/WardrobeClothes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/clothes/ClothesSwap.h"
#include "game/play/clothes/UndressedClothes.h"

namespace tt {
namespace {
eng::ComponentRegistration<WardrobeClothes> registration("WardrobeClothes");
}  // namespace

void WardrobeClothes::awake() {
    setclothes = gameObject()->getComponent<SetClothes>();
    clothes_SR = gameObject()->getComponent<eng::SpriteRenderer>();
    SetClothes* slot = setclothes.get();
    if (!slot) {
        eng::Log::error("WardrobeClothes '" + gameObject()->name() +
                        "': no SetClothes; it hands out nothing");
        // Leaves before the touch is subscribed, so a hanger without a slot never reaches
        // TouchDown.
        return;
    }
    // UndressedClothes::FindWearer measures its reach to this point and skips a slot that has
    // none.
    slot->forHitPoint = transform()->find("Body/HitBodyPoint");
    const eng::Handle<WardrobeClothes> self(this);
    slot->undressClothes = [self] {
        if (WardrobeClothes* h = self.get())
            if (eng::SpriteRenderer* r = h->clothes_SR.get()) r->setSprite(nullptr);
    };
    slot->changeClothes = [self](const std::string& name) {
        WardrobeClothes* h = self.get();
        if (!h || name.empty()) return;
        const auto& sprites = MyGlobal::Instance()->allClothes_Spr[name];
        const auto sprite = sprites.find(name + "_jia");
        if (sprite == sprites.end())
            eng::Log::error("WardrobeClothes: \"yifu\" has no sprite '" + name + "_jia'");
        else if (eng::SpriteRenderer* r = h->clothes_SR.get())
            r->setSprite(sprite->second);
        // Called even when the "_jia" sprite is missing, because the slot was still asked to take
        // this outfit.
        if (h->onChangeClose) h->onChangeClose(name);
    };
    subscriptions_ += MyOnTouchDown.subscribe([this] { TouchDown(); });
}

void WardrobeClothes::start() {
    TouchItem::start();
    // The hanger shows what its scene gives it, drawn from the layout like every holder.
    if (SetClothes* slot = setclothes.get(); slot && !slot->clothesName.empty())
        slot->ChangeClothes(slot->clothesName);
}

void WardrobeClothes::TouchDown() {
    if (UndressedClothes* out = ClothesSwap::HandOut(*this, setclothes.get())) {
        // Reached only with clothes in hand; a failed hand-out leaves the last handle and sends no
        // notice.
        undressClothes = out;
        if (onChangeClose) onChangeClose("");
    }
}

void WardrobeClothes::Reset() {
    if (eng::BoxCollider* coll = this_Coll()) {
        // Only the depth changes: a box of 2 x 3 x 1 becomes 2 x 3 x 20.
        const eng::Vector3 size = coll->size();
        coll->setSize({size.x, size.y, kColliderDepth});
    }
}

}  // namespace tt
