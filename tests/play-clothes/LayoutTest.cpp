// The clothes layout data: complete records of both kinds, unknown keys, each bad record left out
// with a line naming outfit and key while the rest are read, a missing or broken asset, and the
// authoring file read back equal.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ClothesWorld.h"
#include "engine/core/Log.h"
#include "game/framework/save/MyPath.h"
#include "game/play/clothes/ClothesSavePos.h"

namespace clothestest {
namespace {

using nlohmann::json;
using tt::BodyEnum;

// Checks how the clothes layout is read and written. Some tests shape the JSON through the
// ClothesWorld constructor and look at what ClothesSavePos then holds; others hand JSON straight
// to FromJson, which returns its result without replacing the loaded layout. A bad record costs
// its own outfit alone, a missing or broken asset gives an empty layout, and neither stops the
// game. The last test writes the authoring file and reads it back through the same FromJson, so
// writer and reader have to agree.
TEST(ClothesLayout, CompleteRecordsOfBothKindsAreReadWithTheirParts) {
    ClothesWorld w([](json& layout) {
        // Keys beyond x and y in a position are ignored.
        layout["AllClothesData"]["sailor"]["clothesPosDic"]["CBody"]["clothesPos"]["z"] = 3;
        layout["AllClothesData"]["sailor"]["clothesPosDic"]["CBody"]["clothesPos"]["note"] = "front";
    });
    const auto& all = tt::ClothesSavePos::Instance()->DataInfo().AllClothesData;
    ASSERT_EQ(all.size(), 4u);
    const tt::ClothesData& sailor = all.at("sailor");
    EXPECT_EQ(sailor.clothesType, tt::clothesType::normal);
    // All six parts are present in a complete record. A part that shows nothing keeps its entry
    // with an empty sprite name, as the dress's leg does below.
    EXPECT_EQ(sailor.clothesPosDic.size(), 6u);
    EXPECT_EQ(sailor.clothesPosDic.at(BodyEnum::CBody).sprName, "sailor_body");
    EXPECT_FLOAT_EQ(sailor.clothesPosDic.at(BodyEnum::CBody).clothesPos.y, -0.04f);
    const tt::ClothesData& tutu = all.at("tutu");
    EXPECT_EQ(tutu.clothesType, tt::clothesType::dress);
    EXPECT_EQ(tutu.clothesPosDic.at(BodyEnum::CLLeg).sprName, "");
    EXPECT_EQ(all.at("hero").clothesPosDic.at(BodyEnum::Cape).sprName, "hero_cape");
}

TEST(ClothesLayout, EachBadRecordIsLeftOutWithALineNamingOutfitAndKeyTheRestAreRead) {
    ClothesWorld w;
    struct Case {
        const char* what;
        // Gets the sailor record alone and damages one thing in it; `key` is the quoted key that
        // the log line must then name.
        std::function<void(json&)> spoil;
        const char* key;
    };
    // Keys inside a part are named with the part in front, as in "CRLeg.clothesPos". When the
    // record itself is no object there is no key to blame, so the outfit's name stands in that
    // place.
    const std::vector<Case> cases{
        {"part key missing", [](json& r) { r["clothesPosDic"].erase("Cape"); }, "\"Cape\""},
        {"kind 2", [](json& r) { r["clothesType"] = 2; }, "\"clothesType\""},
        {"kind as text", [](json& r) { r["clothesType"] = "0"; }, "\"clothesType\""},
        {"kind missing", [](json& r) { r.erase("clothesType"); }, "\"clothesType\""},
        {"sprite not in yifu", [](json& r) { r["clothesPosDic"]["CBody"]["sprName"] = "sailor_coat"; },
         "\"CBody.sprName\""},
        {"sprite of another outfit", [](json& r) { r["clothesPosDic"]["CLArm"]["sprName"] = "hero_sleeve"; },
         "\"CLArm.sprName\""},
        {"sprite not a text", [](json& r) { r["clothesPosDic"]["CBody"]["sprName"] = 7; },
         "\"CBody.sprName\""},
        {"position one number", [](json& r) { r["clothesPosDic"]["CRLeg"]["clothesPos"].erase("y"); },
         "\"CRLeg.clothesPos\""},
        {"position as text", [](json& r) { r["clothesPosDic"]["CRArm"]["clothesPos"]["x"] = "1"; },
         "\"CRArm.clothesPos\""},
        {"parts not an object", [](json& r) { r["clothesPosDic"] = json::array(); }, "\"clothesPosDic\""},
        {"record not an object", [](json& r) { r = 5; }, "\"sailor\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so that the damage does not pile up and every line can be
        // traced to one change.
        json layout = ClothesWorld::Layout();
        c.spoil(layout["AllClothesData"]["sailor"]);
        eng::LogCapture log;
        const tt::SerClothesData read = tt::ClothesSavePos::FromJson(layout);
        EXPECT_FALSE(read.AllClothesData.count("sailor"));
        // Four outfits less the damaged one: the other three must still be read.
        EXPECT_EQ(read.AllClothesData.size(), 3u);
        // The key has to follow the colon directly, so a line about this outfit that blames
        // another key does not pass.
        EXPECT_TRUE(log.contains(std::string("outfit 'sailor' left out: ") + c.key)) << log.lines().size();
    }
}

TEST(ClothesLayout, AMissingOrBrokenAssetGivesAnEmptyLayoutAndNobodyChanges) {
    // An empty optional means there is no asset at all; the second text is there but cannot be
    // parsed.
    for (const std::optional<std::string>& text :
         {std::optional<std::string>(), std::optional<std::string>("{nope")}) {
        SCOPED_TRACE(text ? "not JSON" : "missing");
        // Opened before the world is built, so a line written as early as its set-up is caught
        // too.
        eng::LogCapture log;
        ClothesWorld w(text);
        tt::Character* c = w.character("yang", {0, -3, 0}, "sailor");
        EXPECT_TRUE(tt::ClothesSavePos::Instance()->DataInfo().AllClothesData.empty());
        // Asked once more on purpose: the count below must stay at 1 after repeated use.
        tt::ClothesSavePos::Instance()->DataInfo();
        EXPECT_FALSE(c->setClothes->ChangeClothes("pyjama"));
        EXPECT_EQ(c->setClothes->clothesName, "sailor");
        EXPECT_EQ(ClothesWorld::partSprite(c->gameObject(), "CBody"), "sailor_body")
            << "the scene's default stays";
        if (!text) {
            int lines = 0;
            // The comparison adds 1 for each line that says Resources has no ClothesData position
            // data, and 0 for the rest.
            for (const auto& l : log.lines())
                lines += l.find("Resources里没有ClothesData衣服位置数据") != std::string::npos;
            EXPECT_EQ(lines, 1) << "written once, not at every use";
        } else {
            EXPECT_TRUE(log.contains("ClothesData is not valid JSON"));
        }
    }
}

TEST(ClothesLayout, TheAuthoringFileReplacesTheOldOneAndReadsBackEqual) {
    ClothesWorld w;
    const std::string file = tt::MyPath::_MyPath() + tt::ClothesSavePos::kFileName;
    { std::ofstream(file) << "old and much longer text than nothing"; }
    // The old text was closed at the end of its own block and is on disk by now. If any of it
    // stayed behind the new JSON, the parse below would throw.
    ASSERT_TRUE(tt::ClothesSavePos::Instance()->CreateJson());
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const tt::SerClothesData back = tt::ClothesSavePos::FromJson(json::parse(text.str()));
    // Compares the whole layout by value, so a field lost on the way out or back in shows up here.
    EXPECT_EQ(back, tt::ClothesSavePos::Instance()->DataInfo());

    tt::SerClothesData one;
    one.AllClothesData["pyjama"] = back.AllClothesData.at("pyjama");
    // The second write holds one outfit instead of the whole layout and is therefore shorter.
    // Left-over text from the first write would break the parse or the comparison.
    ASSERT_TRUE(tt::ClothesSavePos::Instance()->CreateJson(one));
    std::ifstream again(file);
    std::stringstream text2;
    text2 << again.rdbuf();
    EXPECT_EQ(tt::ClothesSavePos::FromJson(json::parse(text2.str())), one);
}

}  // namespace
}  // namespace clothestest
