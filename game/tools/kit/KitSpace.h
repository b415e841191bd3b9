#pragma once
// Whether a kit button or drag works with 2D or 3D colliders.
#include <array>

#include "engine/services/EnumNames.h"

namespace tt::kit {

enum class _Space { _2D = 0, _3D = 1 };
enum class Dimensionality { _2D = 0, _3D = 1 };

}  // namespace tt::kit

template <>
struct eng::EnumNames<tt::kit::_Space> {
    static constexpr std::array<EnumName<tt::kit::_Space>, 2> table{
        {{tt::kit::_Space::_2D, "_2D"}, {tt::kit::_Space::_3D, "_3D"}}};
};

template <>
struct eng::EnumNames<tt::kit::Dimensionality> {
    static constexpr std::array<EnumName<tt::kit::Dimensionality>, 2> table{
        {{tt::kit::Dimensionality::_2D, "_2D"}, {tt::kit::Dimensionality::_3D, "_3D"}}};
};
