/*
 * Feeds the shared base a "Main" scene with two floors; smallMain is static because it runs before
 * the base has been built.
 */
#include "FurnitureWorld.h"

#include <utility>

namespace furnituretest {

nlohmann::json FurnitureWorld::smallMain() {
    return mainScene(nlohmann::json::object(), nlohmann::json::array(), {"Floor1", "Floor2"});
}

FurnitureWorld::FurnitureWorld(std::filesystem::path dataDir,
                               const std::function<void(nlohmann::json&)>& edit, bool fixtureTemplates)
    : FurnitureWorldBase(smallMain(), std::move(dataDir), edit, fixtureTemplates) {}

}  // namespace furnituretest
