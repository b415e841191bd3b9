// Whole-file reads with their size cap, and the sweep of temporary files that interrupted writes
// leave behind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "Pump.h"
#include "engine/core/Log.h"
#include "engine/services/Files.h"

namespace eng {
namespace {

TEST(Files, ReadsStopAtTheirCapEvenOnEndlessFiles) {
    test::TempDir dir;
    const auto file = dir.path() / "four.txt";
    ASSERT_TRUE(Files::writeAtomic(file, "1234"));
    EXPECT_EQ(Files::read(file, false, 4), std::optional<std::string>("1234"));
    LogCapture log;
    EXPECT_EQ(Files::read(file, false, 3), std::nullopt);
    EXPECT_TRUE(log.contains("larger than 3 bytes"));
    // A device that never ends is read only up to the cap.
    EXPECT_EQ(Files::read("/dev/zero", false, 1 << 20), std::nullopt);
    EXPECT_EQ(Files::read(dir.path() / "missing", true), std::nullopt);
    log.clear();
    EXPECT_EQ(Files::read(dir.path(), false), std::nullopt) << "a folder is no file";
    EXPECT_FALSE(log.lines().empty());
}

TEST(Files, StaleTemporariesAreRemovedAndLiveOnesAndOtherFilesKept) {
    test::TempDir dir;
    // A process that has ended: its number is free (until reused, which this test can live with).
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone);
    const std::string alive = std::to_string(::getppid());
    std::filesystem::create_directories(dir.path() / "promos" / "icons");
    struct Entry {
        std::filesystem::path name;
        bool kept;
    };
    const std::vector<Entry> entries = {
        {"1.mpng.tmp-" + dead + "-0", false},
        {"promos/icons/abc.tmp-" + dead + "-17", false},
        {"2.mpng.tmp-" + std::to_string(::getpid()) + "-3", false},  // an earlier process with this number
        {"3.mpng.tmp-" + alive + "-0", true},                        // a running process may still write it
        {"1.mpng", true},
        {"settings.db", true},
        {"notes.tmp-x-1", true},
        {"report.tmp-", true},
        {".tmp-12-1", true},
    };
    for (const auto& e : entries) std::ofstream(dir.path() / e.name) << "x";
    EXPECT_EQ(Files::removeStaleTemporaries(dir.path()), 3);
    for (const auto& e : entries) EXPECT_EQ(std::filesystem::exists(dir.path() / e.name), e.kept) << e.name;
    EXPECT_EQ(Files::removeStaleTemporaries(dir.path() / "missing"), 0);
}

}  // namespace
}  // namespace eng
