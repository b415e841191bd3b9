/*
 * Runs the icon tests over a throwaway data folder that outlives each engine world built on it.
 * That lets a test fill the cache in one launch and read it back in the next. Waiting is done by
 * stepping the world with a short sleep between frames, so the loopback server gets real time to
 * answer. The seeding helpers write the icon files and the index directly, without going through
 * the cache.
 */
#include "IconWorld.h"

#include <thread>

#include "engine/services/BinaryReader.h"
#include "engine/services/DataPaths.h"
#include "engine/services/Files.h"
#include "engine/services/Sha1.h"
#include "support/FreshDir.h"

namespace icontest {

IconWorld::IconWorld() {
    dataDir = testsupport::freshDir("toytower-promo-icons");
    eng::DataPaths::setDataDir(dataDir);
    launch();
}

IconWorld::~IconWorld() {
    // The world goes first, while its folder still exists. The error code keeps a failed removal
    // from throwing out of the destructor.
    world_.reset();
    eng::DataPaths::setDataDir({});
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

void IconWorld::launch(bool appStartupHooks) {
    // Without this the new world would be built while the old one was still alive, as the
    // assignment frees the old one last.
    world_.reset();
    world_ = std::make_unique<eng::TestWorld>(1.0 / 60.0, appStartupHooks);
}

tt::CPManager& IconWorld::manager() {
    if (tt::CPManager* existing = tt::CPManager::instance()) return *existing;
    return *world_->add<tt::CPManager>("CPManager");
}

bool IconWorld::stepUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (true) {
        // At least one frame runs before the condition is looked at, even if it holds already.
        world_->step();
        if (condition()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(1ms);
    }
}

void IconWorld::settle(std::chrono::milliseconds wall) {
    const auto end = std::chrono::steady_clock::now() + wall;
    while (std::chrono::steady_clock::now() < end) {
        world_->step();
        std::this_thread::sleep_for(1ms);
    }
}

std::filesystem::path IconWorld::iconFile(const std::string& url) const {
    return dataDir / "promos" / "icons" / eng::Sha1::hex(url);
}

std::optional<std::string> IconWorld::index() const {
    return eng::Files::read(indexFile(), /*quietMissing=*/true);
}

std::vector<Record> IconWorld::records(const std::string& bytes) {
    std::vector<Record> out;
    eng::BinaryReader reader(bytes);
    while (!reader.atEnd()) {
        auto local = reader.readString();
        auto remote = reader.readString();
        if (!local || !remote) break;
        out.emplace_back(*local, *remote);
    }
    return out;
}

// A length of 200 becomes 0xC8 0x01: the low seven bits, 72, with the top bit set, then 200 >> 7 =
// 1.
std::string IconWorld::record(const std::string& local, const std::string& remote) {
    auto prefix = [](std::size_t n) {
        std::string p;
        if (n < 128) return std::string(1, static_cast<char>(n));
        p += static_cast<char>(0x80 | (n & 0x7f));
        p += static_cast<char>(n >> 7);
        return p;
    };
    return prefix(local.size()) + local + prefix(remote.size()) + remote;
}

std::string IconWorld::recordFor(const std::string& url) {
    return record(eng::Sha1::hex(url), url);
}

void IconWorld::seedIcon(const std::string& url, const std::string& bytes) const {
    ASSERT_TRUE(eng::Files::writeAtomic(iconFile(url), bytes));
}

void IconWorld::seedIndex(const std::string& bytes) const {
    ASSERT_TRUE(eng::Files::writeAtomic(indexFile(), bytes));
}

void IconWorld::seedCache(const std::vector<std::string>& urls) const {
    std::string bytes;
    for (const std::string& url : urls) {
        seedIcon(url, testsupport::LoopbackServer::iconBytes(url));
        bytes += recordFor(url);
    }
    seedIndex(bytes);
}

}  // namespace icontest
