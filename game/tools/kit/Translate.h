#pragma once
// Spins an object about its own z by 3 degrees every frame (a frame's step, not a second's).
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace tt::kit {

class Translate : public eng::Behaviour {
public:
    eng::Handle<eng::GameObject> G;
    float t = 0.0f;

    void update() override;

    static void reflect(eng::FieldTable<Translate>& t) { t.field("G", &Translate::G); }

private:
    bool warned_ = false;
};

}  // namespace tt::kit
