/*
 * Checks what the settings store keeps through a restart, a killed writer, a corrupt file, a lock
 * and a disk that refuses writes. Each test has its own settings.db in a temporary folder. A store
 * answers from memory even when a write has not reached the file, so the tests open a second store
 * to learn what was really saved. Where set() returns false, the value is still expected from
 * get() in the same run. Log captures are made before the store whose opening messages they are to
 * catch.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <thread>

#include <sqlite3.h>

#include "FailingVfs.h"
#include "Pump.h"
#include "engine/core/Log.h"
#include "engine/services/SettingsStore.h"
#include "support/StoreLock.h"

namespace eng {
namespace {

// Short waits, so that a test of a locked store takes milliseconds.
SettingsStore::Options quickOptions() {
    SettingsStore::Options o;
    o.openWait = std::chrono::milliseconds(20);
    o.writeWait = std::chrono::milliseconds(0);
    o.closeWait = std::chrono::milliseconds(20);
    // Without a pause between tries, a poll() straight after a lock is released can already write
    // what waits.
    o.busyRetry = std::chrono::milliseconds(0);
    o.failedRetry = std::chrono::milliseconds(0);
    return o;
}

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as empty.
std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool anyMovedAside(const std::filesystem::path& dir) {
    for (auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    return false;
}

TEST(SettingsStore, KeepsValuesAcrossARestartAndDeletes) {
    test::TempDir dir;
    auto file = dir.path() / "settings.db";
    {
        // The block closes this store, so that the one opened after it has to read the values from
        // the file.
        SettingsStore store(file);
        EXPECT_TRUE(store.persistent());
        EXPECT_FALSE(store.has("data"));
        EXPECT_TRUE(store.set("data", "{\"a\": 1}"));
        // A key that would break a statement put together from text. It has to come back as a
        // plain key, with the table still there.
        EXPECT_TRUE(store.set("quote'; DROP TABLE settings; --", "x"));
        EXPECT_TRUE(store.set("data", "{\"a\": 2}"));
        EXPECT_TRUE(store.set("gone", "soon"));
        EXPECT_TRUE(store.remove("gone"));
        // An empty value is not a missing one: has() is to be true and get() to give an empty
        // string.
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
        // 4096 bytes of filler and 22 of text, 4118 in all, which is why the file moved aside is
        // expected to be larger than 4000 bytes.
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
        // rfind from position 0 tests whether the name starts with this text, so other files
        // beside the store are not counted.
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
    // The fixed seed gives the same delays in every run, though what the writer has reached at the
    // kill still varies.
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
            // The child opens its own store after the fork, as an SQLite connection must not be
            // carried across one. The parent's store from the round before was closed at the end
            // of that round.
            SettingsStore store(file);
            long next = lastCommitted + 1;
            for (;; ++next) {
                // The filler's length follows from the number, so a torn value can be recognised:
                // 7 gives "7:" and 207 letters, 209 characters in all.
                std::string value = std::to_string(next) + ":" + std::string(200 + next % 300, 'v');
                // _exit leaves the forked copy without running the test framework's exit code. The
                // statuses 3 and 4 tell a failed store from a failed pipe.
                if (!store.set("counter", value)) ::_exit(3);
                store.set("other-" + std::to_string(next % 7), value);
                // Written only after set() has returned true, so every number in the pipe stands
                // for a committed value.
                if (::write(pipeFds[1], &next, sizeof next) != sizeof next) ::_exit(4);
            }
        }
        ::close(pipeFds[1]);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(3000, 25000)(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The writer loops without end, so anything but death by the signal means that one of its
        // writes failed.
        ASSERT_TRUE(WIFSIGNALED(status))
            << "round " << round << ": writer ended by itself, status " << status;
        long reported = lastCommitted;
        // The child is dead and the parent has closed its own writing end, so the reads end once
        // the pipe is empty. The last number read is the newest, and with none the value from the
        // round before stands.
        long value = 0;
        while (::read(pipeFds[0], &value, sizeof value) == sizeof value) reported = value;
        ::close(pipeFds[0]);

        LogCapture log;
        SettingsStore store(file);
        ASSERT_FALSE(log.contains("moved aside")) << "round " << round;
        auto stored = store.get("counter");
        // Allowed only as long as no round has committed anything; after that, a missing value is
        // a failure.
        if (reported < 0 && !stored) continue;  // killed before the first commit
        ASSERT_TRUE(stored) << "round " << round;
        long read = std::stol(stored->substr(0, stored->find(':')));
        EXPECT_EQ(stored->size(), stored->find(':') + 1 + 200 + read % 300)
            << "torn value in round " << round;
        // The kill may fall between the commit and the write to the pipe. If the pipe ends at 41,
        // the store may hold 41 or 42, but nothing older or newer.
        EXPECT_TRUE(read == reported || read == reported + 1)
            << "round " << round << ": read " << read << ", last reported " << reported;
        // The next child counts on from what is stored, not from what was reported, so the numbers
        // go on without a gap.
        lastCommitted = read;
    }
    EXPECT_GT(lastCommitted, 10) << "the writer should get through many writes";
}

// A store another program has locked is never taken for a corrupt one. When it can still be read
// (another writer in WAL mode) the run reads it and its writes wait; when not even that works
// (a lock in exclusive mode), the run keeps its settings in memory and leaves the file alone.
TEST(SettingsStore, ALockedStoreIsWaitedForAndNeverReplaced) {
    for (const bool exclusiveMode : {false, true}) {
        SCOPED_TRACE(exclusiveMode ? "exclusive locking mode" : "a writer holds the lock");
        test::TempDir dir;
        const auto file = dir.path() / "settings.db";
        { ASSERT_TRUE(SettingsStore(file).set("data", "the child's record")); }
        // Read while no store is open, since the temporary one above closes at the end of its
        // statement.
        const std::string before = fileBytes(file);
        testsupport::StoreLock holder(file, exclusiveMode);
        ASSERT_TRUE(holder.ok());
        LogCapture log;
        {
            SettingsStore store(file, quickOptions());
            EXPECT_FALSE(anyMovedAside(dir.path()));
            EXPECT_FALSE(log.contains("moved aside"));
            EXPECT_FALSE(log.contains("replaced"));
            // Beside a writer the old record can be read; in exclusive mode nothing can, so get()
            // finds no value until one is set.
            EXPECT_EQ(store.contentsRead(), !exclusiveMode);
            EXPECT_EQ(store.get("data"),
                      exclusiveMode ? std::nullopt : std::optional<std::string>("the child's record"));
            EXPECT_FALSE(store.set("data", "new"));
            EXPECT_FALSE(store.set("more", "1"));
            EXPECT_EQ(store.get("data"), std::optional<std::string>("new")) << "the run goes on from memory";
            EXPECT_FALSE(store.flush());
            // Two keys wait, "data" and "more".
            EXPECT_EQ(store.pendingWrites(), 2u);
            EXPECT_TRUE(log.contains("is locked by another program"));
        }
        // Released only after the store has closed, so the waiting writes had no chance to land
        // and the old record has to be there still.
        holder.release();
        SettingsStore after(file);
        EXPECT_EQ(after.get("data"), std::optional<std::string>("the child's record"));
        EXPECT_FALSE(after.has("more"));
        if (exclusiveMode) {
            EXPECT_EQ(fileBytes(file), before) << "the file is left as it was, byte for byte";
        }
    }
}

TEST(SettingsStore, WritesThatWaitedForALockLandOnceItIsReleased) {
    test::TempDir dir;
    const auto file = dir.path() / "settings.db";
    { ASSERT_TRUE(SettingsStore(file).set("data", "old")); }
    testsupport::StoreLock holder(file, false);
    LogCapture log;
    SettingsStore store(file, quickOptions());
    ASSERT_EQ(store.condition(), SettingsStore::Condition::Ready);
    EXPECT_FALSE(store.set("data", "one"));
    // The second value for the same key takes the place of the first, so only "two" is to reach
    // the file.
    EXPECT_FALSE(store.set("data", "two"));
    // The key was never stored, yet its removal has to wait for the lock as well and so returns
    // false.
    EXPECT_FALSE(store.remove("gone"));
    // A try while the lock is still held: it has to leave the store busy and must not log the lock
    // a second time.
    store.poll();
    EXPECT_EQ(store.condition(), SettingsStore::Condition::Busy);
    int lockLines = 0;
    for (const auto& line : log.lines())
        lockLines += line.find("is locked by another program") != std::string::npos;
    EXPECT_EQ(lockLines, 1) << "logged once for the whole spell";
    holder.release();
    store.poll();
    EXPECT_EQ(store.pendingWrites(), 0u);
    EXPECT_EQ(store.condition(), SettingsStore::Condition::Ready);
    // A separate store reads the file here; asking the first one would only show its memory.
    EXPECT_EQ(SettingsStore(file).get("data"), std::optional<std::string>("two"));
    EXPECT_TRUE(store.set("data", "three")) << "writes go straight through again";
}

// A disk that refuses writes (full, or failing) keeps the file as it was; the run goes on from
// memory, logs once, and stores what waited when the disk takes writes again.
TEST(SettingsStore, RefusedWritesKeepTheFileAndLandWhenTheDiskTakesThemAgain) {
    test::FailingVfs::install();
    SettingsStore::Options options = quickOptions();
    // Only stores opened with these options ask for the failing layer. The plain ones that prepare
    // and check the file do not name it.
    options.vfs = test::FailingVfs::kName;
    for (const int code : {SQLITE_FULL, SQLITE_IOERR_WRITE}) {
        SCOPED_TRACE(code);
        test::TempDir dir;
        const auto file = dir.path() / "settings.db";
        { ASSERT_TRUE(SettingsStore(file).set("data", "the child's record")); }
        const std::string before = fileBytes(file);
        LogCapture log;
        {
            SettingsStore store(file, options);
            ASSERT_EQ(store.get("data"), std::optional<std::string>("the child's record"));
            // Switched on after the store has opened and read the record, so that only the writes
            // are refused.
            test::FailingVfs::failWritesWith(code);
            EXPECT_FALSE(store.set("data", "lost?"));
            EXPECT_FALSE(store.set("data", "never stored"));
            EXPECT_EQ(store.condition(), SettingsStore::Condition::Refused);
            EXPECT_EQ(store.get("data"), std::optional<std::string>("never stored"));
        }  // closing tries once more, and is refused too
        // Code 0 ends the refusals. It comes after the block, so that the last try on closing is
        // refused too.
        test::FailingVfs::failWritesWith(0);
        int refusedLines = 0;
        for (const auto& line : log.lines())
            refusedLines += line.find("cannot be written") != std::string::npos;
        EXPECT_EQ(refusedLines, 1);
        EXPECT_TRUE(log.contains("could not be stored before closing"));
        EXPECT_EQ(SettingsStore(file).get("data"), std::optional<std::string>("the child's record"));
        EXPECT_FALSE(anyMovedAside(dir.path()));
        EXPECT_EQ(fileBytes(file), before) << "the file is left as it was, byte for byte";

        // The second half keeps one store open through a refusal and its end: the value that
        // waited has to land with flush(), without being set again.
        SettingsStore store(file, options);
        test::FailingVfs::failWritesWith(code);
        EXPECT_FALSE(store.set("data", "later"));
        test::FailingVfs::failWritesWith(0);
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(SettingsStore(file).get("data"), std::optional<std::string>("later"));
    }
    // Shows that the refusals came from the failing layer, and that the test did not pass without
    // using it.
    EXPECT_GT(test::FailingVfs::writesRefused(), 0);
}

// Only SQLite's own verdict moves a file aside: files it can open but not use for other reasons
// stay where they are, and this run lives in memory.
TEST(SettingsStore, AFileThatCannotBeOpenedIsLeftWhereItIs) {
    test::TempDir dir;
    const auto file = dir.path() / "settings.db";
    // The folder inside makes it visible if the store were to move or replace what it finds at its
    // path.
    std::filesystem::create_directories(file / "inside");  // a folder where the file should be
    LogCapture log;
    SettingsStore store(file, quickOptions());
    EXPECT_FALSE(store.persistent());
    EXPECT_FALSE(log.contains("moved aside"));
    EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
    // False because nothing reached a file, though the value is kept in memory, as the next check
    // shows.
    EXPECT_FALSE(store.set("k", "v"));
    EXPECT_EQ(store.get("k"), std::optional<std::string>("v"));
}

}  // namespace
}  // namespace eng
