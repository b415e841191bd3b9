#include "game/framework/native/NativeBridge.h"

#include "engine/platform/UiAlertPresenter.h"

namespace tt {

NativeBridge::NativeBridge(eng::Engine& engine)
    : bridge_(std::make_unique<eng::JavaBridge>(engine.mainThread())) {
    // The native dialogs draw as the app's own UI: SDL's message box would stop the frame loop
    // and cannot show without a window.
    bridge_->setAlertPresenter(std::make_shared<eng::UiAlertPresenter>());
}

eng::JavaBridge& NativeBridge::Get() {
    return eng::Engine::current().service<NativeBridge>().bridge();
}

}  // namespace tt
