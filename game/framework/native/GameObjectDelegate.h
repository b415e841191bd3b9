#pragma once
// The user-centre forwarder: callbacks handed to it from code (the SDK's answers, already moved to
// the main thread) run in its per-frame update. It keeps every callback handed over, in order, so
// two answers arriving in one frame both run.
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/framework/core/CallBack.h"

namespace tt {

class GameObjectDelegate final : public eng::Behaviour {
public:
    // Main thread; runs in the next per-frame update of this forwarder.
    void InvokeAction(CallBack<> callback);
    bool needAction() const { return !pending_.empty(); }

    void update() override;

private:
    std::vector<CallBack<>> pending_;
};

}  // namespace tt
