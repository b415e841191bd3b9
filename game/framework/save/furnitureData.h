#pragma once
// One placed furniture piece as the save record keeps it, fields in their stored order. The piece
// and its site kind are kept as the catalogue's numbers, which is how the record stores them.
#include <cstdint>
#include <string>

#include "engine/math/Vector.h"
#include "game/framework/save/BoundsData.h"

namespace tt {

struct furnitureData {
    int furnitureType = 0;
    int siteType = 0;
    eng::Vector3 pos_W{0.0f};
    std::string parentPath;
    std::int32_t SortingOrder = 0;
    BoundsData endBounds;

    // The catalogue's ranges: pieces 0..342, site kinds 0..5.
    static constexpr int kFurnitureTypeCount = 343;
    static constexpr int kSiteTypeCount = 6;

    template <class F>
    void fields(F& f) {
        f("furnitureType", furnitureType);
        f("siteType", siteType);
        f("pos_W", pos_W);
        f("parentPath", parentPath);
        f("SortingOrder", SortingOrder);
        f("endBounds", endBounds);
    }
    friend bool operator==(const furnitureData&, const furnitureData&) = default;
};

}  // namespace tt
