#pragma once
// Panel floor clothes: a folded outfit from the decoration panel (see PanelGoods). Deleting it raises
// `onDel` of the panel toys, foods and cups inside it.
#include "engine/assets/FieldTable.h"
#include "game/furniture/panel/goods/PanelGoods.h"
#include "game/play/clothes/UndressedClothes.h"

namespace tt {

class UndressedClothes_F final : public PanelGoods<UndressedClothes, UndressedClothes, true> {
public:
    static void reflect(eng::FieldTable<UndressedClothes_F>& t) {
        reflectGoods(t);
        t.field("clothesName", &UndressedClothes::clothesName).field("onDel", &UndressedClothes_F::onDel);
    }
};

}  // namespace tt
