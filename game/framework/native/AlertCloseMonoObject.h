#pragma once
// The utility alert's forwarder, on the object "AlertCloseListener": each (callback, index) handed
// to it runs in its per-frame update on the main thread. Every hand-over is kept, in order, so two
// answers in one frame both run.
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/framework/core/CallBack.h"

namespace tt {

class AlertCloseMonoObject final : public eng::Behaviour {
public:
    // Main thread; `action(index)` runs in the next per-frame update.
    void InvokeCallback(CallBack<int> action, int index);
    bool hasCallback() const { return !pending_.empty(); }

    void update() override;

private:
    std::vector<std::pair<CallBack<int>, int>> pending_;
};

}  // namespace tt
