#pragma once
// A room's small game: each entry into its room makes a fresh copy of the game template under it,
// and leaving the room destroys that copy, so every visit starts anew. A copy still standing when
// the next is made is destroyed first.
#include <memory>

#include "engine/assets/FieldTable.h"
#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/framework/core/SceneNameType.h"

namespace tt {

class LittleGame : public eng::Behaviour {
public:
    std::shared_ptr<eng::Template> game_Obj;
    SceneNameType thisSceneType = SceneNameType::Nothing;
    eng::Handle<eng::GameObject> go;

    void awake() override;
    void OnLoadSceneDone(SceneNameType scene);

    static void reflect(eng::FieldTable<LittleGame>& t) {
        t.field("game_Obj", &LittleGame::game_Obj).field("thisSceneType", &LittleGame::thisSceneType);
    }

private:
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
