#pragma once
// Destroys its object once `tiem` seconds of game time have passed.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"

namespace tt::kit {

class Destroy : public eng::Behaviour {
public:
    float tiem = 0.0f;

    void update() override;

    static void reflect(eng::FieldTable<Destroy>& t) { t.field("tiem", &Destroy::tiem); }
};

}  // namespace tt::kit
