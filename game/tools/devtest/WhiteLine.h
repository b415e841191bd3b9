#pragma once
// A scene component kept for scene files that carry it: it holds a line's end point in the world
// and does nothing each frame.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace tt {

class WhiteLine final : public eng::Behaviour {
public:
    eng::Vector3 endPos_W{0.0f};

    void update() override {}

    static void reflect(eng::FieldTable<WhiteLine>& t) { t.field("endPos_W", &WhiteLine::endPos_W); }
};

}  // namespace tt
