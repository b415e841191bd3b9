#pragma once
// Test world for the promotion icon cache and icon queue: a fixed-step engine over a data folder
// of its own, the shared loopback server, and helpers to seed the cache folder by hand, read the
// index back and start a new launch over the same folder. Network waits step frames until
// something holds, bounded by a wall-clock limit well above the icons' request time-out.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "game/promo/crosspromo/CPManager.h"
#include "game/promo/crosspromo/LocalFileManager.h"
#include "support/LoopbackServer.h"

namespace icontest {

using namespace std::chrono_literals;

using Record = std::pair<std::string, std::string>;  // local, remote

class IconWorld : public ::testing::Test {
protected:
    IconWorld();
    ~IconWorld() override;

    // A new launch on the same data folder: a fresh engine (with the app's start-up hooks when
    // asked, which read the index), a cache with the tests' limits and, when asked, a manager.
    void launch(bool appStartupHooks = false);
    eng::TestWorld& world() { return *world_; }
    tt::LocalFileManager& cache() { return tt::LocalFileManager::Instance(); }
    // The run's cross-promotion manager, made on first use.
    tt::CPManager& manager();

    // Steps frames until `condition` holds; false after `limit` of real time.
    bool stepUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 10s);
    // Steps frames for a little real time, for checks that nothing more happens.
    void settle(std::chrono::milliseconds wall = 100ms);

    std::filesystem::path indexFile() const { return dataDir / "promos" / "data.dat"; }
    std::filesystem::path iconFile(const std::string& url) const;
    std::optional<std::string> index() const;
    // The index's records; a trailing cut or garbage is ignored.
    static std::vector<Record> records(const std::string& bytes);
    // One record, written with the format's length prefixes by hand (lengths below 16384).
    static std::string record(const std::string& local, const std::string& remote);
    static std::string recordFor(const std::string& url);
    // An icon file in the cache folder for `url`, and the index listing `urls` in order.
    void seedIcon(const std::string& url, const std::string& bytes) const;
    void seedIndex(const std::string& bytes) const;
    void seedCache(const std::vector<std::string>& urls) const;

    std::filesystem::path dataDir;
    testsupport::LoopbackServer server;

private:
    std::unique_ptr<eng::TestWorld> world_;
};

}  // namespace icontest
