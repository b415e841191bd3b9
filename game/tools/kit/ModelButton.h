#pragma once
// A button on a 2D or 3D collider for fingers: the finger that began on it raises `MyOnClick`
// when it ends, wherever it ends.
#include <climits>

#include "engine/assets/SerialEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "game/tools/kit/KitSpace.h"

namespace tt::kit {

class ModelButton : public eng::Behaviour {
public:
    eng::Handle<eng::Collider> Box;
    eng::Handle<eng::Collider2D> Box2D;
    eng::SerialEvent<> MyOnClick;
    bool isClick = false;
    _Space _space = _Space::_2D;
    eng::Vector3 MouseDownPos{0.0f};
    int FingerID = INT_MIN;

    void awake() override;
    void update() override;
    // Adds the collider its mode needs when it has none.
    void AddColl();

    static void reflect(eng::FieldTable<ModelButton>& t) {
        t.field("MyOnClick", &ModelButton::MyOnClick).field("_space", &ModelButton::_space);
    }

private:
    bool hits(const eng::Vector2& screenPoint) const;
};

}  // namespace tt::kit
