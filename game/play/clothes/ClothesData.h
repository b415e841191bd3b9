#pragma once
// One outfit in the layout data: all six parts and the outfit's kind.
#include <map>

#include "game/play/characters/SetClothes.h"
#include "game/play/clothes/BodyEnum.h"
#include "game/play/clothes/ClothesPiese.h"

namespace tt {

struct ClothesData {
    std::map<BodyEnum, ClothesPiese> clothesPosDic;
    tt::clothesType clothesType = tt::clothesType::normal;

    bool operator==(const ClothesData&) const = default;
};

}  // namespace tt
