// The built program on the shipped content: Floor1's furniture leg of the tour run from a data
// folder seeded with the shipped layout, then the restart leg on the same folder. Checked by the
// stored record and by the named objects beside the screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/services/Files.h"
#include "engine/services/SettingsStore.h"
#include "game/framework/save/MyDataInfo.h"
#include "support/FreshDir.h"
#include "support/LegRun.h"

namespace {

namespace fs = std::filesystem;

// The options the leg has always run with: the system's language, not a set one.
const std::string kArgs = "--scene Main --log";

// Opens the settings file anew on each call, so it sees what the program left on disk. A record
// that cannot be read fails the test but does not stop it, and the caller still gets the object.
tt::MyDataInfo storedRecord(const fs::path& dir) {
    eng::SettingsStore store(dir / "data" / eng::SettingsStore::kFileName);
    tt::MyDataInfo info;
    std::vector<std::string> problems;
    EXPECT_EQ(tt::MyDataInfo::FromJson(store.get("data", ""), info, problems),
              tt::MyDataInfo::ReadResult::Read);
    return info;
}

// Looks for the member name followed by "(Clone)" anywhere in a path, so the piece itself and
// objects below it both match. The suffix also keeps a bare name elsewhere from counting.
bool listsPiece(const std::vector<std::string>& paths, const std::string& member) {
    for (const std::string& p : paths)
        if (p.find(member + "(Clone)") != std::string::npos) return true;
    return false;
}

// Gives a copy of the first record of that type, or nothing. That is enough here because the
// tour's layout is looked up with one piece per type.
std::optional<tt::furnitureData> recordOf(const std::vector<tt::furnitureData>& list, int type) {
    for (const auto& r : list)
        if (r.furnitureType == type) return r;
    return std::nullopt;
}

// Catalogue values: bedroom_ins_01, furniture_ins_01, decorate_ins_01, decorate_ins_02 and
// electrical_ins_01, in this order.
constexpr int kBed = 48, kChair = 55, kRug = 76, kPicture = 77, kLamp = 65;

TEST(FurnitureTour, TheFloor1LegEditsTheSeededLayoutAndARestartShowsWhatWasKept) {
    const fs::path dir = testsupport::freshDir("tt-furniture-tour");
    fs::create_directories(dir / "data");
    {
        const auto seed =
            eng::Files::read(fs::path(TOYTOWER_CONTENT_DIR) / "scripts/floor1-furniture-seed.json");
        ASSERT_TRUE(seed.has_value());
        // Lives only inside this block, so the seeding store is gone before the program opens the
        // same file.
        eng::SettingsStore store(dir / "data" / eng::SettingsStore::kFileName);
        ASSERT_TRUE(store.set("data", *seed));
    }
    testsupport::LegRun first;
    first.runIn(dir, TOYTOWER_BINARY, TOYTOWER_CONTENT_DIR, "floor1-furniture", kArgs);
    ASSERT_EQ(first.status, 0) << first.log;
    // The exit status alone would not show that a step of the leg was passed over, so the log is
    // searched for it.
    EXPECT_EQ(first.log.find("step skipped"), std::string::npos) << first.log;
    EXPECT_EQ(first.log.find("FurnitureSceneGlobal: Floor1 record"), std::string::npos)
        << "the seed is sound";

    const auto rebuilt = first.paths("floor1-furniture-rebuilt");
    for (const char* member :
         {"bedroom_ins_01", "furniture_ins_01", "decorate_ins_01", "decorate_ins_02", "electrical_ins_01"})
        EXPECT_TRUE(listsPiece(rebuilt, member)) << member << " rebuilt";
    const auto floating = first.paths("floor1-furniture-floating");
    EXPECT_FALSE(listsPiece(floating, "furniture_ins_01")) << "the chair went on the delete tool";
    bool rugFloats = false;
    // The parent's name is part of the search text: the rug has to hang under the floating holder,
    // not merely exist.
    for (const std::string& p : floating)
        rugFloats |= p.find("FloatFurniture/decorate_ins_01(Clone)") != std::string::npos;
    EXPECT_TRUE(rugFloats) << "the rug is on the floating holder";
    const auto editing = first.paths("floor1-furniture-editing");
    EXPECT_NE(std::find(editing.begin(), editing.end(), "Main Camera/MyUI/Banshi_Furniture/Furniture_Btn"),
              editing.end());

    // Saved when the panel closed: the moved bed, the picture and the lamp as they were.
    const tt::MyDataInfo afterFirst = storedRecord(dir);
    const auto& floor1 = afterFirst.furnitureDatas.at(tt::SceneNameType::Floor1);
    // Five pieces were rebuilt; the deleted chair and the floating rug are not stored, which
    // leaves three.
    EXPECT_EQ(floor1.size(), 3u);
    const auto bed = recordOf(floor1, kBed);
    ASSERT_TRUE(bed.has_value());
    // A loose bound: a drag ends at no exact spot, so a shift of more than one unit from 12 is
    // enough.
    EXPECT_LT(bed->pos_W.x, 11.0f) << "moved left from x 12";
    EXPECT_FALSE(recordOf(floor1, kChair)) << "deleted";
    EXPECT_FALSE(recordOf(floor1, kRug)) << "it floated when the panel closed";
    ASSERT_TRUE(recordOf(floor1, kPicture));
    const auto lamp = recordOf(floor1, kLamp);
    ASSERT_TRUE(lamp.has_value());
    EXPECT_EQ(lamp->parentPath, "FurnitureFrame/Ceiling");

    testsupport::LegRun second;
    // Runs on the same folder without seeding again, so its only source for the layout is what the
    // first run stored.
    second.runIn(dir, TOYTOWER_BINARY, TOYTOWER_CONTENT_DIR, "floor1-furniture-restart", kArgs);
    ASSERT_EQ(second.status, 0) << second.log;
    const auto restarted = second.paths("floor1-furniture-after-restart");
    for (const char* kept : {"bedroom_ins_01", "decorate_ins_02", "electrical_ins_01"})
        EXPECT_TRUE(listsPiece(restarted, kept)) << kept;
    for (const char* gone : {"furniture_ins_01", "decorate_ins_01"})
        EXPECT_FALSE(listsPiece(restarted, gone)) << gone;
    EXPECT_TRUE(fs::is_regular_file(second.shots / "floor1-furniture-after-restart.png"));
    // Nothing changed without editing.
    const tt::MyDataInfo afterSecond = storedRecord(dir);
    // Compares the whole list, order and positions included, so a restart may not shift a piece
    // even slightly.
    EXPECT_EQ(afterSecond.furnitureDatas.at(tt::SceneNameType::Floor1), floor1);
    // A failed ASSERT returns before this line, so the folder with its record then stays on disk.
    fs::remove_all(dir);
}

}  // namespace
