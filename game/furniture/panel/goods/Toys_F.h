#pragma once
// A panel toy: a plain toy from the decoration panel (see PanelGoods). Deleting it raises its own
// `onDel` and that of the panel goods inside it. Base of the panel's playing toys.
#include "engine/assets/FieldTable.h"
#include "game/furniture/panel/goods/PanelGoods.h"
#include "game/play/goods/Toys.h"

namespace tt {

class Toys_F : public PanelGoods<Toys, Toys, true> {
public:
    static void reflect(eng::FieldTable<Toys_F>& t) {
        reflectGoods(t);
        t.field("DragRotateZ", &Toys::DragRotateZ).field("onDel", &Toys_F::onDel);
    }
};

}  // namespace tt
