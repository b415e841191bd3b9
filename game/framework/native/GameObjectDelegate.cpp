#include "game/framework/native/GameObjectDelegate.h"

#include "engine/assets/ComponentRegistry.h"

namespace tt {
namespace {
eng::ComponentRegistration<GameObjectDelegate> registration("GameObjectDelegate");
}

void GameObjectDelegate::InvokeAction(CallBack<> callback) {
    pending_.push_back(std::move(callback));
}

void GameObjectDelegate::update() {
    // A callback may hand over another one; that one waits for the next frame.
    std::vector<CallBack<>> due;
    due.swap(pending_);
    for (auto& callback : due)
        if (callback) callback();
}

}  // namespace tt
