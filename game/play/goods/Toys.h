#pragma once
// The plain toy: tilts and grows while carried, lets bins under it know they are hovered, and on
// release is offered to the characters first and otherwise lands by the goods drop rule. After the
// bin it goes straight back to its home.
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/play/goods/Goods.h"

namespace tt {

class Toys : public Goods {
public:
    // The character hand the toy hovers, if any.
    eng::Handle<eng::Transform> hand_Tf;
    // Tilt in degrees while carried.
    float DragRotateZ = 0;

    void OnTouchDrag() override { ToHitVesselOnDrag(); }
    void MouseDown() override;
    void MouseUp() override;
    void RebuildAndInVessel() override;
    void Reset() override;

    virtual void ToHitVesselOnDrag();
    virtual void ToHitAllVessel();
    // Back to the recorded home: parent, local position, scale and order.
    void RebuildThis();

    static void reflect(eng::FieldTable<Toys>& t) {
        reflectGoods(t);
        t.field("DragRotateZ", &Toys::DragRotateZ);
    }

private:
    void SetEdgeScroll(bool on);
};

}  // namespace tt
