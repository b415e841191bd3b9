// The built program on the shipped content: the decoration panel's leg of the tour from a fresh
// data folder, then a second run of the program on the same folder, checked by the stored record,
// the log and the named objects beside the screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/Files.h"
#include "engine/services/SettingsStore.h"
#include "game/framework/save/MyDataInfo.h"
#include "game/furniture/persistence/FurnitureCatalogue.h"
#include "support/FreshDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kItems = "Main Camera/MyUI/Banshi_Furniture/BanshiPanel/Scroll/Viewport/";

std::vector<std::string> objectsOn(const fs::path& file) {
    std::vector<std::string> paths;
    const json doc = json::parse(eng::Files::read(file).value_or("{}"), nullptr, false);
    if (doc.is_object() && doc.contains("objects"))
        for (const json& o : doc["objects"]) paths.push_back(o.value("path", ""));
    return paths;
}

bool has(const std::vector<std::string>& paths, const std::string& path) {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

bool hasPrefix(const std::vector<std::string>& paths, const std::string& prefix) {
    return std::any_of(paths.begin(), paths.end(),
                       [&](const std::string& p) { return p.rfind(prefix, 0) == 0; });
}

// A piece of `member` placed anywhere under Floor1.
bool placed(const std::vector<std::string>& paths, const std::string& member) {
    return std::any_of(paths.begin(), paths.end(), [&](const std::string& p) {
        return p.rfind("Floor1/", 0) == 0 && p.find("/" + member + "(Clone)") != std::string::npos;
    });
}

struct LegRun {
    int status = -1;
    std::string log;
};

// One run of the built program on `script`, its screenshots in `dir`/`shots`, its data in `dir`/data.
LegRun runLeg(const fs::path& dir, const std::string& script, const std::string& shots) {
    const fs::path logFile = dir / (shots + ".log");
    const std::string command =
        std::string("\"") + TOYTOWER_BINARY + "\" --headless --scene Main --script \"" +
        TOYTOWER_CONTENT_DIR + "/scripts/" + script + "\" --screenshots \"" + (dir / shots).string() +
        "\" --data-dir \"" + (dir / "data").string() + "\" --log > \"" + logFile.string() + "\" 2>&1";
    LegRun run;
    run.status = std::system(command.c_str());
    run.log = eng::Files::read(logFile).value_or("");
    return run;
}

TEST(PanelTour, TheFloor1LegFurnishesTheRoomFromThePanelFloor4BringsNoPromptAndARestartKeepsIt) {
    const fs::path dir = testsupport::freshDir("tt-panel-tour");
    const LegRun first = runLeg(dir, "floor1-panel.json", "first");
    ASSERT_EQ(first.status, 0) << first.log;
    const std::string& log = first.log;
    auto on = [&](const std::string& shot) { return objectsOn(dir / "first" / (shot + ".objects.json")); };

    const auto open = on("floor1-panel-open");
    EXPECT_FALSE(has(open, "Floor1/CharaFloor_Front/mao")) << "the characters vanish while editing";
    EXPECT_TRUE(has(open, kItems + "Page0/ins/bedroom_ins_01")) << "the floor's block shows";
    EXPECT_TRUE(has(open, kItems + "Page0/ins/bedroom_ins_07/lock"));
    EXPECT_FALSE(hasPrefix(open, kItems + "Page2/ins/electrical_ins_11")) << "the pack waits hidden";

    const auto placedShot = on("floor1-panel-placed");
    for (const char* member : {"bedroom_ins_01", "decorate_ins_01", "decorate_ins_02", "electrical_ins_01"})
        EXPECT_TRUE(placed(placedShot, member)) << member;
    EXPECT_TRUE(has(on("floor1-panel-pack"), kItems + "Page2/ins/electrical_ins_11"))
        << "the prompt's advert opened the pack";
    EXPECT_NE(log.find("InsideRewardAd: closed, reward"), std::string::npos);

    const auto unlocked = on("floor1-panel-unlocked");
    EXPECT_TRUE(has(unlocked, kItems + "Page0/ins/bedroom_ins_07"));
    EXPECT_FALSE(has(unlocked, kItems + "Page0/ins/bedroom_ins_07/lock")) << "its advert opened the lock";

    EXPECT_TRUE(has(on("floor1-panel-closed"), "Floor1/CharaFloor_Front/mao")) << "the characters are back";
    EXPECT_FALSE(hasPrefix(on("floor4-panel-no-prompt"), "Overlay/Game/WatchAdHintPanel/panel"));
    EXPECT_EQ(log.find("WatchAdHintPanel: a prompt"), std::string::npos);

    // What the closing saved comes back with the floor in a second run of the program.
    const LegRun second = runLeg(dir, "floor1-panel-restart.json", "second");
    ASSERT_EQ(second.status, 0) << second.log;
    EXPECT_EQ(second.log.find("step skipped"), std::string::npos) << second.log;
    const auto after = objectsOn(dir / "second" / "floor1-panel-after-restart.objects.json");
    EXPECT_FALSE(fs::exists(dir / "first" / "floor1-panel-after-restart.objects.json"))
        << "the first run ends before the restart";
    for (const char* member : {"bedroom_ins_01", "decorate_ins_01", "decorate_ins_02", "electrical_ins_01"})
        EXPECT_TRUE(placed(after, member)) << member;
    eng::SettingsStore store(dir / "data" / eng::SettingsStore::kFileName);
    tt::MyDataInfo info;
    std::vector<std::string> problems;
    ASSERT_EQ(tt::MyDataInfo::FromJson(store.get("data", ""), info, problems),
              tt::MyDataInfo::ReadResult::Read);
    std::vector<std::string> stored;
    for (const auto& r : info.furnitureDatas[tt::SceneNameType::Floor1])
        if (auto type = tt::FurnitureCatalogue::FromValue(r.furnitureType))
            stored.emplace_back(tt::FurnitureCatalogue::Name(*type));
    for (const char* member : {"bedroom_ins_01", "decorate_ins_01", "decorate_ins_02", "electrical_ins_01"})
        EXPECT_TRUE(std::find(stored.begin(), stored.end(), member) != stored.end()) << member;
    EXPECT_EQ(info.furnitureDatas[tt::SceneNameType::Floor4].size(), 1u) << "Floor4's rug";
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
