// The built program on the shipped content: the decoration panel's leg of the tour from a fresh
// data folder, then a second run of the program on the same folder, checked by the stored record,
// the log and the named objects beside the screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/SettingsStore.h"
#include "game/framework/save/MyDataInfo.h"
#include "game/furniture/persistence/FurnitureCatalogue.h"
#include "support/FreshDir.h"
#include "support/LegRun.h"

namespace {

namespace fs = std::filesystem;

// Ends with a slash so that a page and item path can be appended directly.
const std::string kItems = "Main Camera/MyUI/Banshi_Furniture/BanshiPanel/Scroll/Viewport/";

// Compares whole paths, so a listed child does not count as its parent.
bool has(const std::vector<std::string>& paths, const std::string& path) {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

// rfind with start 0 can match only at the very beginning. The prefix covers the object itself,
// everything below it and any neighbour whose name begins the same way.
bool hasPrefix(const std::vector<std::string>& paths, const std::string& prefix) {
    return std::any_of(paths.begin(), paths.end(),
                       [&](const std::string& p) { return p.rfind(prefix, 0) == 0; });
}

// A piece of `member` placed anywhere under Floor1.
bool placed(const std::vector<std::string>& paths, const std::string& member) {
    // Both conditions matter: "Floor1/" at the start leaves out the panel's own items, which live
    // under the camera, and the slash before the name with "(Clone)" right behind it keeps longer
    // names from matching.
    return std::any_of(paths.begin(), paths.end(), [&](const std::string& p) {
        return p.rfind("Floor1/", 0) == 0 && p.find("/" + member + "(Clone)") != std::string::npos;
    });
}

// The options the leg has always run with: the system's language, not a set one.
const std::string kArgs = "--scene Main --log";

// Both runs share one data folder, so whatever the second run shows of the first can only have
// come through the saved data.
TEST(PanelTour, TheFloor1LegFurnishesTheRoomFromThePanelFloor4BringsNoPromptAndARestartKeepsIt) {
    const fs::path dir = testsupport::freshDir("tt-panel-tour");
    testsupport::LegRun first;
    first.runIn(dir, TOYTOWER_BINARY, TOYTOWER_CONTENT_DIR, "floor1-panel", kArgs);
    // The later checks read the shots and the log of this run, so a failed run stops the test here
    // and prints its log.
    ASSERT_EQ(first.status, 0) << first.log;
    const std::string& log = first.log;
    auto on = [&](const std::string& shot) { return first.paths(shot); };

    const auto open = on("floor1-panel-open");
    EXPECT_FALSE(has(open, "Floor1/CharaFloor_Front/mao")) << "the characters vanish while editing";
    EXPECT_TRUE(has(open, kItems + "Page0/ins/bedroom_ins_01")) << "the floor's block shows";
    EXPECT_TRUE(has(open, kItems + "Page0/ins/bedroom_ins_07/lock"));
    // The prefix form is used for absence, so neither the item nor anything below it may be
    // listed.
    EXPECT_FALSE(hasPrefix(open, kItems + "Page2/ins/electrical_ins_11")) << "the pack waits hidden";

    const auto placedShot = on("floor1-panel-placed");
    for (const char* member : {"bedroom_ins_01", "decorate_ins_01", "decorate_ins_02", "electrical_ins_01"})
        EXPECT_TRUE(placed(placedShot, member)) << member;
    EXPECT_TRUE(has(on("floor1-panel-pack"), kItems + "Page2/ins/electrical_ins_11"))
        << "the prompt's advert opened the pack";
    EXPECT_NE(log.find("InsideRewardAd: closed, reward"), std::string::npos);

    const auto unlocked = on("floor1-panel-unlocked");
    // The item has to be found as well as its lock missing, since an item that is absent
    // altogether would also show no lock.
    EXPECT_TRUE(has(unlocked, kItems + "Page0/ins/bedroom_ins_07"));
    EXPECT_FALSE(has(unlocked, kItems + "Page0/ins/bedroom_ins_07/lock")) << "its advert opened the lock";

    EXPECT_TRUE(has(on("floor1-panel-closed"), "Floor1/CharaFloor_Front/mao")) << "the characters are back";
    // Checked twice: no prompt panel among the objects of the shot, and no prompt written to the
    // log at any point of the run.
    EXPECT_FALSE(hasPrefix(on("floor4-panel-no-prompt"), "Overlay/Game/WatchAdHintPanel/panel"));
    EXPECT_EQ(log.find("WatchAdHintPanel: a prompt"), std::string::npos);

    // What the closing saved comes back with the floor in a second run of the program.
    testsupport::LegRun second;
    // Same folder and same arguments as the first run, only the leg differs, so the room has to be
    // rebuilt from the stored record.
    second.runIn(dir, TOYTOWER_BINARY, TOYTOWER_CONTENT_DIR, "floor1-panel-restart", kArgs);
    ASSERT_EQ(second.status, 0) << second.log;
    // The exit status alone does not tell whether every step ran, so the log must also be free of
    // skipped steps.
    EXPECT_EQ(second.log.find("step skipped"), std::string::npos) << second.log;
    const auto after = second.paths("floor1-panel-after-restart");
    EXPECT_FALSE(fs::exists(first.shots / "floor1-panel-after-restart.objects.json"))
        << "the first run ends before the restart";
    for (const char* member : {"bedroom_ins_01", "decorate_ins_01", "decorate_ins_02", "electrical_ins_01"})
        EXPECT_TRUE(placed(after, member)) << member;
    // The store is opened after both runs have ended, so it shows the record as the second run
    // left it: the restart must not have lost any piece.
    eng::SettingsStore store(dir / "data" / eng::SettingsStore::kFileName);
    tt::MyDataInfo info;
    std::vector<std::string> problems;
    // Any result other than Read ends the test, because the rows compared below would then not
    // come from the record.
    ASSERT_EQ(tt::MyDataInfo::FromJson(store.get("data", ""), info, problems),
              tt::MyDataInfo::ReadResult::Read);
    std::vector<std::string> stored;
    // Stored values are turned back into catalogue names. A value the catalogue does not know is
    // skipped here and shows up as a missing member below.
    for (const auto& r : info.furnitureDatas[tt::SceneNameType::Floor1])
        if (auto type = tt::FurnitureCatalogue::FromValue(r.furnitureType))
            stored.emplace_back(tt::FurnitureCatalogue::Name(*type));
    for (const char* member : {"bedroom_ins_01", "decorate_ins_01", "decorate_ins_02", "electrical_ins_01"})
        EXPECT_TRUE(std::find(stored.begin(), stored.end(), member) != stored.end()) << member;
    // The exact count also catches a piece saved twice or a Floor1 piece saved under the wrong
    // floor.
    EXPECT_EQ(info.furnitureDatas[tt::SceneNameType::Floor4].size(), 1u) << "Floor4's rug";
    std::error_code ec;
    // The error_code form does not throw, so a folder that cannot be removed does not fail the
    // test. A failed assert returns before this line and leaves the folder in place.
    fs::remove_all(dir, ec);
}

}  // namespace
