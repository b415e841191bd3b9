#include "game/framework/native/NativeBridge.h"

namespace tt {

NativeBridge::NativeBridge(eng::Engine& engine)
    : bridge_(std::make_unique<eng::JavaBridge>(engine.mainThread())) {}

eng::JavaBridge& NativeBridge::Get() {
    return eng::Engine::current().service<NativeBridge>().bridge();
}

}  // namespace tt
