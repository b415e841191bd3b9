#pragma once
// A panel cup: a cup from the decoration panel (see PanelGoods). Deleting it raises nothing; a
// panel goods holding it raises its `onDel`.
#include "engine/assets/FieldTable.h"
#include "game/furniture/panel/goods/PanelGoods.h"
#include "game/play/food/Cup.h"

namespace tt {

class Cup_F final : public PanelGoods<Cup, Cup, false> {
public:
    static void reflect(eng::FieldTable<Cup_F>& t) {
        reflectCup(t);
        t.field("onDel", &Cup_F::onDel);
    }
};

}  // namespace tt
