/*
 * Converts scenes to and from their names and works out floor numbers from the enum's order.
 */
#include "game/framework/core/SceneNameType.h"

namespace tt {

std::string sceneName(SceneNameType scene) {
    if (auto name = eng::enumName(scene)) return std::string(*name);
    return std::to_string(static_cast<int>(scene));
}

std::optional<SceneNameType> sceneFromName(std::string_view name) {
    return eng::enumFromName<SceneNameType>(name);
}

bool isFloor(SceneNameType scene) {
    // Relies on Floor1 to Floor6 having consecutive values.
    return scene >= SceneNameType::Floor1 && scene <= SceneNameType::Floor6;
}

int floorNumber(SceneNameType scene) {
    // Floor3 is 5 and Floor1 is 3, so 5 - 3 + 1 = 3.
    return isFloor(scene) ? static_cast<int>(scene) - static_cast<int>(SceneNameType::Floor1) + 1 : 0;
}

}  // namespace tt
