#pragma once
// Where a character carried through a door into this room stands: the arrival point for the rooms
// listed in `lastSceneName` (the rooms whose doors lead here), with the sorting order it takes.
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "game/framework/core/SceneNameType.h"

namespace tt {

class CharacterThroughDoorPoint final : public eng::Behaviour {
public:
    std::vector<SceneNameType> lastSceneName;
    int sortingOrder = 0;

    bool Serves(SceneNameType cameFrom) const;

    static void reflect(eng::FieldTable<CharacterThroughDoorPoint>& t) {
        t.field("lastSceneName", &CharacterThroughDoorPoint::lastSceneName)
            .field("sortingOrder", &CharacterThroughDoorPoint::sortingOrder);
    }
};

}  // namespace tt
