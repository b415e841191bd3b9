#include "game/framework/native/NativeBridge.h"

#include "engine/core/AppFocus.h"
#include "engine/platform/AdmobExtView.h"
#include "engine/platform/UiAlertPresenter.h"
#include "engine/platform/standins/AdmobExtStandIn.h"
#include "game/framework/core/AppLanguage.h"

namespace tt {

NativeBridge::NativeBridge(eng::Engine& engine)
    : bridge_(std::make_unique<eng::JavaBridge>(engine.mainThread())) {
    // The native dialogs draw as the app's own UI: SDL's message box would stop the frame loop
    // and cannot show without a window.
    bridge_->setAlertPresenter(std::make_shared<eng::UiAlertPresenter>());
    // The advert extension runs on the game's clock, shows its adverts on screen and hears of the
    // background before any behaviour asks it whether the app comes back from there.
    if (auto ext = bridge_->standIn<eng::AdmobExtStandIn>(eng::AdmobExtStandIn::kClassName)) {
        eng::AdmobExtView& view = engine.service<eng::AdmobExtView>();
        view.attach(ext);
        view.setChinese(AppLanguage::IsChinese());
        std::weak_ptr<eng::AdmobExtStandIn> weak = ext;
        backgroundWatch_ =
            engine.service<eng::AppFocus>().backgroundChanged.subscribe([weak](bool background) {
                if (auto standIn = weak.lock()) standIn->setAppInBackground(background);
            });
    }
}

eng::JavaBridge& NativeBridge::Get() {
    return eng::Engine::current().service<NativeBridge>().bridge();
}

}  // namespace tt
