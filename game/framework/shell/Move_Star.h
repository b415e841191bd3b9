#pragma once
// Flies its object toward a target at a fixed speed and reports the arrival once.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace tt {

class Move_Star : public eng::Behaviour {
public:
    float speed = 20;  // world units per second
    eng::Handle<eng::Transform> target_Tf;
    float finishedDis = 0.1f;
    // Code listeners only for now: scene data cannot bind an event without argument yet.
    eng::Event<> onMoveFinished;
    bool canMove = true;

    void update() override;

private:
    // Serialised fields (public: the registry detects them through a concept).
public:
    static void reflect(eng::FieldTable<Move_Star>& t);

private:
};

}  // namespace tt
