#pragma once
// A balance beam turned with a finger about its own pivot: the beam (`rotateTf`) follows the angle
// the finger sweeps around the pivot, held between `leftRotate` and `rightRotate`, while the pans
// (`reverseTf`) are turned back by the same amount so that they hang level. The camera pan is off
// while a finger turns the beam.
#include "engine/assets/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/play/input/DragRotate.h"

namespace tt {

class DragRotate_Balance : public DragRotate {
public:
    eng::Handle<eng::Transform> rotateTf;
    eng::Handle<eng::Transform> reverseTf;
    eng::Vector3 LastLicalEulerAngle{0.0f};

    void start() override;

    static void reflect(eng::FieldTable<DragRotate_Balance>& t);

protected:
    void OnPress() override;
    void OnDragging() override;
    void OnRelease() override;

private:
    // The pointer in world units at the beam's depth.
    eng::Vector3 PointerAtBeam() const;
    bool warned_ = false;
};

}  // namespace tt
