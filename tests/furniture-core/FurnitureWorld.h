#pragma once
// A small "Main" for the furniture tests: the shared furniture world with the furniture panel
// holding only its button, delete tool and room-full sign, and two floors, Floor1 and Floor2.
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
