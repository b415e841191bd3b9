#pragma once
// Keeps its object beside a target in x, at a fixed height and depth, held between two x limits;
// at either limit it stands at y 0 and z -10.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace tt::kit {

class CameTaget : public eng::Behaviour {
public:
    eng::Handle<eng::Transform> Target;
    eng::Vector3 offset{0.0f};

    static constexpr float kMinX = -0.3f;
    static constexpr float kMaxX = 89.35f;

    void awake() override;
    void update() override;

    static void reflect(eng::FieldTable<CameTaget>& t) {
        t.field("Target", &CameTaget::Target).field("offset", &CameTaget::offset);
    }

private:
    // The height the offset is added to: the object's own at creation, so the offset is not
    // added again each frame.
    float baseY_ = 0.0f;
    bool warned_ = false;
};

}  // namespace tt::kit
