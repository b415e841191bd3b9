// The program on hostile or unlucky save data, run as a child would start it (the first steps of
// the tour, to the lobby): a record nested 100,000 deep, a store locked by another program during
// the launch, and a file system that is full for the program. The child's record survives each,
// byte for byte where the program cannot store, and the lobby is reached every time.
#include <gtest/gtest.h>

#include <limits>

#include "DataFolder.h"
#include "ProgramRun.h"
#include "support/StoreLock.h"

using reltest::DataFolder;

namespace {

reltest::RunResult toLobby(const DataFolder& data, std::optional<long> fileSizeLimit = {}) {
    reltest::RunOptions run;
    run.args = reltest::headlessArgs(data.path());
    run.args.push_back("--script");
    run.args.push_back((reltest::testData() / "to-lobby.json").string());
    run.fileSizeLimitBytes = fileSizeLimit;
    return runProgram(run);
}

bool reachedLobby(const reltest::RunResult& r) {
    return r.exited && r.exitCode == 0 && r.output.find("reliability: in the lobby") != std::string::npos;
}

tt::MyDataInfo parsed(const std::optional<std::string>& text) {
    tt::MyDataInfo info;
    std::vector<std::string> problems;
    EXPECT_TRUE(text);
    if (text) {
        EXPECT_EQ(tt::MyDataInfo::FromJson(*text, info, problems), tt::MyDataInfo::ReadResult::Read);
    }
    return info;
}

TEST(StoreRuns, ARecordNestedTooDeepIsKeptAsideAndBothLaunchesReachTheLobby) {
    DataFolder data;
    const tt::MyDataInfo played = DataFolder::playedRecord();
    std::string deep = played.ToJson();
    deep.replace(deep.find("\"dataVersion\": 1"), 16,
                 "\"dataVersion\": " + std::string(100000, '[') + std::string(100000, ']'));
    data.store(deep);
    for (int launch = 1; launch <= 2; ++launch) {
        SCOPED_TRACE(launch);
        const auto run = toLobby(data);
        ASSERT_TRUE(reachedLobby(run)) << run.output.substr(0, 2000);
        const tt::MyDataInfo info = parsed(data.stored());
        EXPECT_EQ(info.GetInRoom, played.GetInRoom + launch) << "one lobby entry per launch";
        EXPECT_EQ(info.furnitureDatas, played.furnitureDatas);
        EXPECT_TRUE(data.stored("data.unread.1") == deep) << "the text as it was is kept aside";
        EXPECT_FALSE(data.stored("data.unread.2")) << "the second launch finds a clean record";
    }
}

// Another program holds the lock for the whole run. A writer in WAL mode still lets the run read
// the record (its writes wait and are given up at quit); a lock in exclusive mode keeps even
// reading out, and the run plays from a new record. Either way the file keeps the child's record.
TEST(StoreRuns, AStoreLockedDuringTheLaunchKeepsTheChildsRecord) {
    for (const bool exclusiveMode : {false, true}) {
        SCOPED_TRACE(exclusiveMode ? "exclusive locking mode" : "a writer holds the lock");
        DataFolder data;
        const std::string record = DataFolder::playedRecord().ToJson();
        data.store(record);
        testsupport::StoreLock lock(data.settingsFile(), exclusiveMode);
        ASSERT_TRUE(lock.ok());
        const auto run = toLobby(data);
        lock.release();
        ASSERT_TRUE(reachedLobby(run)) << run.output.substr(0, 2000);
        EXPECT_NE(run.output.find("is locked by another program"), std::string::npos);
        EXPECT_EQ(run.output.find("moved aside"), std::string::npos);
        EXPECT_EQ(run.output.find("cannot be read now") != std::string::npos, exclusiveMode)
            << "a new record only when the lock keeps readers out";
        EXPECT_FALSE(data.anyMovedAside());
        EXPECT_TRUE(data.stored() == record) << "byte for byte";
        EXPECT_FALSE(data.stored("data.unread.1"));
    }
}

// The program may not grow any file past a cap: with a small one even the store's shared memory
// file cannot be made, so nothing can be read; with one just above it the record is read but no
// write of it fits.
TEST(StoreRuns, AFullFileSystemKeepsTheChildsRecordAndThePlayGoesOn) {
    const struct {
        long limit;
        const char* line;
    } cases[] = {
        {8 * 1024, "leaves the stored one as it is"},
        {33 * 1024, "cannot be written"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        DataFolder data;
        // Large enough that writing it needs more than the cap allows; at 9 lobby entries the
        // next one makes the text longer, so that it is written whole, not patched in place.
        tt::MyDataInfo played = DataFolder::playedRecord(40);
        played.GetInRoom = 9;
        const std::string record = played.ToJson();
        ASSERT_GT(record.size(), 2u * 33 * 1024);
        data.store(record);
        const auto run = toLobby(data, c.limit);
        ASSERT_TRUE(reachedLobby(run)) << run.output.substr(0, 2000);
        EXPECT_NE(run.output.find(c.line), std::string::npos) << run.output.substr(0, 2000);
        EXPECT_FALSE(data.anyMovedAside());
        EXPECT_TRUE(data.stored() == record) << "byte for byte";
    }
}

}  // namespace
