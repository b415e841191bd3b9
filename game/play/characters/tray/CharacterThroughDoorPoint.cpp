/*
 * Tells whether this arrival point takes characters coming from a given room; with an empty
 * lastSceneName it serves none.
 */
#include "game/play/characters/tray/CharacterThroughDoorPoint.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"

namespace tt {
namespace {
eng::ComponentRegistration<CharacterThroughDoorPoint> registration("CharacterThroughDoorPoint");
}  // namespace

bool CharacterThroughDoorPoint::Serves(SceneNameType cameFrom) const {
    return std::find(lastSceneName.begin(), lastSceneName.end(), cameFrom) != lastSceneName.end();
}

}  // namespace tt
