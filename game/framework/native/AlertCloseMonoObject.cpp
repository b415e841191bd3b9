/*
 * Queues alert answers and runs them on the next update.
 */
#include "game/framework/native/AlertCloseMonoObject.h"

#include "engine/assets/ComponentRegistry.h"

namespace tt {
namespace {
eng::ComponentRegistration<AlertCloseMonoObject> registration("AlertCloseMonoObject");
}

void AlertCloseMonoObject::InvokeCallback(CallBack<int> action, int index) {
    pending_.emplace_back(std::move(action), index);
}

void AlertCloseMonoObject::update() {
    std::vector<std::pair<CallBack<int>, int>> due;
    // Swapping first lets a callback queue another answer without disturbing this loop; that one
    // waits a frame.
    due.swap(pending_);
    for (auto& [callback, index] : due)
        if (callback) callback(index);
}

}  // namespace tt
