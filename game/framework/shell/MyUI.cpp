/*
 * Finds the back button under its own transform once at start, then switches it on or off at each
 * LoadSceneDone by looking the scene up in MyGlobal's hideBackBtnScenes.
 */
#include "game/framework/shell/MyUI.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/core/FindHelper.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/shell/MyGlobal.h"

namespace tt {

namespace {
eng::ComponentRegistration<MyUI> registration("MyUI");
}

void MyUI::start() {
    if (eng::Transform* t = FindHelper::FindChild(transform(), "Back_Btn"))
        backBtn = t->gameObject()->getComponent<Back_Btn>();
    if (!backBtn) {
        eng::Log::error("MyUI: no 'Back_Btn' with a back button under '" + gameObject()->path() + "'");
        return;
    }
    subscriptions_ += MyEvent::Instance()->LoadSceneDone.subscribe(this, [this](SceneNameType scene) {
        // The button may be destroyed after start while the subscription lives on.
        if (!backBtn) return;
        const auto& hide = MyGlobal::Instance()->hideBackBtnScenes;
        backBtn->gameObject()->setActive(std::find(hide.begin(), hide.end(), scene) == hide.end());
    });
}

}  // namespace tt
