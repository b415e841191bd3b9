#pragma once
// Drags its object with the pointer on its own 2D or 3D box collider, keeping the depth it had
// when the press began (plus `offset` z).
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/tools/kit/KitSpace.h"

namespace tt::kit {

class ModelDrag : public eng::Behaviour {
public:
    Dimensionality dimensionality = Dimensionality::_2D;
    eng::Handle<eng::BoxCollider2D> box2D;
    eng::Handle<eng::BoxCollider> box;
    bool isClick = false;
    eng::Vector3 offset{0.0f};

    void start() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

    static void reflect(eng::FieldTable<ModelDrag>& t) {
        t.field("dimensionality", &ModelDrag::dimensionality).field("offset", &ModelDrag::offset);
    }

private:
    float baseZ_ = 0.0f;
};

}  // namespace tt::kit
