#pragma once
// Random swim targets: a point drawn uniformly in the box spanned by two corners, drawn again until
// it lies inside the swim polygon. The draws are bounded, so a box that misses the polygon (or a
// polygon of fewer than three corners, which has no inside) answers no point instead of spinning.
#include <optional>
#include <vector>

#include "engine/math/Vector.h"

namespace tt {

class SwimArea {
public:
    static constexpr int kMaxDraws = 64;

    static std::optional<eng::Vector2> Sample(const std::vector<eng::Vector2>& polygon,
                                              eng::Vector2 boxCorner1, eng::Vector2 boxCorner2);
};

}  // namespace tt
