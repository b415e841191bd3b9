#pragma once
// Wings: a toy worn on a character's back slot, anchored by its direct child "Point" (the point
// that sits on the slot).
#include "engine/assets/FieldTable.h"
#include "game/play/goods/Toys.h"

namespace tt {

class CharaWing : public Toys {
public:
    static constexpr const char* kPointName = "Point";

    // Editor defaults: the toy's, offered to back slots first; a missing "Point" is made at the
    // item's origin.
    void Reset() override;

    static void reflect(eng::FieldTable<CharaWing>& t) {
        reflectGoods(t);
        t.field("DragRotateZ", &Toys::DragRotateZ);
    }
};

}  // namespace tt
