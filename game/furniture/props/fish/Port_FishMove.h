#pragma once
// A decorative fish that nobody touches: it glides from point to point of its range in the local
// space it shares with the range's markers, facing where it goes, and bobs `idleMoveY` at each
// stop for a few seconds.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/furniture/props/fish/Port_FishMoveRange.h"

namespace tt {

class Port_FishMove : public eng::Behaviour {
public:
    eng::Handle<Port_FishMoveRange> fishMoveRange;
    float swimSpeed = 2.0f;
    float idleMoveY = 0.1f;
    eng::Handle<eng::SpriteRenderer> SR;
    eng::Tween moveTween;
    eng::Tween idleTween;

    void onEnable() override;
    void onDisable() override;
    bool IsSwimming() const { return static_cast<bool>(swim_); }

    static void reflect(eng::FieldTable<Port_FishMove>& t) {
        t.field("fishMoveRange", &Port_FishMove::fishMoveRange)
            .field("swimSpeed", &Port_FishMove::swimSpeed)
            .field("idleMoveY", &Port_FishMove::idleMoveY)
            .field("SR", &Port_FishMove::SR);
    }

private:
    eng::Task Swimming();
    float Speed();

    eng::TaskHandle swim_;
    bool warnedSpeed_ = false;
};

}  // namespace tt
