#pragma once
// Panel wings: wings from the decoration panel (see PanelGoods), pressed and released as a toy.
// Deleting them raises `onDel` of the panel toys, foods and cups inside them.
#include "engine/assets/FieldTable.h"
#include "game/furniture/panel/goods/PanelGoods.h"
#include "game/play/goods/CharaWing.h"

namespace tt {

class CharaWing_F final : public PanelGoods<CharaWing, Toys, true> {
public:
    static void reflect(eng::FieldTable<CharaWing_F>& t) {
        reflectGoods(t);
        t.field("DragRotateZ", &Toys::DragRotateZ).field("onDel", &CharaWing_F::onDel);
    }
};

}  // namespace tt
