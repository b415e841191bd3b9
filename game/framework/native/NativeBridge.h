#pragma once
// Owns the engine's native bridge for one engine: the registry of "Java" classes the app's native
// plugins are reached through, with its callbacks handed to this engine's main-thread queue, and
// its dialogs drawn as the app's own UI. Made on first use; the bridge's Java thread stops when
// the engine goes.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/platform/JavaBridge.h"

namespace tt {

class NativeBridge final : public eng::EngineService {
public:
    explicit NativeBridge(eng::Engine& engine);

    // The running engine's bridge.
    static eng::JavaBridge& Get();
    eng::JavaBridge& bridge() { return *bridge_; }

private:
    std::unique_ptr<eng::JavaBridge> bridge_;
    eng::Subscription backgroundWatch_;
};

}  // namespace tt
