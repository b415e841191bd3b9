/*
 * Gives the panel positions fixed numbers and a table pairing each with its own spelling, for
 * conversion between value and text.
 */
#pragma once
// The decoration panel's three positions.
#include <array>

#include "engine/services/EnumNames.h"

namespace tt {

enum class BanshiPanelShowType {
    show = 0,
    halfShow = 1,
    hide = 2,
};

}  // namespace tt

template <>
struct eng::EnumNames<tt::BanshiPanelShowType> {
    using E = tt::BanshiPanelShowType;
    static constexpr std::array<eng::EnumName<E>, 3> table{
        {{E::show, "show"}, {E::halfShow, "halfShow"}, {E::hide, "hide"}}};
};
