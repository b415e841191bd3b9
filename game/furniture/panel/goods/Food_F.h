#pragma once
// A panel food: food from the decoration panel (see PanelGoods). Eaten, it goes back to the object
// pool. Deleting it raises nothing; a panel goods holding it raises its `onDel`.
#include "engine/assets/FieldTable.h"
#include "game/furniture/panel/goods/PanelGoods.h"
#include "game/play/food/Food.h"

namespace tt {

class Food_F : public PanelGoods<Food, Food, false> {
public:
    static void reflect(eng::FieldTable<Food_F>& t) {
        reflectFood(t);
        t.field("onDel", &Food_F::onDel);
    }
};

}  // namespace tt
