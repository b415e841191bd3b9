#pragma once
// A fountain: a tap on the object's collider button turns the water on (the jet grows to full
// height in 0.5 s, then the pool fills in 2 s, the "waterPool" sound looping) or off (the sound
// stops and the jet vanishes at once, the pool shrinks back in 2 s and then vanishes). A tap during
// a change kills the running tweens first. The loop belongs to this fountain: it starts on enable
// only when its own loop is not playing and stops on disable, so a fountain hidden and shown
// again never plays two. Without `water` or `pool` it takes children 0 and 1, and without those it
// logs a line and ignores taps.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/framework/audio/AudioSourceItem.h"
#include "game/framework/audio/PlayingSound.h"

namespace tt {

class WaterPool : public eng::Behaviour {
public:
    static constexpr float kWaterSeconds = 0.5f;
    static constexpr float kPoolSeconds = 2.0f;

    eng::Handle<eng::Transform> water;
    eng::Handle<eng::Transform> pool;
    bool isOpenWater = false;
    eng::Vector3 startPoolScale{1.0f};
    eng::Tween pool_Tween;
    eng::Tween water_Tween;
    PlayingSound sourceItem;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void Toggle();

    static void reflect(eng::FieldTable<WaterPool>& t);

private:
    void StartLoop();

    eng::Subscription click_;
    bool started_ = false;
};

}  // namespace tt
