#pragma once
// A slide: a character set on its seat (a `chair` vessel on the slide's own object, whose
// `onChildAddedTween` the slide listens to from its start) leaves the seat and rides down: it turns
// to `fromRotateZ`, then to `toRotateZ` over `HuaTiTime` seconds while the slide's own "huati1"
// tweens play, and lands on the floor. The slide's colliders are off during the ride, which keeps
// a second rider out. The ride ends on the slide itself, at once when the slide is disabled, so a
// floor left mid-ride never pulls its rider back or leaves a collider off.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace tt {

class Goods;

class HuaTi : public eng::Behaviour {
public:
    static constexpr const char* kTweenId = "huati1";
    static constexpr float kTurnSeconds = 0.2f;

    int fromRotateZ = 0;
    int toRotateZ = 0;
    float HuaTiTime = 1;

    void start() override;
    void onDisable() override;

    // The seat's handler: a character leaves the seat and rides; anything else stays seated.
    void RideFromSeat(eng::Handle<Goods> item);
    void PlayHuati(eng::Transform* chara_Tf);
    bool IsRiding() const { return riding_; }
    eng::Transform* Rider() const { return rider_.get(); }

    static void reflect(eng::FieldTable<HuaTi>& t) {
        t.field("fromRotateZ", &HuaTi::fromRotateZ)
            .field("toRotateZ", &HuaTi::toRotateZ)
            .field("HuaTiTime", &HuaTi::HuaTiTime);
    }

private:
    eng::Task RideEnd(float seconds);
    void EndRide();
    void SetOwnColliders(bool on);
    static void SetRiderCollider(eng::Transform* rider, bool on);

    eng::Handle<eng::Transform> rider_;
    eng::Tween riderTween_;
    eng::TaskHandle rideEnd_;
    bool riding_ = false;
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
