#pragma once
// Test world for the loading strip: a fixed-step engine over a data folder of its own, the
// cross-promotion manager (whose icon queue the strip uses) unless a test asks for none, a strip
// built in code like the overlay's, the shared loopback server, short promotion time-outs and
// every opened link recorded. Network waits step frames until something holds, bounded by a
// wall-clock limit well above the time-outs.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/testing/TestWorld.h"
#include "game/promo/crosspromo/CPManager.h"
#include "game/promo/crosspromo/LoadingCP.h"
#include "game/promo/crosspromo/LoadingCpManager.h"
#include "support/LoopbackServer.h"

namespace loadingtest {

using namespace std::chrono_literals;

class LoadingWorld : public ::testing::Test {
protected:
    explicit LoadingWorld(bool withCpManager = true);
    ~LoadingWorld() override;

    eng::TestWorld& world() { return *world_; }
    tt::LoadingCpManager& manager() { return *tt::LoadingCpManager::Instance(); }
    tt::CPManager* cpManager() const { return cpManager_; }

    bool stepUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 10s);
    void settle(std::chrono::milliseconds wall = 150ms);

    // A strip on an overlay canvas of its own with `items` buttons and `dots` dots (an empty
    // entry where `gap` says), started by the next frame.
    tt::LoadingCP* makeStrip(int items = 3, int dots = 3, int gap = -1);
    // A list of `games` apps whose icons are the loopback server's /icon/l<i>.png pictures.
    nlohmann::json list(int games) const;
    static std::string linkOf(int i) {
        return std::string("market://details?id=com.example.strip").append(std::to_string(i));
    }
    // A tap on a UI element (its rect's centre), down in one frame and up in the next.
    void tap(eng::GameObject* object);

    std::filesystem::path dataDir;
    testsupport::LoopbackServer server;
    std::vector<std::string> opened;  // links handed to the opener

private:
    std::unique_ptr<eng::TestWorld> world_;
    tt::CPManager* cpManager_ = nullptr;
};

}  // namespace loadingtest
