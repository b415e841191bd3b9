#pragma once
// Test world for the cross-promotion pages: a fixed-step engine over a data folder of its own,
// the cross-promotion manager on a screen-overlay canvas as in the start scene (its pages come
// from the shipped templates), a start page built in code, the shared loopback server, short
// promotion time-outs and every opened link recorded. Network waits step frames until something
// holds, bounded by a wall-clock limit well above the time-outs.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "game/promo/crosspromo/CPDetail.h"
#include "game/promo/crosspromo/CPManager.h"
#include "game/promo/crosspromo/CPStartPage.h"
#include "support/LoopbackServer.h"

namespace cptest {

using namespace std::chrono_literals;

class CpWorld : public ::testing::Test {
protected:
    CpWorld();
    ~CpWorld() override;

    eng::TestWorld& world() { return *world_; }
    tt::CPManager& manager() { return *manager_; }

    // Steps frames until `condition` holds; false after `limit` of real time.
    bool stepUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 10s);
    // Steps frames for a little real time, for checks that nothing more happens.
    void settle(std::chrono::milliseconds wall = 150ms);

    // A start page like the shipped one, under an overlay canvas of its own: the three buttons,
    // a row and an item template outside it.
    tt::CPStartPage* makeStartPage();
    // A configuration whose icons are the loopback server's /icon/<name> pictures.
    nlohmann::json config(int games = 12) const;
    // Makes the configuration ready now, as an answer of the server would.
    void parse(const nlohmann::json& document);
    // A tap on a UI element (its rect's centre), down in one frame and up in the next.
    void tap(eng::GameObject* object);
    static bool shown(const eng::Handle<eng::Button>& button);
    tt::CPDetail* popup() const { return manager_->cPDetail.get(); }

    std::filesystem::path dataDir;
    testsupport::LoopbackServer server;
    std::vector<std::string> opened;  // links handed to the opener

private:
    std::unique_ptr<eng::TestWorld> world_;
    tt::CPManager* manager_ = nullptr;
};

}  // namespace cptest
