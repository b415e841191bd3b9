// The built program on the shipped content: Floor2's placement leg of the tour, run from a data
// folder seeded with a layout of the palace's pieces. Checked by the stored record (saved when
// editing ends) and by the named objects beside the screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/services/Files.h"
#include "engine/services/SettingsStore.h"
#include "game/framework/core/MyUtil.h"
#include "game/framework/save/MyDataInfo.h"
#include "support/LegRun.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Values of furnitureType in the stored record, by which recordOf finds a piece.
constexpr int kWardrobe = 98, kSofa = 105, kLongRug = 125, kLargePicture = 126, kSmallPicture = 127,
              kLamp = 114;
// Floor2's furniture corner (content: Prefabs/Furniture/FurnitureCorner at x 13.4).
constexpr float kAreaLeft = 8.9f, kAreaRight = 17.9f, kFloorLine = -3.2f, kAreaBack = -2.4f;
constexpr float kWideWallLeft = 11.8f, kWideWallRight = 15.4f;

// The placement leg's one run, from the seeded layout.
class PlaceTour : public testsupport::LegSuite<PlaceTour> {
public:
    // Writes the whole seed under the key the test later reads back. A failed assertion here
    // leaves only this function, not the test that needs the seed.
    static void seed(const fs::path& data) {
        const auto seed = eng::Files::read(fs::path(TOYTOWER_CONTENT_DIR) / "scripts/floor2-place-seed.json");
        ASSERT_TRUE(seed.has_value());
        eng::SettingsStore store(data / eng::SettingsStore::kFileName);
        ASSERT_TRUE(store.set("data", *seed));
    }

protected:
    static const testsupport::LegRun& run() { return leg("floor2-place", "--scene Main --log"); }
};

// Path and on-screen rectangle of every object listed beside a screenshot.
std::vector<std::pair<std::string, json>> objectsOn(const fs::path& file) {
    std::vector<std::pair<std::string, json>> out;
    // A missing file is read as an empty object and broken text gives a discarded value instead of
    // an exception. Both end in an empty list, so the test fails at its own check.
    const json doc = json::parse(eng::Files::read(file).value_or("{}"), nullptr, false);
    if (doc.is_object() && doc.contains("objects"))
        for (const json& o : doc["objects"]) out.emplace_back(o.value("path", ""), o.value("rect", json()));
    return out;
}

// Matches a part of the path, so callers can leave out the scene objects above it and name only
// the parents that matter.
bool lists(const std::vector<std::pair<std::string, json>>& objects, const std::string& part) {
    return std::any_of(objects.begin(), objects.end(),
                       [&](const auto& o) { return o.first.find(part) != std::string::npos; });
}

// Gives a copy of the first record of that type, which is enough while a layout holds one piece of
// each type asked for.
std::optional<tt::furnitureData> recordOf(const std::vector<tt::furnitureData>& list, int type) {
    for (const auto& r : list)
        if (r.furnitureType == type) return r;
    return std::nullopt;
}

eng::Bounds box(const tt::BoundsData& b) {
    return eng::Bounds(b.center, b.size);
}

// Only the floor line has some slack, for pieces standing right on it: a bottom at -3.2005 passes
// and one at -3.21 does not. Depth is not looked at.
bool insideArea(const eng::Bounds& b) {
    return b.min().x >= kAreaLeft && b.max().x <= kAreaRight && b.min().y >= kFloorLine - 1e-3f &&
           b.max().y <= kAreaBack;
}

