#pragma once
// A panel toy that plays when tapped: a tap starts its looped sound and its armature animation,
// the next tap stops both (the armature rests on frame 1 of the animation). Its loop stops while
// the toy is switched off (its floor left, the character holding it hidden) and when it is
// deleted, and starts again when the toy comes back while it still plays.
#include <string>

#include "engine/anim/Armature.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/framework/audio/PlayingSound.h"
#include "game/framework/core/SoundType.h"
#include "game/furniture/panel/goods/Toys_F.h"

namespace tt {

class AnimToys_F final : public Toys_F {
public:
    SoundType dragSound = SoundType::none;
    std::string animName;
    // The looped sound while the toy plays.
    PlayingSound sourceItem;
    // The first armature on the toy or below it, found at start.
    eng::Handle<eng::Armature> UAC;
    bool isPlay = false;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // The tap: playing stops, stopped plays.
    void Toggle();

    static void reflect(eng::FieldTable<AnimToys_F>& t) {
        reflectGoods(t);
        t.field("DragRotateZ", &Toys::DragRotateZ)
            .field("onDel", &AnimToys_F::onDel)
            .field("dragSound", &AnimToys_F::dragSound)
            .field("animName", &AnimToys_F::animName);
    }

private:
    void StartLoop();
    void StopLoop();

    eng::SubscriptionBag animSubscriptions_;
};

}  // namespace tt
