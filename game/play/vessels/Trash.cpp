/*
 * A bin that opens its lid while an item hovers over it and swallows the item dropped in. InVessel
 * pulls the item to the bin's first child, shrinks it to nothing, then closes the lid and raises
 * the item's OnInTrash. Every lid movement goes through MoveLid, which replaces the previous lid
 * tween.
 */
#include "game/play/vessels/Trash.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/framework/audio/AudioManager.h"
#include "game/play/goods/Goods.h"

namespace tt {
namespace {
eng::ComponentRegistration<Trash> registration("Trash");
}  // namespace

eng::Transform* Trash::Lid() const {
    return transform()->find(kLidName);
}

void Trash::MoveLid(float y, float delay) {
    eng::Transform* lid = Lid();
    if (!lid) return;
    lidTween.kill();
    lidTween = eng::Tweens::moveLocalY(lid, y, 0.2f).setDelay(delay);
}

void Trash::InHitSth_Drag() {
    eng::Transform* lid = Lid();
    // A fully open lid is left alone, so repeated hover calls do not restart the tween.
    if (lid && lid->localPosition().y != kLidOpenY) MoveLid(kLidOpenY, 0);
}

void Trash::RemoveHitSth_Drag() {
    eng::Transform* lid = Lid();
    if (lid && lid->localPosition().y == kLidOpenY) MoveLid(0, 0);
}

void Trash::InVessel(Goods* inGoods, eng::Vector3 /*dropPos*/) {
    if (!inGoods) return;
    AudioManager::Instance()->PlaySound(SoundType::PutInTrash);
    if (eng::Collider2D* coll = this_Coll()) inGoods->wasInVessels.emplace_back(coll);
    eng::Transform* tf = inGoods->transform();
    if (transform()->childCount() > 0) {
        const eng::Vector3 mouth = transform()->child(0)->position();
        inGoods->moveY_Tween.kill();
        inGoods->moveX_Tween.kill();
        inGoods->moveY_Tween = eng::Tweens::moveY(tf, mouth.y, 0.5f);
        inGoods->moveX_Tween = eng::Tweens::moveX(tf, mouth.x, 0.3f);
    } else {
        eng::Log::error("Trash '" + gameObject()->name() + "': no child 0 to swallow items at");
    }
    // Without its collider the item cannot be touched again while it is being swallowed.
    if (eng::Collider* coll = inGoods->this_Coll()) coll->setEnabled(false);
    eng::Handle<Goods> item(inGoods);
    eng::Handle<Trash> self(this);
    inGoods->scaleTween.kill();
    // The shrink starts at 0.3 s, just as the sideways move ends, and finishes at 0.8 s, after the
    // vertical move ended at 0.5 s. Handles are captured because item or bin may be gone by then.
    inGoods->scaleTween = eng::Tweens::scale(tf, 0.0f, 0.5f).setDelay(0.3f).onComplete([item, self] {
        if (!item) return;
        item->moveY_Tween.kill();
        item->moveX_Tween.kill();
        // Another item still held over the bin keeps the lid open; the end of that hover closes it.
        if (self && !self->counting) self->MoveLid(0, 0.5f);
        item->OnInTrash.raise();
    });
}

}  // namespace tt
