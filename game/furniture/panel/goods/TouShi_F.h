#pragma once
// Panel head wear: head wear from the decoration panel (see PanelGoods), pressed and released as a
// toy. Deleting it raises `onDel` of the panel toys, foods and cups inside it.
#include "engine/assets/FieldTable.h"
#include "game/furniture/panel/goods/PanelGoods.h"
#include "game/play/goods/TouShi.h"

namespace tt {

class TouShi_F final : public PanelGoods<TouShi, Toys, true> {
public:
    static void reflect(eng::FieldTable<TouShi_F>& t) {
        reflectTouShi(t);
        t.field("onDel", &TouShi_F::onDel);
    }
};

}  // namespace tt
