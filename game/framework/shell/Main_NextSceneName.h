#pragma once
// Marks a scene object with the scene it leads to, for whoever edits the scene; no code reads it.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "game/framework/core/SceneNameType.h"

namespace tt {

class Main_NextSceneName final : public eng::Behaviour {
public:
    SceneNameType nextSceneName = SceneNameType::Nothing;

    static void reflect(eng::FieldTable<Main_NextSceneName>& t) {
        t.field("nextSceneName", &Main_NextSceneName::nextSceneName);
    }
};

}  // namespace tt
