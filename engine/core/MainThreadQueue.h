#pragma once
// Actions posted from other threads (SDK callbacks, native stand-ins, workers) to run on the main
// thread. Drained at the start of each frame; the only lock in the engine's game-state path.
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class MainThreadQueue {
public:
    // Safe from any thread.
    void post(std::function<void()> action);
    // Main thread: runs everything posted so far; actions posted while draining wait a frame.
    void drain();
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace eng
