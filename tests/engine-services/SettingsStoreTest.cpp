#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <thread>

#include "Pump.h"
#include "engine/core/Log.h"
#include "engine/services/SettingsStore.h"

namespace eng {
namespace {

TEST(SettingsStore, KeepsValuesAcrossARestartAndDeletes) {
    test::TempDir dir;
    auto file = dir.path() / "settings.db";
    {
        SettingsStore store(file);
        EXPECT_TRUE(store.persistent());
        EXPECT_FALSE(store.has("data"));
        EXPECT_TRUE(store.set("data", "{\"a\": 1}"));
        EXPECT_TRUE(store.set("quote'; DROP TABLE settings; --", "x"));
        EXPECT_TRUE(store.set("data", "{\"a\": 2}"));
        EXPECT_TRUE(store.set("gone", "soon"));
        EXPECT_TRUE(store.remove("gone"));
        EXPECT_TRUE(store.set("empty", ""));
    }
    SettingsStore store(file);
    EXPECT_EQ(store.get("data"), std::optional<std::string>("{\"a\": 2}"));
    EXPECT_EQ(store.get("quote'; DROP TABLE settings; --"), std::optional<std::string>("x"));
    EXPECT_FALSE(store.has("gone"));
    EXPECT_TRUE(store.has("empty"));
    EXPECT_EQ(store.get("empty"), std::optional<std::string>(""));
    EXPECT_EQ(store.get("missing", "fallback"), "fallback");
}

TEST(SettingsStore, CorruptStoreIsMovedAsideAndReplaced) {
    test::TempDir dir;
    auto file = dir.path() / "settings.db";
    {
        std::ofstream out(file, std::ios::binary);
        out << std::string(4096, '\x5a') << "this is not a database";
    }
    LogCapture log;
    SettingsStore store(file);
    EXPECT_TRUE(store.persistent());
    EXPECT_TRUE(log.contains("moved aside"));
    EXPECT_TRUE(store.set("k", "v"));
    EXPECT_EQ(store.get("k"), std::optional<std::string>("v"));
    int asideCount = 0;
    for (auto& entry : std::filesystem::directory_iterator(dir.path())) {
        std::string name = entry.path().filename().string();
        if (name.rfind("settings.db.corrupt-", 0) == 0) {
            ++asideCount;
            EXPECT_GT(std::filesystem::file_size(entry.path()), 4000u) << "the old file is kept whole";
        }
    }
    EXPECT_EQ(asideCount, 1);
}

// A writer process killed at random moments never leaves a torn store: the value it last saw
// committed (or the one after it) is read back, and the store opens without being moved aside.
TEST(SettingsStore, SurvivesSigkillDuringWrites) {
    test::TempDir dir;
    auto file = dir.path() / "settings.db";
    std::mt19937 rng(12345);
    long lastCommitted = -1;
    for (int round = 0; round < 50; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            Log::setEnabled(false);
            SettingsStore store(file);
            long next = lastCommitted + 1;
            for (;; ++next) {
                std::string value = std::to_string(next) + ":" + std::string(200 + next % 300, 'v');
                if (!store.set("counter", value)) ::_exit(3);
                store.set("other-" + std::to_string(next % 7), value);
                if (::write(pipeFds[1], &next, sizeof next) != sizeof next) ::_exit(4);
            }
        }
        ::close(pipeFds[1]);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(3000, 25000)(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status))
            << "round " << round << ": writer ended by itself, status " << status;
        long reported = lastCommitted;
        long value = 0;
        while (::read(pipeFds[0], &value, sizeof value) == sizeof value) reported = value;
        ::close(pipeFds[0]);

        LogCapture log;
        SettingsStore store(file);
        ASSERT_FALSE(log.contains("moved aside")) << "round " << round;
        auto stored = store.get("counter");
        if (reported < 0 && !stored) continue;  // killed before the first commit
        ASSERT_TRUE(stored) << "round " << round;
        long read = std::stol(stored->substr(0, stored->find(':')));
        EXPECT_EQ(stored->size(), stored->find(':') + 1 + 200 + read % 300)
            << "torn value in round " << round;
        EXPECT_TRUE(read == reported || read == reported + 1)
            << "round " << round << ": read " << read << ", last reported " << reported;
        lastCommitted = read;
    }
    EXPECT_GT(lastCommitted, 10) << "the writer should get through many writes";
}

}  // namespace
}  // namespace eng
