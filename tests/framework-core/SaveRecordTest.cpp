// The save record: first launch, reading old and damaged texts, the stored form, writes at quit,
// and two launches in a row sharing a data folder (in-process and through the player program).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/DataPaths.h"
#include "engine/services/SettingsStore.h"
#include "engine/testing/TestWorld.h"
#include "game/framework/save/MyPath.h"
#include "game/framework/save/MyVersionChecker.h"
#include "game/framework/save/SaveReadInfo.h"
#include "game/framework/save/SaveStartup.h"
#include "support/StoreLock.h"

using namespace tt;
namespace fs = std::filesystem;

namespace {

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::setEnabled(true);
        dir = fs::temp_directory_path() /
              ("tt-save-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        eng::DataPaths::setDataDir(dir);
    }
    void TearDown() override {
        eng::DataPaths::setDataDir({});
        fs::remove_all(dir);
    }
    fs::path settingsFile() const { return dir / eng::SettingsStore::kFileName; }
    std::optional<std::string> stored(const std::string& key = "data") const {
        eng::SettingsStore store(settingsFile());
        return store.get(key);
    }
    void store(const std::string& text, const std::string& key = "data") const {
        eng::SettingsStore s(settingsFile());
        ASSERT_TRUE(s.set(key, text));
    }

    fs::path dir;
};

const char* kOldRecord = R"({
  "dataVersion": 1,
  "storeVersion_ios": "0.0.1",
  "firstInGame": false,
  "OpenGameTimes": 0,
  "GetInRoom": 4,
  "furnitureDatas": {
    "Floor2": [ { "furnitureType": 100, "siteType": 2, "pos_W": {"x": 1.5, "y": -2, "z": 0.25},
                  "parentPath": "Room/Wall", "SortingOrder": 12,
                  "endBounds": {"center": {"x": 1, "y": 2, "z": 3}, "size": {"x": 4, "y": 5, "z": 6}} } ]
  },
  "unlockFloorID": null,
  "somethingNew": true
})";

}  // namespace

TEST_F(SaveTest, FirstLaunchStoresTheDefaultRecordInFieldOrder) {
    eng::TestWorld world;
    MyDataInfo& info = SaveReadInfo::Instance()->DataInfo();
    EXPECT_EQ(info.dataVersion, 1);  // raised in memory only
    EXPECT_TRUE(info.firstInGame);
    EXPECT_TRUE(info.beginnerLead);

    const auto text = stored();
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, R"({
  "dataVersion": 0,
  "storeVersion_ios": "0.0.1",
  "firstInGame": true,
  "OpenGameTimes": 0,
  "GetInRoom": 0,
  "furnitureDatas": {},
  "unlockFloorID": null,
  "beginnerLead": true
})");
}

TEST_F(SaveTest, OlderRecordWithoutTutorialFlagReadsItAsFalseAndKeepsFurniture) {
    store(kOldRecord);
    eng::LogCapture log;
    eng::TestWorld world;
    MyDataInfo& info = SaveReadInfo::Instance()->DataInfo();
    EXPECT_FALSE(info.beginnerLead);
    EXPECT_EQ(info.GetInRoom, 4);
    ASSERT_EQ(info.furnitureDatas.size(), 1u);
    const furnitureData& piece = info.furnitureDatas.at(SceneNameType::Floor2).at(0);
    EXPECT_EQ(piece.furnitureType, 100);
    EXPECT_EQ(piece.pos_W, eng::Vector3(1.5f, -2, 0.25f));
    EXPECT_EQ(piece.parentPath, "Room/Wall");
    EXPECT_EQ(piece.endBounds.size, eng::Vector3(4, 5, 6));
    EXPECT_FALSE(log.contains("skipped"));
    EXPECT_FALSE(eng::SettingsStore(settingsFile()).has("data.unread.1"));
}

TEST_F(SaveTest, FurnitureIsStoredUnderFloorNamesAndRoundTrips) {
    MyDataInfo written;
    {
        eng::TestWorld world;
        SaveReadInfo* save = SaveReadInfo::Instance();
        furnitureData piece;
        piece.furnitureType = 342;
        piece.siteType = 4;
        piece.pos_W = {-3, 5.4f, 1};
        piece.parentPath = "Ceiling";
        piece.SortingOrder = -7;
        piece.endBounds = {{1, 1, 1}, {2, 0.5f, 0}};
        save->DataInfo().furnitureDatas[SceneNameType::Floor6] = {piece, piece};
        save->DataInfo().unlockFloorID = std::vector<int>{3};
        save->CreateJson();
        written = save->DataInfo();
    }
    const std::string text = *stored();
    EXPECT_NE(text.find("\"Floor6\": ["), std::string::npos);
    EXPECT_EQ(text.find("\"8\""), std::string::npos);
    EXPECT_NE(text.find("\"pos_W\": {\n"), std::string::npos);

    eng::TestWorld world;
    EXPECT_EQ(SaveReadInfo::Instance()->DataInfo(), written);
}

