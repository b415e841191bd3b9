#pragma once
// A fish the child can pick up: it swims by itself inside its range (glide to a random point, bob
// there a few seconds, pick the next point), stops while held and turns with the finger's sideways
// motion, and on release stays where it was let go (no bin, hand or fall) and swims on after a
// short pause. A press cancels a pending restart and starting replaces a running swim, so the fish
// never runs two swims at once.
#include "engine/assets/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/furniture/props/fish/FishMoveRange.h"
#include "game/play/goods/Toys.h"

namespace tt {

class FishMove : public Toys {
public:
    static constexpr float kDefaultSwimSpeed = 2.0f;
    static constexpr float kBobHeight = 0.1f;
    static constexpr float kTurnThreshold = 0.01f;
    static constexpr float kHeldScale = 1.2f;

    eng::Handle<FishMoveRange> fishMoveRange;
    float swimSpeed = kDefaultSwimSpeed;
    eng::Tween moveTween;
    eng::Tween idleTween;
    eng::Vector3 lastTouchPos_W{0.0f};
    bool mouseDown = false;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void DragMove() override;
    void MouseUp() override;

    // Faces right at scale 1 (1.2 while held), left mirrored.
    void SwimDirection(bool isRight);
    void StartSwim();
    void StopSwim();
    bool IsSwimming() const { return static_cast<bool>(swim_); }
    bool RestartPending() const { return static_cast<bool>(restart_); }

    static void reflect(eng::FieldTable<FishMove>& t) {
        reflectGoods(t);
        t.field("DragRotateZ", &Toys::DragRotateZ)
            .field("fishMoveRange", &FishMove::fishMoveRange)
            .field("swimSpeed", &FishMove::swimSpeed);
    }

private:
    eng::Task Swimming();
    eng::Task RestartAfter(float seconds);
    void OnPressed();
    float Speed();

    eng::TaskHandle swim_;
    eng::TaskHandle restart_;
    bool warnedSpeed_ = false;
    eng::SubscriptionBag fishSubscriptions_;
};

}  // namespace tt
