#pragma once
// Look-ups on the furniture catalogue: a member by name or by stored number (a number is only made a
// member after it is checked), its category and theme (the parts of its name), the template path
// "category/member", which theme belongs to which floor, and the site kind by stored number.
#include <optional>
#include <string>
#include <string_view>

#include "game/framework/core/SceneNameType.h"
#include "game/furniture/persistence/FurnitureSiteType.h"
#include "game/furniture/persistence/furnitureType.h"

namespace tt {

class FurnitureCatalogue {
public:
    static constexpr int kMemberCount = 343;
    // The resource folder that holds the category folders of the furniture templates.
    static constexpr const char* kTemplateFolder = "Furniture";

    // The member's name ("bedroom_ins_01").
    static std::string_view Name(furnitureType type);
    // Surrounding white space is ignored, as when data names members ("bedroom_ins_01\r").
    static std::optional<furnitureType> FromName(std::string_view name);
    static std::optional<furnitureType> FromValue(int value);
    static std::optional<FurnitureSiteType> SiteFromValue(int value);

    // The text before the first "_" ("bedroom"), and the text between the two "_" ("ins").
    static std::string_view Category(furnitureType type);
    static std::string_view Theme(furnitureType type);
    // "bedroom/bedroom_ins_01": the template's path inside the furniture folder.
    static std::string Path(furnitureType type);
    // "Furniture/bedroom/bedroom_ins_01": the template's resource path.
    static std::string TemplatePath(furnitureType type);

    // "ins" for Floor1 ... "tech" for Floor6; empty for the other scenes.
    static std::string_view FloorTheme(SceneNameType floor);
    // The floor of a theme; nullopt for `tong` and unknown themes.
    static std::optional<SceneNameType> ThemeFloor(std::string_view theme);
};

}  // namespace tt
