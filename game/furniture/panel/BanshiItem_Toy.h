#pragma once
// A decoration-panel item that hands out carried goods (the panel goods) instead of a furniture
// piece: the goods follow the finger once pulled out and land by their own drop rule; they never
// count toward the floor's pieces.
#include "engine/core/Handle.h"
#include "game/furniture/panel/BanshiItem_Furniture.h"
#include "game/play/goods/Goods.h"

namespace tt {

class BanshiItem_Toy final : public BanshiItem_Furniture {
public:
    eng::Handle<Goods> toy_TCT;

    static void reflect(eng::FieldTable<BanshiItem_Toy>& t) { reflectItem(t); }

protected:
    void CreateToyTCInstance() override;
    void ToyTCOutBanShi(eng::Vector3 mousePosW) override;
    void ToyTCDrag(eng::Vector3 mousePosW) override;
    void ToyTCMouseUp() override;
    void ToyTCCollect() override;
    void Reset() override;
};

}  // namespace tt