TEST_F(PlaceTour, Floor2PushesClearsLaysFitsFloatsHangsAndHandsTheToyOn) {
    const fs::path dir = run().dir;
    const std::string& log = run().log;
    ASSERT_EQ(run().status, 0) << log;
    // Searched for separately, so a skipped step is reported by its own check with the log beside
    // it.
    EXPECT_EQ(log.find("step skipped"), std::string::npos) << log;
    EXPECT_EQ(log.find("FurnitureSceneGlobal: Floor2 record"), std::string::npos) << "the seed is sound";
    for (const char* shot : {"floor2-place-pushed", "floor2-place-rug", "floor2-place-wall",
                             "floor2-place-float", "floor2-place-ceiling", "floor2-place-toy-on-sofa"})
        EXPECT_TRUE(fs::is_regular_file(dir / "shots" / (std::string(shot) + ".png"))) << shot;

    // Saved when editing ended.
    eng::SettingsStore store(dir / "data" / eng::SettingsStore::kFileName);
    tt::MyDataInfo info;
    std::vector<std::string> problems;
    // Fatal, since everything below reads from this record.
    ASSERT_EQ(tt::MyDataInfo::FromJson(store.get("data", ""), info, problems),
              tt::MyDataInfo::ReadResult::Read);
    const auto& floor2 = info.furnitureDatas.at(tt::SceneNameType::Floor2);
    const auto sofa = recordOf(floor2, kSofa), wardrobe = recordOf(floor2, kWardrobe);
    ASSERT_TRUE(sofa && wardrobe);
    // The sofa is checked first because the wardrobe's place is measured from it.
    EXPECT_NEAR(sofa->endBounds.center.x, 13.8f, 0.1f) << "moved to open floor";
    EXPECT_TRUE(insideArea(box(sofa->endBounds)) && insideArea(box(wardrobe->endBounds)));
    EXPECT_FALSE(tt::MyUtil::Intersects_IgnoreZ(box(sofa->endBounds), box(wardrobe->endBounds)))
        << "pushed clear";
    // The distance has no sign, so the wardrobe may stand on either side: with the sofa at 13.8 it
    // is at about 11.8 or 15.8. A distance of 2.0 with a gap of 0.1 means their half widths add up
    // to 1.9.
    EXPECT_NEAR(std::fabs(wardrobe->endBounds.center.x - sofa->endBounds.center.x), 2.0f, 0.05f)
        << "beside the sofa, a gap of 0.1 between them";
    EXPECT_EQ(sofa->parentPath, "FurnitureCorner/FurnitureGround");

    const auto rug = recordOf(floor2, kLongRug);
    ASSERT_TRUE(rug);
    // The sofa and the wardrobe do not overlap each other, so a rug that overlaps both has to
    // reach across the gap between them. Overlap alone does not tell which is on top, so the
    // sorting order is checked as well.
    EXPECT_TRUE(tt::MyUtil::Intersects_IgnoreZ(box(rug->endBounds), box(sofa->endBounds)) &&
                tt::MyUtil::Intersects_IgnoreZ(box(rug->endBounds), box(wardrobe->endBounds)))
        << "under both";
    EXPECT_EQ(rug->SortingOrder, -5);

    const auto small = recordOf(floor2, kSmallPicture);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->parentPath, "FurnitureCorner/WallWide");
    // The right edge has to sit at the wall's edge, 15.4 give or take 0.02, and the left edge must
    // still be on the wall, which begins at 11.8.
    EXPECT_NEAR(box(small->endBounds).max().x, kWideWallRight, 0.02f) << "pulled inside the wall's edge";
    EXPECT_GE(box(small->endBounds).min().x, kWideWallLeft);
    // A floating piece has no record to check, so the object list beside the screenshot shows that
    // it was there.
    EXPECT_FALSE(recordOf(floor2, kLargePicture)) << "it floated when editing ended";
    const auto floating = objectsOn(dir / "shots/floor2-place-float.objects.json");
    EXPECT_TRUE(lists(floating, "FloatFurniture/decorate_royal_03(Clone)"));

    const auto lamp = recordOf(floor2, kLamp);
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->parentPath, "FurnitureFrame/Ceiling");
    // The ceiling is at 5.4 and the band reaches 1.5 below it, so the lamp stops at 3.9. Its depth
    // is a tenth of its height, here 0.39.
    EXPECT_NEAR(lamp->pos_W.y, 5.4f - 1.5f, 1e-3f) << "stopped at the band's lowest point";
    EXPECT_NEAR(lamp->pos_W.z, (5.4f - 1.5f) * 0.1f, 1e-3f);

    // The ball let go over the sofa was handed to the floor area in front of it.
    const auto toyShot = objectsOn(dir / "shots/floor2-place-toy-on-sofa.objects.json");
    // The parent in the path is what proves the hand-over: the toy hangs under the floor area and
    // not under the sofa.
    EXPECT_TRUE(lists(toyShot, "FurnitureCorner/FurnitureGround/Toy_SpawnBall")) << "on the floor area";
}

}  // namespace
