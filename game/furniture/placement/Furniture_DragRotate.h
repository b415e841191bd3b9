#pragma once
// The part of a piece that turns with the finger (a tilting mirror, a globe): the finger's sweep
// around the part turns it, within its limits, while a second part (an ornament on it) is turned
// back by the same amount so it stays upright. The room does not pan meanwhile.
#include "engine/assets/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/play/input/DragRotate.h"

namespace tt {

class Furniture_DragRotate final : public DragRotate {
public:
    eng::Handle<eng::Transform> rotateTf;
    eng::Handle<eng::Transform> reverseTf;
    eng::Vector3 LastLicalEulerAngle{0.0f};

    void start() override;

    static void reflect(eng::FieldTable<Furniture_DragRotate>& t) {
        t.field("cam", &DragRotate::cam)
            .field("leftRotate", &DragRotate::leftRotate)
            .field("rightRotate", &DragRotate::rightRotate)
            .field("rotateTf", &Furniture_DragRotate::rotateTf)
            .field("reverseTf", &Furniture_DragRotate::reverseTf);
    }

protected:
    void OnPress() override;
    void OnDragging() override;
    void OnRelease() override;

private:
    eng::Transform* Turning() { return rotateTf ? rotateTf.get() : transform(); }
    eng::Vector3 pointerAt(const eng::Transform* part) const;
};

}  // namespace tt
