#pragma once
// The whole clothes layout: every outfit's record by outfit name.
#include <map>
#include <string>

#include "game/play/clothes/ClothesData.h"

namespace tt {

struct SerClothesData {
    std::map<std::string, ClothesData> AllClothesData;

    bool operator==(const SerClothesData&) const = default;
};

}  // namespace tt
