#pragma once
// How a more-apps list is sized: a fixed number of icons, or as many as fit between a top and a
// bottom margin of the screen.
#include <array>

#include "engine/services/EnumNames.h"

namespace tt {

enum class EAppIconLayout { Default = 0, ConstraitBetweenWidgets = 1 };

}  // namespace tt

template <>
struct eng::EnumNames<tt::EAppIconLayout> {
    static constexpr std::array<eng::EnumName<tt::EAppIconLayout>, 2> table{
        {{tt::EAppIconLayout::Default, "Default"},
         {tt::EAppIconLayout::ConstraitBetweenWidgets, "ConstraitBetweenWidgets"}}};
};