TEST_F(SaveTest, UnreadableTopLevelIsKeptAsideAndReplaced) {
    for (const std::string bad : {"null", "{\"dataVersion\": 1, \"furnit", "[1, 2]", "", "42"}) {
        SCOPED_TRACE(bad);
        fs::remove_all(dir);
        fs::create_directories(dir);
        store(bad);
        store("older copy", "data.unread.1");
        eng::LogCapture log;
        {
            eng::TestWorld world;
            MyDataInfo& info = SaveReadInfo::Instance()->DataInfo();
            EXPECT_TRUE(info.firstInGame);
            EXPECT_TRUE(info.beginnerLead);
            EXPECT_TRUE(log.contains("cannot be read"));
        }
        EXPECT_EQ(stored("data.unread.1"), "older copy");  // never overwritten
        EXPECT_EQ(stored("data.unread.2"), bad);
        MyDataInfo reread;
        std::vector<std::string> problems;
        EXPECT_EQ(MyDataInfo::FromJson(*stored(), reread, problems), MyDataInfo::ReadResult::Read);
    }
}

TEST_F(SaveTest, BadEntriesAreSkippedWithALogLineAndTheTextIsKeptAside) {
    const std::string text = R"({
  "GetInRoom": "three",
  "beginnerLead": true,
  "furnitureDatas": {
    "3": [ {"furnitureType": 1} ],
    "SelectRoom": [ {"furnitureType": 2} ],
    "Floor1": [ {"furnitureType": 5, "siteType": 1}, "junk", {"furnitureType": 9999},
                {"furnitureType": 6, "pos_W": {"x": "left"}}, {"furnitureType": 7, "endBounds": 3} ],
    "Floor3": 17
  }
})";
    store(text);
    eng::LogCapture log;
    {
        eng::TestWorld world;
        MyDataInfo& info = SaveReadInfo::Instance()->DataInfo();
        EXPECT_EQ(info.GetInRoom, 0);
        EXPECT_TRUE(info.beginnerLead);
        ASSERT_EQ(info.furnitureDatas.size(), 1u);
        ASSERT_EQ(info.furnitureDatas.at(SceneNameType::Floor1).size(), 1u);
        EXPECT_EQ(info.furnitureDatas.at(SceneNameType::Floor1)[0].furnitureType, 5);
    }
    for (const char* line : {"field GetInRoom", "key '3' is not a floor", "key 'SelectRoom' is not a floor",
                             "furniture 1 of Floor1", "furniture 2 of Floor1", "furniture 3 of Floor1",
                             "furniture 4 of Floor1", "Floor3 is not a list"})
        EXPECT_TRUE(log.contains(line)) << line;
    EXPECT_EQ(stored("data.unread.1"), text);
}

// A value nested 100,000 deep inside a known field: the reader cuts it off, the field keeps its
// default, the rest of the record is read, the text is kept aside, and no log line quotes more
// than a short prefix of it. The next launch reads the record written over it.
TEST_F(SaveTest, ARecordNestedTooDeepIsKeptAsideAndTheRestIsRead) {
    std::string deep = kOldRecord;
    deep.replace(deep.find("\"dataVersion\": 1"), 16,
                 "\"dataVersion\": " + std::string(100000, '[') + std::string(100000, ']'));
    store(deep);
    for (int launch = 1; launch <= 2; ++launch) {
        SCOPED_TRACE(launch);
        eng::LogCapture log;
        {
            eng::TestWorld world;
            SaveStartup::Install();
            world.step();
            const MyDataInfo& info = SaveReadInfo::Instance()->DataInfo();
            EXPECT_EQ(info.dataVersion, 1);
            EXPECT_EQ(info.GetInRoom, 4);
            ASSERT_EQ(info.furnitureDatas.count(SceneNameType::Floor2), 1u);
            EXPECT_EQ(info.furnitureDatas.at(SceneNameType::Floor2).size(), 1u);
        }
        EXPECT_EQ(log.contains("\"dataVersion\" nests deeper than"), launch == 1);
        for (const auto& line : log.lines()) EXPECT_LT(line.size(), 300u) << line.substr(0, 300);
        EXPECT_EQ(stored("data.unread.1"), deep);
        EXPECT_FALSE(stored("data.unread.2"));
    }
}

// Another program holds the store locked while the app starts: nothing can be read, so the launch
// plays from a new record, and the child's record is still there, byte for byte, afterwards.
TEST_F(SaveTest, AStoreLockedAtLaunchIsNeverWrittenOver) {
    store(kOldRecord);
    testsupport::StoreLock lock(settingsFile(), /*exclusiveMode=*/true);
    ASSERT_TRUE(lock.ok());
    eng::LogCapture log;
    {
        eng::TestWorld world;
        SaveStartup::Install();
        world.step();
        MyDataInfo& info = SaveReadInfo::Instance()->DataInfo();
        EXPECT_TRUE(info.beginnerLead) << "a new record";
        info.GetInRoom = 9;
        SaveReadInfo::Instance()->CreateJson();
        world.step(3);
    }
    lock.release();
    EXPECT_TRUE(log.contains("leaves the stored one as it is"));
    EXPECT_EQ(stored(), std::string(kOldRecord));
    EXPECT_FALSE(stored("data.unread.1"));
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
}

