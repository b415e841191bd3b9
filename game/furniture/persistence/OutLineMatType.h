#pragma once
// The colours of a piece's outline while editing: white when placed, yellow while held, red while
// it floats because it fits nowhere.
#include <array>

#include "engine/services/EnumNames.h"

namespace tt {

enum class OutLineMatType {
    white = 0,
    red = 1,
    yellow = 2,
};

}  // namespace tt

template <>
struct eng::EnumNames<tt::OutLineMatType> {
    using E = tt::OutLineMatType;
    static constexpr std::array<eng::EnumName<E>, 3> table{
        {{E::white, "white"}, {E::red, "red"}, {E::yellow, "yellow"}}};
};
