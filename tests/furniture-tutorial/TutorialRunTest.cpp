// The built program on the shipped content, from an empty data folder (a new installation, the
// first-run tutorial due): the tutorial's leg through the lobby, Floor1, the panel's page, the
// drag-out and the close, with the stored record afterwards; then a later launch on the same
// folder, where the tutorial is gone and Floor2 is taken at once. And the record a script names
// for a fresh folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/services/SettingsStore.h"
#include "game/framework/save/MyDataInfo.h"
#include "game/framework/save/SaveReadInfo.h"
#include "support/FreshDir.h"
#include "support/LegRun.h"

namespace tutorialtest {
namespace {

using nlohmann::json;

const std::string kUi = "Main Camera/MyUI/";
const std::string kHand = kUi + "Tutorial/LeadHand/Hand";
const std::string kFloor1 = "SelectRoom/Lobby/FloorList_IgnoreUI/Content/Floor1";
const std::string kButton = kUi + "Banshi_Furniture/Furniture_Btn";
const std::string kBack = kUi + "Back_Btn";
const std::string kItem = kUi + "Banshi_Furniture/BanshiPanel/Scroll/Viewport/Page0/ins/bedroom_ins_01";

struct Box {
    float x, y, w, h;
    float cx() const { return x + w / 2; }
    float cy() const { return y + h / 2; }
    bool contains(float px, float py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
};

std::optional<Box> box(const testsupport::LegRun& run, const std::string& shot, const std::string& path) {
    const auto o = run.object(shot, path);
    if (!o || !o->contains("rect")) return std::nullopt;
    const json& r = (*o)["rect"];
    return Box{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
}

// The hand's fingertip: the top of its picture, a third in from the side it points with.
bool fingerOn(const Box& hand, const Box& target) {
    for (float fx : {hand.x + hand.w * 0.32f, hand.x + hand.w * 0.68f})
        if (target.contains(fx, hand.y + 4)) return true;
    return false;
}

std::string stored(const std::filesystem::path& data) {
    return eng::SettingsStore(data / eng::SettingsStore::kFileName)
        .get(tt::SaveReadInfo::kDataKey)
        .value_or("");
}

TEST(TutorialRun, LeadsTheFirstDecorationThenIsGoneAtTheNextLaunch) {
    const std::filesystem::path folder = testsupport::freshDir("tt-tutorial-run");
    {
        testsupport::LegRun run;
        run.runIn(folder, TOYTOWER_BINARY, TOYTOWER_CONTENT_DIR, "tutorial");
        ASSERT_EQ(run.status, 0) << run.log.substr(0, 4000);
        EXPECT_EQ(run.log.find("BeginnerLead: no"), std::string::npos) << "all its scene data is there";

        // The lobby: the list scrolled so that Floor1 is in view, the hand on it.
        const auto hand = box(run, "tutorial-lobby", kHand);
        const auto floor1 = box(run, "tutorial-lobby", kFloor1);
        ASSERT_TRUE(hand && floor1);
        EXPECT_TRUE(fingerOn(*hand, *floor1));

        // Floor1: the mirrored hand on the furniture button, no back button.
        const auto handOn = box(run, "tutorial-floor1", kHand);
        const auto button = box(run, "tutorial-floor1", kButton);
        ASSERT_TRUE(handOn && button);
        EXPECT_TRUE(fingerOn(*handOn, *button));
        EXPECT_FALSE(run.object("tutorial-floor1", kBack));
        EXPECT_TRUE(run.object("tutorial-floor1", kUi + "Tutorial/LeadMaskColl/Hole/BlockLeft"));

        // The page in, the hand on its way from the item, the item's mask up.
        const auto item = box(run, "tutorial-drag-hint", kItem);
        const auto hinting = box(run, "tutorial-drag-hint", kHand);
        ASSERT_TRUE(item && hinting);
        EXPECT_LT(hinting->cx(), item->cx()) << "moving left, into the room";
        EXPECT_TRUE(run.object("tutorial-drag-hint", kUi + "Tutorial/LeadMask/Hole/BlockLeft"));

        // Pulled out: the piece in the room (held by the editing holder), the hand back on the
        // button.
        auto pieceOn = [&](const std::string& shot) {
            const json all = run.objects(shot);
            if (!all.contains("objects")) return false;
            for (const json& o : all["objects"])
                if (o.value("path", "").find("/bedroom_ins_01(Clone)") != std::string::npos) return true;
            return false;
        };
        EXPECT_TRUE(pieceOn("tutorial-dragged-out")) << "bedroom_ins_01 is out in the room";
        const auto back = box(run, "tutorial-dragged-out", kHand);
        const auto buttonAgain = box(run, "tutorial-dragged-out", kButton);
        ASSERT_TRUE(back && buttonAgain);
        EXPECT_TRUE(fingerOn(*back, *buttonAgain));

        // Done: no hand, no mask, the back button back.
        EXPECT_FALSE(run.object("tutorial-done", kHand));
        EXPECT_FALSE(run.object("tutorial-done", kUi + "Tutorial/LeadMask2/Hole/BlockLeft"));
        EXPECT_TRUE(run.object("tutorial-done", kBack));
        // The piece it pulled out stays where it was dropped, on the floor area in view.
        EXPECT_TRUE(run.object("tutorial-done",
                               "Floor1/FurnitureFloor/FurnitureGround/bedroom_ins_01(Clone)/GroundColl"))
            << "the tutorial's piece is placed, not taken away at the close";
    }
    const json record = json::parse(stored(folder / "data"), nullptr, false);
    ASSERT_TRUE(record.is_object());
    EXPECT_FALSE(record.value("beginnerLead", true));
    EXPECT_FALSE(record.value("firstInGame", true));

    {
        testsupport::LegRun again;
        again.runIn(folder, TOYTOWER_BINARY, TOYTOWER_CONTENT_DIR, "tutorial-second-launch");
        ASSERT_EQ(again.status, 0) << again.log.substr(0, 4000);
        EXPECT_FALSE(again.object("tutorial-second-launch", kHand));
        EXPECT_TRUE(again.object("tutorial-second-launch", kFloor1)) << "the list at rest shows Floor1";
        // Floor2 tapped 1.5 s after the launch: the trip starts at once and switches into it.
        EXPECT_NE(again.log.find("startLoadingScene SelectRoom -> Floor2"), std::string::npos);
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

// A script starting somewhere in the building asks for a record with the tutorial done; the
// program writes one only where the data folder holds none.
struct StartCase {
    const char* what;
    const char* record;  // the script's "record", or none
    bool seeded;         // the folder holds a new installation's record before the run
    bool tutorialDue;    // what the stored record says afterwards
};

class ScriptStartRecord : public ::testing::TestWithParam<StartCase> {};

TEST_P(ScriptStartRecord, IsWrittenOnlyIntoAFolderWithoutARecord) {
    const StartCase& c = GetParam();
    const std::filesystem::path folder = testsupport::freshDir("tt-start-record");
    std::filesystem::create_directories(folder / "data");
    if (c.seeded) {
        ASSERT_TRUE(eng::SettingsStore(folder / "data" / eng::SettingsStore::kFileName)
                        .set(tt::SaveReadInfo::kDataKey, tt::MyDataInfo::NewDefault().ToJson()));
    }
    json script = {{"steps", json::array({json{{"waitFrames", 2}}})}};
    if (c.record) script["record"] = c.record;
    std::ofstream(folder / "script.json") << script.dump();
    const std::string cmd =
        std::string("\"") + TOYTOWER_BINARY + "\" --headless --scene Main --log --script \"" +
        (folder / "script.json").string() + "\" --data-dir \"" + (folder / "data").string() + "\" > \"" +
        (folder / "log.txt").string() + "\" 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string stored = eng::SettingsStore(folder / "data" / eng::SettingsStore::kFileName)
                                   .get(tt::SaveReadInfo::kDataKey)
                                   .value_or("{}");
    const json record = json::parse(stored, nullptr, false);
    ASSERT_TRUE(record.is_object()) << stored;
    EXPECT_EQ(record.value("beginnerLead", true), c.tutorialDue) << stored;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

INSTANTIATE_TEST_SUITE_P(Program, ScriptStartRecord,
                         ::testing::Values(StartCase{"FreshFolderTutorialDone", "tutorial-done", false,
                                                     false},
                                           StartCase{"FreshFolderAsInstalled", nullptr, false, true},
                                           StartCase{"KeptRecordStays", "tutorial-done", true, true}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace tutorialtest
