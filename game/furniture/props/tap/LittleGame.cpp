/*
 * Ties the life of one instantiated copy to scene changes. It subscribes to the scene-loaded event
 * in awake, and the single handler does both the making and the destroying, with go as the only
 * record of the current copy.
 */
#include "game/furniture/props/tap/LittleGame.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/shell/DontDestory.h"

namespace tt {

namespace {
eng::ComponentRegistration<LittleGame> registration("LittleGame");
}  // namespace

void LittleGame::awake() {
    subscriptions_ += MyEvent::Instance()->LoadSceneDone.subscribe(
        this, [this](SceneNameType scene) { OnLoadSceneDone(scene); });
}

void LittleGame::OnLoadSceneDone(SceneNameType scene) {
    if (scene == thisSceneType) {
        if (eng::GameObject* old = go.get()) eng::destroy(old);
        go = nullptr;
        if (game_Obj)
            go = eng::instantiate(*game_Obj, transform());
        else
            eng::Log::warning("LittleGame '" + gameObject()->path() + "': no game template");
    }
    // Leaving is recognised by the previous scene's name, not by the one just loaded, so this test
    // stands apart from the entry test above.
    if (DontDestory::Instance()->lastSceneName == thisSceneType) {
        if (eng::GameObject* copy = go.get()) eng::destroy(copy);
        go = nullptr;
    }
}

}  // namespace tt
