// The built program on the shipped content: the panel goods leg from a fresh data folder (the
// ball behind the table, the music box, a ball deleted on the tool, the cake and the cup given to
// gou, tuzi dressed, all still there after the lobby), checked by the named objects beside the
// screenshots and the stored record; a second run on that data folder shows none of them.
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

const char* const kPanelGoods[] = {"decorate_tong_03", "decorate_tong_04",  "foodf_royal_01",
                                   "foodf_royal_02",   "decorate_magic_06", "decorate_magic_04",
                                   "decorate_magic_05"};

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

// Paths ending in the clone of `member` (its own collider, not its children's).
std::vector<std::string> clonesOf(const std::vector<std::string>& paths, const std::string& member) {
    std::vector<std::string> out;
    const std::string tail = "/" + member + "(Clone)";
    for (const std::string& p : paths)
        if (p.size() >= tail.size() && p.compare(p.size() - tail.size(), tail.size(), tail) == 0)
            out.push_back(p);
    return out;
}

std::string run(const fs::path& dir, const std::string& script, const fs::path& shots) {
    const fs::path logFile = dir / (script + ".log");
    const std::string command =
        std::string("\"") + TOYTOWER_BINARY + "\" --headless --scene Main --script \"" +
        TOYTOWER_CONTENT_DIR + "/scripts/" + script + ".json\" --screenshots \"" + shots.string() +
        "\" --data-dir \"" + (dir / "data").string() + "\" --log > \"" + logFile.string() + "\" 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << eng::Files::read(logFile).value_or("");
    return eng::Files::read(logFile).value_or("");
}

TEST(PanelGoodsTour, GoodsFromThePanelPlayAsGoodsStayTillTheAppQuitsAndAreNeverStored) {
    const fs::path dir = testsupport::freshDir("tt-panelgoods-tour");
    const fs::path shots = dir / "shots";
    run(dir, "floor1-panelgoods", shots);
    auto on = [&](const std::string& shot) { return objectsOn(shots / (shot + ".objects.json")); };
    const std::vector<std::string> behindTable = {"Floor1/CharaFloor_Back/decorate_tong_03(Clone)"};
    const std::vector<std::string> musicBox = {"Floor1/CharaFloor_Front/decorate_tong_04(Clone)"};

    EXPECT_EQ(clonesOf(on("panelgoods-behind-table"), "decorate_tong_03"), behindTable)
        << "the ball stands on the back floor area, where a character would";
    EXPECT_EQ(clonesOf(on("panelgoods-music"), "decorate_tong_04"), musicBox);
    EXPECT_EQ(clonesOf(on("panelgoods-deleted"), "decorate_tong_03"), behindTable)
        << "the second ball is gone, the first one stays";
    const auto closed = on("panelgoods-closed");
    EXPECT_EQ(clonesOf(closed, "decorate_tong_03"), behindTable);
    EXPECT_EQ(clonesOf(closed, "decorate_tong_04"), musicBox);
    EXPECT_TRUE(has(closed, "Floor1/CharaFloor_Front/mao")) << "the characters are back";

    EXPECT_TRUE(clonesOf(on("panelgoods-eaten"), "foodf_royal_01").empty()) << "gou ate the cake";
    const auto drunk = clonesOf(on("panelgoods-drunk"), "foodf_royal_02");
    ASSERT_EQ(drunk.size(), 1u);
    EXPECT_EQ(drunk[0].rfind("Floor2/CharaFloor_Front/gou/", 0), 0u) << "gou took the cup: " << drunk[0];

    const auto dressed = on("panelgoods-dressed");
    EXPECT_EQ(
        clonesOf(dressed, "decorate_magic_06"),
        std::vector<std::string>{"Floor4/CharaFloor_Front/tuzi/Head/HitTouPoint/decorate_magic_06(Clone)"});
    EXPECT_EQ(clonesOf(dressed, "decorate_magic_04"),
              std::vector<std::string>{"Floor4/CharaFloor_Front/tuzi/Back/decorate_magic_04(Clone)"});
    EXPECT_TRUE(clonesOf(dressed, "decorate_magic_05").empty()) << "tuzi put the outfit on";

    const auto afterLobby = on("panelgoods-after-lobby");
    EXPECT_EQ(clonesOf(afterLobby, "decorate_tong_03"), behindTable);
    EXPECT_EQ(clonesOf(afterLobby, "decorate_tong_04"), musicBox);

    eng::SettingsStore store(dir / "data" / eng::SettingsStore::kFileName);
    tt::MyDataInfo info;
    std::vector<std::string> problems;
    ASSERT_EQ(tt::MyDataInfo::FromJson(store.get("data", ""), info, problems),
              tt::MyDataInfo::ReadResult::Read);
    for (const auto& [floor, records] : info.furnitureDatas)
        for (const auto& r : records)
            if (auto type = tt::FurnitureCatalogue::FromValue(r.furnitureType)) {
                for (const char* member : kPanelGoods)
                    EXPECT_NE(tt::FurnitureCatalogue::Name(*type), member) << "no panel goods in the record";
            }

    const fs::path again = dir / "again";
    run(dir, "floor1-panelgoods-restart", again);
    const auto restart = objectsOn(again / "panelgoods-restart.objects.json");
    ASSERT_FALSE(restart.empty());
    for (const char* member : kPanelGoods) EXPECT_TRUE(clonesOf(restart, member).empty()) << member;
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
