// The program on the tour, killed (SIGKILL) at random moments, over and over on one data folder.
// After each kill the settings store passes SQLite's integrity check, the save record parses whole
// and every floor picture decodes: a kill may cost the last change, never tear what is stored.
// The moments come from a fixed seed; each run is bounded by its kill.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <iostream>
#include <random>

#include "DataFolder.h"
#include "ProgramRun.h"
#include "engine/render/Png.h"
#include "engine/services/Files.h"
#include "engine/services/ImageDecoder.h"

using reltest::DataFolder;

namespace {

constexpr int kKills = 50;
constexpr unsigned kSeed = 20240611;
// Half the kills fall in the launch (the store opened and checked, the record read, the data
// folder swept), half later, up to the lobby entry and its write in a slow build and the floors
// and their pictures in a fast one.
constexpr int kLaunchEndsMs = 1000;
constexpr int kLongestKillMs = 6000;

// What is wrong with the folder after a kill, or empty.
std::string tearIn(const DataFolder& data) {
    std::string torn;
    if (std::filesystem::exists(data.settingsFile())) {
        sqlite3* db = nullptr;
        sqlite3_open(data.settingsFile().c_str(), &db);
        sqlite3_stmt* check = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
        const bool ok = check && sqlite3_step(check) == SQLITE_ROW &&
                        std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
        sqlite3_finalize(check);
        sqlite3_close(db);
        if (!ok) torn += "the store fails its integrity check; ";
        if (const auto record = data.stored()) {
            tt::MyDataInfo info;
            std::vector<std::string> problems;
            if (tt::MyDataInfo::FromJson(*record, info, problems) != tt::MyDataInfo::ReadResult::Read)
                torn += "the record does not parse whole; ";
        }
        if (data.stored("data.unread.1")) torn += "a record was kept aside; ";
    }
    if (data.anyMovedAside()) torn += "the store was moved aside; ";
    for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
        if (entry.path().extension() != ".mpng") continue;
        const auto bytes = eng::Files::read(entry.path());
        if (!bytes || !eng::ImageDecoder::decode(*bytes))
            torn += entry.path().filename().string() + " does not decode; ";
    }
    return torn;
}

TEST(KillLoop, KillsAtRandomMomentsOfTheTourNeverTearWhatIsStored) {
    DataFolder data;
    // A child's data to keep: a record and a picture of every floor, as the app writes them.
    data.store(DataFolder::playedRecord().ToJson());
    for (int floor = 1; floor <= 6; ++floor)
        ASSERT_TRUE(
            eng::Files::writeAtomic(data.path() / (std::to_string(floor) + ".mpng"),
                                    eng::Png::encode(eng::Image::filled(600, 180, {40, 90, 160, 255}))));
    std::mt19937 rng(kSeed);
    std::bernoulli_distribution late(0.5);
    std::uniform_int_distribution<int> launch(0, kLaunchEndsMs), after(kLaunchEndsMs, kLongestKillMs);
    int kills = 0, tears = 0, finished = 0;
    for (int round = 0; round < kKills; ++round) {
        reltest::RunOptions run;
        run.args = reltest::headlessArgs(data.path());
        run.args.push_back("--script");
        run.args.push_back((std::filesystem::path(TOYTOWER_CONTENT_DIR) / "tour.json").string());
        run.killAfter = std::chrono::milliseconds(late(rng) ? after(rng) : launch(rng));
        run.bound = std::chrono::seconds(120);
        const auto result = reltest::runProgram(run);
        ASSERT_FALSE(result.timedOut) << "round " << round;
        if (result.signal == SIGKILL)
            ++kills;
        else
            ++finished;  // a fast build may reach the tour's end first
        const std::string torn = tearIn(data);
        if (!torn.empty()) {
            ++tears;
            ADD_FAILURE() << "round " << round << ", killed after " << run.killAfter->count()
                          << " us: " << torn;
        }
    }
    tt::MyDataInfo info;
    std::vector<std::string> problems;
    tt::MyDataInfo::FromJson(data.stored().value_or(""), info, problems);
    std::cout << "kill loop: " << kills << " kills, " << finished << " runs ended by themselves, " << tears
              << " tears; the record counts " << info.GetInRoom << " lobby entries\n";
    RecordProperty("kills", kills);
    RecordProperty("tears", tears);
    EXPECT_EQ(tears, 0);
}

}  // namespace
