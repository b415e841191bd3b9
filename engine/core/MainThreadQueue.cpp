/*
 * Passes actions between threads through a vector guarded by one mutex.
 */
#include "engine/core/MainThreadQueue.h"

namespace eng {

void MainThreadQueue::post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(action));
}

void MainThreadQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // The swap happens under the lock but the actions run outside it, so an action may call
        // post() without deadlocking on the non-recursive mutex.
        batch.swap(pending_);
    }
    for (auto& action : batch)
        if (action) action();
}

bool MainThreadQueue::empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

}  // namespace eng
