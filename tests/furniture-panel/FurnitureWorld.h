#pragma once
// A small "Main" for the panel tests: the shared furniture world with the whole decoration panel
// (besides its button, the delete tool and the room-full sign: two tabs, an item list masked by its
// viewport with two pages of "tong" and theme blocks, the arrow and the help carousel) and four
// floors, Floor1 to Floor4. A locked chair (furniture_tong_09) joins the fixture pieces as a small
// standing one.
#include <filesystem>
#include <functional>

#include <nlohmann/json.hpp>

#include "support/FurnitureWorldBase.h"

namespace furnituretest {

class FurnitureWorld : public FurnitureWorldBase {
public:
    // The data folder is kept when given (a later world may read what this one stored). Without
    // the fixture templates the shipped ones are used.
    explicit FurnitureWorld(std::filesystem::path dataDir = {},
                            const std::function<void(nlohmann::json&)>& edit = {},
                            bool fixtureTemplates = true);

    static nlohmann::json smallMain();
};

}  // namespace furnituretest