TEST_F(SaveTest, QuitWritesTheRecordEvenWhenNothingChanged) {
    store(kOldRecord);
    {
        eng::TestWorld world;
        SaveReadInfo::Instance();
        world.step();
        store("overwritten behind the app's back");
        world.engine().quit();
        EXPECT_NE(stored()->find("\"GetInRoom\": 4"), std::string::npos);
        // The raised format version is written with it.
        EXPECT_NE(stored()->find("\"dataVersion\": 1"), std::string::npos);
    }
}

TEST_F(SaveTest, TwoLaunchesShareTheRecordThroughTheSettingsFile) {
    {
        eng::TestWorld world;
        SaveStartup::Install();
        world.step();
        SaveReadInfo::Instance()->DataInfo().GetInRoom = 2;
        SaveReadInfo::Instance()->DataInfo().beginnerLead = false;
        SaveReadInfo::Instance()->DataInfo().firstInGame = false;
    }  // the engine quits: the record is written
    eng::TestWorld world;
    SaveStartup::Install();
    world.step();
    EXPECT_EQ(SaveReadInfo::Instance()->DataInfo().GetInRoom, 2);
    EXPECT_FALSE(SaveReadInfo::Instance()->DataInfo().beginnerLead);
    EXPECT_FALSE(SaveReadInfo::Instance()->DataInfo().firstInGame);
}

TEST_F(SaveTest, TestWorldsDoNotGetTheRecordUnlessTheyRunTheAppStartUp) {
    {
        eng::TestWorld world;
        world.step();
        EXPECT_FALSE(fs::exists(settingsFile()));
        EXPECT_EQ(MyPath::_MyPath(), dir.string() + "/");
    }
    {
        eng::TestWorld world(1.0 / 60.0, /*appStartupHooks=*/true);
        world.step();
        EXPECT_TRUE(fs::exists(settingsFile()));
    }
}

TEST(VersionAnswer, TakesTheFirstVersionValueAndRejectsGarbage) {
    EXPECT_EQ(
        MyVersionChecker::VersionFromAnswer(R"({"results":[{"version" : "2.3.1", "x":1}, {"version":"9"}]})"),
        "2.3.1");
    for (const char* bad : {"", "{}", R"("version": 3)", R"("version": "")", R"("version":"unterminated)",
                            "\"version\":\"a\x01\""})
        EXPECT_EQ(MyVersionChecker::VersionFromAnswer(bad), std::nullopt) << bad;
    EXPECT_EQ(MyVersionChecker::VersionFromAnswer("\"version\":\"" + std::string(200, '1') + "\""),
              std::nullopt);
    MyVersionChecker checker;
    EXPECT_EQ(checker.LookupAddress("12 34&x=1"), checker.lookupUrl + "?id=12%2034%26x%3D1");
}

namespace {

int run(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST_F(SaveTest, PlayerProgramRunTwiceReadsBackItsRecord) {
    const std::string binary = TOYTOWER_BINARY;
    const fs::path help = dir / "help.txt";
    run("'" + binary + "' --help > '" + help.string() + "' 2>&1");
    std::ifstream in(help);
    const std::string usage((std::istreambuf_iterator<char>(in)), {});
    if (usage.find("--headless") == std::string::npos)
        GTEST_SKIP() << "the player program does not take --headless yet";
    const fs::path scenes = fs::path(TOYTOWER_CONTENT_DIR) / "scenes";
    if (!fs::exists(scenes / "Start.scene.json") && !fs::exists(scenes / "Main.scene.json"))
        GTEST_SKIP() << "there is no first scene for the player program to start with yet";

    const fs::path data = dir / "player";
    const std::string args =
        " --headless --frames 30 --log --data-dir '" + data.string() + "' > /dev/null 2>&1";
    ASSERT_EQ(run("'" + binary + "'" + args), 0);
    auto first = eng::SettingsStore(data / eng::SettingsStore::kFileName).get("data");
    ASSERT_TRUE(first) << "the first run stored no record";
    EXPECT_NE(first->find("\"dataVersion\": 1"), std::string::npos) << *first;

    // Change the stored record between runs: the second run must read it and write it back.
    std::string changed = *first;
    const auto at = changed.find("\"GetInRoom\": 0");
    ASSERT_NE(at, std::string::npos);
    changed.replace(at, 14, "\"GetInRoom\": 5");
    ASSERT_TRUE(eng::SettingsStore(data / eng::SettingsStore::kFileName).set("data", changed));
    ASSERT_EQ(run("'" + binary + "'" + args), 0);
    auto second = eng::SettingsStore(data / eng::SettingsStore::kFileName).get("data");
    ASSERT_TRUE(second);
    EXPECT_NE(second->find("\"GetInRoom\": 5"), std::string::npos) << *second;
}
