/*
 * Polls the back key each frame and keeps at most one exit panel open. ShowQuitPanel gives up
 * early while a panel is open or the screen is taken; otherwise it creates the panel, checks it,
 * shows it and moves appIndex on. isShowPanel is set here and cleared by the panel's onDestroy_
 * callback, which lets the next press through.
 */
#include "game/promo/links/QuitTime.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/framework/native/NativeBridge.h"
#include "game/promo/ads/AdvertService.h"
#include "game/promo/links/QuitPanel.h"

namespace tt {
namespace {
eng::ComponentRegistration<QuitTime> registration("QuitTime");
}

void QuitTime::start() {
    eng::dontDestroyOnLoad(gameObject());
}

void QuitTime::update() {
    if (eng::Input::current().getKeyDown(eng::BackKey)) ShowQuitPanel();
}

// An absent service counts as nothing on screen, so the key works in an engine that has no native
// bridge or adverts.
bool QuitTime::screenTaken() {
    eng::Engine& engine = eng::Engine::current();
    if (auto* bridge = engine.findService<NativeBridge>()) {
        if (auto presenter = bridge->bridge().alertPresenter(); presenter && presenter->showing())
            return true;
    }
    if (auto* adverts = engine.findService<AdvertService>()) {
        if (auto shown = adverts->sdk().placeholder(); shown && !shown->closed()) return true;
    }
    return false;
}

void QuitTime::ShowQuitPanel() {
    if (isShowPanel) return;
    if (screenTaken()) {
        eng::Log::info("QuitTime: the back key belongs to the dialog or advert on screen");
        return;
    }
    auto panelTemplate = eng::Resources::load<eng::Template>(kPanelTemplate);
    if (!panelTemplate) {
        eng::Log::error(std::string("QuitTime: the exit panel template ") + kPanelTemplate + " is missing");
        return;
    }
    eng::GameObject* object = GameObjectPool::Instance()->CreateObject(PoolTemplate(panelTemplate),
                                                                       transform()->position(), transform());
    QuitPanel* panel = object ? object->getComponent<QuitPanel>() : nullptr;
    // Only the cancel button closes a panel; one without it would stay up for good and take every
    // later press of the key.
    if (!panel || !panel->cancelBtn) {
        eng::Log::error(std::string("QuitTime: the exit panel ") + kPanelTemplate +
                        (panel ? " has no cancel button" : " has no QuitPanel") + "; it is not shown");
        // The object already exists at this point, so it has to be removed before giving up.
        if (object) eng::destroy(object);
        return;
    }
    // Set only after all checks have passed, so a failed attempt does not block later presses.
    isShowPanel = true;
    panel->ShowQitPanel(appIndex);
    // The watcher may be gone by the time its panel is destroyed, for instance when parent and
    // child go together; the handle covers that.
    eng::Handle<QuitTime> self(this);
    panel->onDestroy_ = [self] {
        if (self) self->isShowPanel = false;
    };
    // Moves on after showing and wraps round: with 3 apps the index runs 0, 1, 2, 0. Without apps
    // it stays as it is, which also avoids a remainder by zero.
    const int count = static_cast<int>(panel->appInfos.size());
    if (count > 0) appIndex = (appIndex + 1) % count;
}

}  // namespace tt
