#pragma once
// Test helper: drains a main-thread queue (and optionally polls something else) until a condition
// holds or a time limit passes. Returns whether the condition came true.
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/core/MainThreadQueue.h"

namespace eng::test {

inline bool pumpUntil(MainThreadQueue& queue, const std::function<bool()>& condition,
                      std::chrono::milliseconds limit = std::chrono::milliseconds(5000),
                      const std::function<void()>& poll = {}) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (true) {
        if (poll) poll();
        queue.drain();
        if (condition()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// A fresh folder under the system's temp folder, removed again at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace eng::test
