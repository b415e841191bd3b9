/*
 * Carries a whole outfit from _StartDrag to _MouseUp and then returns itself to the pool. While it
 * is dragged, target_Tf is passed to the hand test; at release a wearer under the box comes first,
 * then target_Tf, then the other landings. What lands is a separate UndressedClothes object, never
 * this one.
 */
#include "game/play/clothes/DragedClothes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/characters/SetClothes.h"
#include "game/play/clothes/ClothesSwap.h"
#include "game/play/clothes/UndressedClothes.h"
#include "game/play/goods/HitSth.h"

namespace tt {
namespace {
eng::ComponentRegistration<DragedClothes> registration("DragedClothes");
}  // namespace

void DragedClothes::awake() {
    Goods::awake();
    clothesColl = this_Coll();
    floorClothes = MyGlobal::Instance()->floorClothes;
}

void DragedClothes::start() {
    Goods::start();
}

void DragedClothes::_StartDrag(const std::string& name) {
    clothesName = name;
    // The name is kept above even without a slot, since _MouseUp dresses and drops by clothesName
    // and not by what is drawn.
    if (SetClothes* own = gameObject()->getComponent<SetClothes>())
        own->ChangeClothes(name);
    else
        eng::Log::error("DragedClothes '" + gameObject()->name() + "': no SetClothes to draw '" + name + "'");
    canMove = true;
}

void DragedClothes::OnTouchDrag() {
    HitSth::Instance()->_HitHand_OnDrag(clothesColl.get(), target_Tf);
}

SetClothes* DragedClothes::FindWearer() const {
    const eng::BoxCollider* coll = clothesColl.get();
    if (!coll) return nullptr;
    const eng::Bounds box = coll->bounds();
    const SetClothes* own = gameObject()->getComponent<SetClothes>();
    for (SetClothes* w : HitSth::FindAllTypes<SetClothes>()) {
        // The name test also passes over other objects that share this one's name, not just its
        // own slot.
        if (w == own || w->gameObject()->name() == gameObject()->name()) continue;
        eng::Transform* body = w->transform()->find("Body");
        const eng::Collider* bodyColl = body ? body->gameObject()->getComponent<eng::Collider>() : nullptr;
        // bodyColl is null when there is no "Body" child or no collider on it, so this test must
        // stay ahead of the dereference below.
        if (!HitSth::IsLive(bodyColl)) continue;  // not a wearer
        if (bodyColl->bounds().intersects(box)) return w;
    }
    return nullptr;
}

void DragedClothes::_MouseUp() {
    if (!canMove) return;
    // Cleared at once, so a second call returns early and the object is not given back to the pool
    // twice.
    canMove = false;
    // The rack counts the press; this outfit only followed its finger.
    FingerID = -1;
    touchOn = false;
    eng::Handle<DragedClothes> self(this);
    SetClothes* wearer = ClothesSwap::Drawable(clothesName) ? FindWearer() : nullptr;
    if (wearer) {
        ClothesSwap::Dress(*wearer, clothesName);
    } else if (ClothesSwap::Drawable(clothesName)) {
        if (UndressedClothes* dropped = ClothesSwap::TakeFloorClothes(clothesName, transform()->position())) {
            HitSth* hit = HitSth::Instance();
            if (target_Tf) {
                hit->_HitHand(target_Tf.get(), dropped->gameObject());
            } else {
                // HitVessel is the last resort, run only when _HitTou returns false; the two
                // tweens just fill its parameters and are not kept.
                eng::Tween tween, moveX_Tween;
                if (!hit->_HitTou(dropped->gameObject()->getComponent<eng::Collider>(), tween, moveX_Tween))
                    dropped->HitVessel();
            }
        }
    } else {
        eng::Log::error("DragedClothes: outfit '" + clothesName + "' cannot be drawn; nothing is dropped");
    }
    // Dressing or landing may have removed this object; it is touched again only if the handle
    // still holds.
    if (!self) return;
    // Moved out of sight before it is released, in the same order as UndressedClothes::MouseUp.
    transform()->setPosition(ClothesSwap::kParkedAt);
    GameObjectPool::Instance()->MyDestory(gameObject());
}

}  // namespace tt
