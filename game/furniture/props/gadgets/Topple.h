#pragma once
// A pouring toy: while a finger holds it, it tilts its stream (`effect`, under the tilting parent)
// and every half second looks under the stream ("HitColl"); each registered food collider of the
// kinds in `hitEnum` found there at two looks running is poured on (`onHitIn`), again every half
// second while it stays. A looped pour sound plays while held.
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/assets/SerialEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/framework/audio/AudioSourceItem.h"
#include "game/framework/audio/PlayingSound.h"
#include "game/framework/core/MyEnum.h"

namespace tt {

class Topple : public eng::Behaviour {
public:
    // Raised with a collider poured on.
    class OnHitIn : public eng::SerialEvent<eng::Handle<eng::Collider>> {};

    static constexpr float kTiltSeconds = 0.2f;
    static constexpr double kScanSeconds = 0.5;

    float DragRotate_Z = 45;
    std::vector<FoodEnum> hitEnum{FoodEnum::water};
    OnHitIn onHitIn;
    eng::Handle<eng::GameObject> effect;
    eng::Handle<eng::Collider> toHit_Coll;
    bool canAddWater = false;
    eng::Tween rotate_Tween;
    std::vector<eng::Handle<eng::Collider>> hitColls;
    PlayingSound sourceItem;

    void start() override;
    bool IsPouring() const { return static_cast<bool>(pour_); }

    static void reflect(eng::FieldTable<Topple>& t) {
        t.field("DragRotate_Z", &Topple::DragRotate_Z)
            .field("hitEnum", &Topple::hitEnum)
            .field("onHitIn", &Topple::onHitIn);
    }

private:
    void OnPress();
    void OnRelease();
    eng::Task AddWater();
    std::vector<eng::Handle<eng::Collider>> Scan() const;
    void Tilt(float z);

    eng::TaskHandle pour_;
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt

template <>
struct eng::FieldIO<tt::Topple::OnHitIn> : eng::FieldIO<eng::SerialEvent<eng::Handle<eng::Collider>>> {};
