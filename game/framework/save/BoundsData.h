#pragma once
// A box as the save record keeps it: centre and full size, each {"x", "y", "z"}.
#include "engine/math/Vector.h"

namespace tt {

struct BoundsData {
    eng::Vector3 center{0.0f};
    eng::Vector3 size{0.0f};

    template <class F>
    void fields(F& f) {
        f("center", center);
        f("size", size);
    }
    friend bool operator==(const BoundsData&, const BoundsData&) = default;
};

}  // namespace tt
