/*
 * Binds the item's touch click to DoorType::GoIn with the configured scene.
 */
#include "game/framework/shell/Main_LoadScene.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/framework/shell/DoorType.h"

namespace tt {

namespace {
eng::ComponentRegistration<Main_LoadScene> registration("Main_LoadScene");
}

void Main_LoadScene::reflect(eng::FieldTable<Main_LoadScene>& t) {
    reflectTouchItem(t);
    t.field("targetSceneName", &Main_LoadScene::targetSceneName);
}

void Main_LoadScene::start() {
    // The target is read at click time, so a change to targetSceneName after start still takes
    // effect.
    subscriptions_ += MyOnTouchClick.subscribe(
        [this] { DoorType::GoIn(targetSceneName, "Main_LoadScene '" + gameObject()->path() + "'"); });
}

}  // namespace tt
