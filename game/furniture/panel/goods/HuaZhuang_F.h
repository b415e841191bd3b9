#pragma once
// A panel make-up tool: the make-up tool from the decoration panel (see PanelGoods), pressed and
// released as a toy. Deleting it raises `onDel` of the panel toys, foods and cups inside it.
#include "engine/assets/FieldTable.h"
#include "game/furniture/panel/goods/PanelGoods.h"
#include "game/play/goods/HuaZhuang.h"

namespace tt {

class HuaZhuang_F final : public PanelGoods<HuaZhuang, Toys, true> {
public:
    static void reflect(eng::FieldTable<HuaZhuang_F>& t) {
        reflectGoods(t);
        t.field("DragRotateZ", &Toys::DragRotateZ)
            .field("dragPlaySound", &HuaZhuang::dragPlaySound)
            .field("onDel", &HuaZhuang_F::onDel);
    }
};

}  // namespace tt
