#pragma once
// The magic toy: a panel toy that, at each press, plays its sound (the previous one of the same
// clip cut off first) and its "dj1" action, then goes back to its idle "mo". It lands, is binned
// and is deleted on the panel's delete tool as any panel toy is.
#include "engine/anim/Armature.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/framework/audio/AudioSourceItem.h"
#include "game/framework/audio/PlayingSound.h"
#include "game/framework/core/SoundType.h"
#include "game/furniture/panel/goods/Toys_F.h"

namespace tt {

class Floor_Magic_ClickPlayAnim : public Toys_F {
public:
    SoundType soundType = SoundType::none;
    PlayingSound sourceItem;
    eng::Handle<eng::Armature> UAC;

    void start() override;

    static void reflect(eng::FieldTable<Floor_Magic_ClickPlayAnim>& t) {
        reflectGoods(t);
        t.field("DragRotateZ", &Toys::DragRotateZ)
            .field("onDel", &Toys_F::onDel)
            .field("soundType", &Floor_Magic_ClickPlayAnim::soundType);
    }

private:
    void OnPress();

    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
