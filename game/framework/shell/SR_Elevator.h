#pragma once
// The lobby's elevator: shows the number of the floor it is going to and travels to that floor's
// stop at 5 world units a second. A trip starts at most a little way off the screen (the car jumps
// there first when it is further away), the elevator sound starts 1.2 s before arrival, and the
// caller hears of the arrival 0.3 s after the car has stopped.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"
#include "game/framework/core/CallBack.h"

namespace tt {

class SR_Elevator : public eng::Behaviour {
public:
    static constexpr float kSpeed = 5.0f;               // world units per second
    static constexpr float kBelowScreen = 5.5f;         // furthest start below the visible area
    static constexpr float kAboveScreen = 0.3f;         // furthest start above it
    static constexpr double kSoundBeforeArrival = 1.2;  // seconds
    static constexpr double kArrivalDelay = 0.3;        // seconds from the stop to the callback

    eng::Handle<eng::TextMesh> floorLevelText;
    eng::Tween moveYTween;

    void SetFloorLevel(int floorLevel);
    void ElevatorMove(eng::Transform* targetPoint, CallBack<> onMoveComplate);

    static void reflect(eng::FieldTable<SR_Elevator>& t);

private:
    eng::TaskHandle soundTask_;
};

}  // namespace tt
