/*
 * Derives what the game asks about a furniture piece from the spelling of its enum name: category
 * and theme are cut out of the name as views, and the paths are built from those parts. Numbers
 * are range-checked before they are cast to a member. Floors and themes are matched through one
 * ordered table.
 */
#include "game/furniture/persistence/FurnitureCatalogue.h"

#include <array>

namespace tt {
namespace {

// The order matters: index 0 is the theme of Floor1, index 1 that of the next floor, in both
// directions of the look-up.
constexpr std::array<std::string_view, 6> kFloorThemes{"ins", "royal", "sea", "magic", "cute", "tech"};

std::string_view trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string_view FurnitureCatalogue::Name(furnitureType type) {
    return eng::enumName(type).value_or(std::string_view{});
}

std::optional<furnitureType> FurnitureCatalogue::FromName(std::string_view name) {
    return eng::enumFromName<furnitureType>(trim(name));
}

std::optional<furnitureType> FurnitureCatalogue::FromValue(int value) {
    // Accepts 0 to 342; a member numbered 343 would be refused until kMemberCount is raised.
    if (value < 0 || value >= kMemberCount) return std::nullopt;
    return static_cast<furnitureType>(value);
}

std::optional<FurnitureSiteType> FurnitureCatalogue::SiteFromValue(int value) {
    // The bounds are the first and last kinds, so one added after `toy` needs the upper bound
    // moved.
    if (value < static_cast<int>(FurnitureSiteType::none) || value > static_cast<int>(FurnitureSiteType::toy))
        return std::nullopt;
    return static_cast<FurnitureSiteType>(value);
}

std::string_view FurnitureCatalogue::Category(furnitureType type) {
    const std::string_view name = Name(type);
    return name.substr(0, name.find('_'));
}

std::string_view FurnitureCatalogue::Theme(furnitureType type) {
    const std::string_view name = Name(type);
    const auto first = name.find('_');
    const auto second = name.find('_', first + 1);
    // Both separators are needed. In "bedroom_ins_01" they are at 7 and 11, so three characters
    // are taken from index 8.
    if (first == std::string_view::npos || second == std::string_view::npos) return {};
    return name.substr(first + 1, second - first - 1);
}

std::string FurnitureCatalogue::Path(furnitureType type) {
    return std::string(Category(type)) + "/" + std::string(Name(type));
}

std::string FurnitureCatalogue::TemplatePath(furnitureType type) {
    return std::string(kTemplateFolder) + "/" + Path(type);
}

std::string_view FurnitureCatalogue::FloorTheme(SceneNameType floor) {
    const int number = floorNumber(floor);
    return number >= 1 && number <= static_cast<int>(kFloorThemes.size()) ? kFloorThemes[number - 1]
                                                                          : std::string_view{};
}

std::optional<SceneNameType> FurnitureCatalogue::ThemeFloor(std::string_view theme) {
    // "sea" is at index 2 and gives Floor1's value plus 2, which relies on the floors being
    // numbered consecutively.
    for (std::size_t i = 0; i < kFloorThemes.size(); ++i)
        if (kFloorThemes[i] == theme)
            return static_cast<SceneNameType>(static_cast<int>(SceneNameType::Floor1) + static_cast<int>(i));
    return std::nullopt;
}

}  // namespace tt
