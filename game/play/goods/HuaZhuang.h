#pragma once
// The make-up tool: a toy that sparkles and plays its drag sound while it is carried, and every
// 0.2 s looks for a character's head near its tip. A head found at two looks in a row is made up:
// a sound, a puff of make-up smoke, the make-up face for one play of it; the finger lets go of the
// tool and the character takes it into its nearer hand. Let go by the child, it lands as a toy.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "game/framework/audio/PlayingSound.h"
#include "game/framework/core/SoundType.h"
#include "game/play/goods/Toys.h"

namespace tt {

class HuaZhuang : public Toys {
public:
    static constexpr float kSampleSeconds = 0.2f;
    static constexpr float kReach = 1.0f;
    static constexpr const char* kTaskName = "HitTou";
    static constexpr const char* kTipName = "huaZhuangPoint";

    // The first look of the current step found a head.
    bool canAddWater = false;
    // The sparkle: the object of the first particle system below the tool, shown while held.
    eng::Handle<eng::GameObject> effect;
    SoundType dragPlaySound = SoundType::none;
    eng::Handle<eng::Transform> huaZhuangPoint;
    PlayingSound sourceItem;
    // Set on a touch; cleared once the tool has made a character up, so its release drops nothing.
    bool isHitAllVessel = false;

    void start() override;
    void ToHitAllVessel() override;
    // The head in reach of the tip now, or none.
    eng::Handle<eng::Behaviour> HitTouOnDrag();

    static void reflect(eng::FieldTable<HuaZhuang>& t) {
        reflectGoods(t);
        t.field("DragRotateZ", &Toys::DragRotateZ).field("dragPlaySound", &HuaZhuang::dragPlaySound);
    }

private:
    void OnToolDown();
    void OnToolUp();
    eng::Task HitTou();
    // The made-up character takes the tool; with no hand to take it the tool lands as a toy.
    void HandOver(const eng::Handle<eng::Behaviour>& head);
    eng::SubscriptionBag makeUpSubscriptions_;
};

}  // namespace tt
