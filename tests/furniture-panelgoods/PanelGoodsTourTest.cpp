// The built program on the shipped content: the panel goods leg from a fresh data folder (the
// ball behind the table, the music box, a ball deleted on the tool, the cake and the cup given to
// gou, tuzi dressed, all still there after the lobby), checked by the named objects beside the
// screenshots and the stored record; a second run on that data folder shows none of them.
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

const char* const kPanelGoods[] = {"decorate_tong_03", "decorate_tong_04",  "foodf_royal_01",
                                   "foodf_royal_02",   "decorate_magic_06", "decorate_magic_04",
                                   "decorate_magic_05"};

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

// The options the leg has always run with: the system's language, not a set one.
const std::string kArgs = "--scene Main --log";

TEST(PanelGoodsTour, GoodsFromThePanelPlayAsGoodsStayTillTheAppQuitsAndAreNeverStored) {
    const fs::path dir = testsupport::freshDir("tt-panelgoods-tour");
    testsupport::LegRun goods;
    goods.runIn(dir, TOYTOWER_BINARY, TOYTOWER_CONTENT_DIR, "floor1-panelgoods", kArgs);
    EXPECT_EQ(goods.status, 0) << goods.log;
    auto on = [&](const std::string& shot) { return goods.paths(shot); };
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

    testsupport::LegRun again;
    again.runIn(dir, TOYTOWER_BINARY, TOYTOWER_CONTENT_DIR, "floor1-panelgoods-restart", kArgs);
    EXPECT_EQ(again.status, 0) << again.log;
    const auto restart = again.paths("panelgoods-restart");
    ASSERT_FALSE(restart.empty());
    for (const char* member : kPanelGoods) EXPECT_TRUE(clonesOf(restart, member).empty()) << member;
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
