#pragma once
// One part of an outfit in the layout data: its sprite in "yifu" (empty: the outfit has no sprite
// for the part) and its local position on the wearer.
#include <string>

#include "engine/math/Vector.h"

namespace tt {

struct ClothesPiese {
    std::string sprName;
    eng::Vector2 clothesPos{0.0f};

    bool operator==(const ClothesPiese&) const = default;
};

}  // namespace tt
