#pragma once
// Flies its object toward a target at a fixed speed and reports the arrival once.
#include "engine/assets/FieldTable.h"
#include "engine/assets/SerialEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace tt {

class Move_Star : public eng::Behaviour {
public:
    float speed = 20;  // world units per second
    eng::Handle<eng::Transform> target_Tf;
    float finishedDis = 0.1f;
    // Raised once on arrival; the listeners that code added are removed then, those bound in
    // scene data stay.
    eng::SerialEvent<> onMoveFinished;
    bool canMove = true;

    void update() override;

    static void reflect(eng::FieldTable<Move_Star>& t);
};

}  // namespace tt
