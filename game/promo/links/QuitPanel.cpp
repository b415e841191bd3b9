/*
 * Runs the exit panel on top of its named child objects. The parts are found in awake and their
 * clicks connected in start; ShowQitPanel then sets the app, its picture and the pop-up animation.
 * Download takes the shown app's name through the app table to a link. Cancel destroys the object,
 * which leads to onDestroy and so to the watcher's callback.
 */
#include "game/promo/links/QuitPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/framework/core/FindHelper.h"
#include "game/framework/shell/DontDestory.h"
#include "game/promo/links/AppDetailsCtrl.h"

namespace tt {
namespace {
eng::ComponentRegistration<QuitPanel> registration("QuitPanel");

// Finds a child by name and takes its component. If either is missing, this is logged and the
// handle is empty; start and ShowQitPanel test for that, so the panel goes on without the part.
template <class T>
eng::Handle<T> part(eng::Transform* root, const char* name) {
    eng::Transform* found = FindHelper::FindChild(root, name);
    T* component = found ? found->gameObject()->getComponent<T>() : nullptr;
    if (!component) eng::Log::error(std::string("QuitPanel: no '") + name + "' in the exit panel");
    return component;
}
}  // namespace

void QuitPanel::awake() {
    infoImg = part<eng::UIImage>(transform(), "infoImg");
    cancelBtn = part<eng::Button>(transform(), "cancelBtn");
    quitBtn = part<eng::Button>(transform(), "quitBtn");
    downloadBtn = part<eng::Button>(transform(), "downloadBtn");
}

void QuitPanel::start() {
    // The callbacks hold a handle instead of `this` and test it, so a click that arrives after the
    // panel is gone does nothing.
    eng::Handle<QuitPanel> self(this);
    if (eng::Button* b = cancelBtn.get())
        subscriptions_ += b->onClick.subscribe([self] {
            if (self) eng::destroy(self->gameObject());
        });
    if (eng::Button* b = quitBtn.get())
        subscriptions_ += b->onClick.subscribe([] {
            eng::Log::info("QuitPanel: the app quits");
            eng::Engine::current().requestExit();
        });
    if (eng::Button* b = downloadBtn.get())
        subscriptions_ += b->onClick.subscribe([self] {
            if (self) self->Download();
        });
}

// Guards the index, which ShowQitPanel stores unchecked: with 3 apps 0 to 2 are valid, while -1, 3
// or an empty list give nullptr.
const AppInfo* QuitPanel::shownApp() const {
    if (nowAppIndex < 0 || static_cast<std::size_t>(nowAppIndex) >= appInfos.size()) return nullptr;
    return &appInfos[static_cast<std::size_t>(nowAppIndex)];
}

void QuitPanel::ShowQitPanel(int nowIndex) {
    nowAppIndex = nowIndex;
    const AppInfo* app = shownApp();
    if (eng::UIImage* image = infoImg.get()) {
        image->setSprite(app ? app->appSpr : nullptr);
        // Without a picture the image would draw as a plain white block.
        image->setEnabled(app && app->appSpr);
    }
    gameObject()->setActive(true);
    eng::Transform* pop = transform()->find("panel");
    if (!pop) {
        eng::Log::warning("QuitPanel: no 'panel' to pop up; the panel shows at once");
        return;
    }
    // Grows from nothing to full size; OutBack goes slightly past 1 before it settles.
    pop->setLocalScale(eng::Vector3(0.0f));
    eng::Tweens::scale(pop, 1.0f, kPopSeconds).setEase(eng::Ease::OutBack);
}

void QuitPanel::Download() {
    const AppInfo* app = shownApp();
    if (!app) {
        eng::Log::warning("QuitPanel: no app is shown; nothing to download");
        return;
    }
    const AppDetail* detail = AppDetailsCtrl::Instance()->GetAppDetail(app->appName);
    if (!detail) {
        eng::Log::warning("QuitPanel: '" + app->appName + "' is not in the app table; nothing to download");
        return;
    }
    DontDestory::OpenMarket_Link(detail->link_google);
}

void QuitPanel::onDestroy() {
    // The callback is moved into a local first, so it stays alive while it runs even if the member
    // is changed meanwhile. An unset one is skipped.
    if (auto done = std::move(onDestroy_)) done();
}

}  // namespace tt
