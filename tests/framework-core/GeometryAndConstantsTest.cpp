// Polygon and box geometry, the shared enums' numbering and the identifier settings.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/testing/TestWorld.h"
#include "game/framework/core/MyConst.h"
#include "game/framework/core/MyEnum.h"
#include "game/framework/core/MyHelper.h"
#include "game/framework/core/MyUtil.h"
#include "game/framework/core/SceneNameType.h"
#include "game/framework/core/SoundType.h"

using namespace tt;
using eng::Vector2;
using eng::Vector3;

namespace {
const std::vector<Vector2> kSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const std::vector<Vector3> kSquare3{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
}  // namespace

TEST(Polygon, CrossingTestOnTheUnitSquareEdges) {
    struct Case {
        Vector2 point;
        bool inside;
    } cases[] = {
        {{0.5f, 0.5f}, true},  {{1.0f, 0.5f}, true},  // right edge: inside
        {{0.0f, 0.5f}, false},                        // left edge: both vertical edges lie right of it
        {{0.5f, 0.0f}, false},                        // bottom edge height
        {{0.5f, 1.0f}, true},                         // top edge height
        {{1.5f, 0.5f}, false}, {{-0.5f, 0.5f}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MyHelper::IsInPolygon(c.point, kSquare), c.inside) << c.point.x << "," << c.point.y;
        EXPECT_EQ(MyHelper::IsInPolygon(Vector3(c.point, 9.0f), kSquare), c.inside);  // z ignored
    }
}

TEST(Polygon, GroundLineSearchOnTheUnitSquare) {
    struct Case {
        Vector3 point;
        bool result;
        bool isUp;
        float hitY;
    } cases[] = {
        {{0.5f, 2, 0}, true, true, 1.0f},
        {{0.5f, 0.5f, 0}, false, false, 1.0f},  // horizontal edges qualify at any height
        {{0.5f, -1, 0}, true, false, 1.0f},
    };
    for (const auto& c : cases) {
        bool isUp = true;
        Vector3 hit;
        EXPECT_EQ(MyHelper::IsInPolygon(c.point, kSquare3, isUp, hit), c.result) << c.point.y;
        EXPECT_EQ(isUp, c.isUp) << c.point.y;
        EXPECT_FLOAT_EQ(hit.x, 0.5f);
        EXPECT_FLOAT_EQ(hit.y, c.hitY);
    }
    bool isUp = false;
    Vector3 hit;
    EXPECT_TRUE(MyHelper::IsInPolygon(Vector3(0.5f, 0.5f, 0), {}, isUp, hit));
    EXPECT_TRUE(isUp);
    EXPECT_EQ(hit.y, std::numeric_limits<float>::lowest());
}

TEST(Polygon, NearestPointsAndCrossings) {
    EXPECT_EQ(MyHelper::pointToLineDist_Point({3, 3}, {1, 1}, {1, 1}), Vector2(1, 1));
    EXPECT_EQ(MyHelper::pointToLineDist_Point({5, 0}, {0, 0}, {2, 0}), Vector2(2, 0));
    EXPECT_EQ(MyHelper::pointToLineDist_Point({1, 4}, {0, 0}, {2, 0}), Vector2(1, 0));
    EXPECT_FLOAT_EQ(MyHelper::pointToLineDist({1, 4}, {0, 0}, {2, 0}), 4.0f);
    EXPECT_EQ(MyHelper::pintoToPolygonMinDist({0.5f, -2}, kSquare), Vector2(0.5f, 0));
    EXPECT_EQ(MyHelper::pintoToPolygonMinDist({0, 0}, {}).x, std::numeric_limits<float>::max());

    // A triangle whose apex alone reaches the height.
    const std::vector<Vector3> triangle{{0, 0, 0}, {4, 0, 0}, {1, 3, 0}};
    const auto copy = triangle;
    for (int run = 0; run < 2; ++run) {
        float minX = 0, maxX = 0;
        MyHelper::FindMinMaxX({9, 3, 0}, triangle, minX, maxX);
        EXPECT_FLOAT_EQ(minX, 1.0f);
        EXPECT_FLOAT_EQ(maxX, 1.0f);
    }
    EXPECT_EQ(triangle, copy);
    float minX = 0, maxX = 0;
    MyHelper::FindMinMaxX({0, 7, 0}, triangle, minX, maxX);
    EXPECT_EQ(minX, std::numeric_limits<float>::max());
    EXPECT_EQ(maxX, std::numeric_limits<float>::lowest());

    MyHelper::FindGroundX({0.5f, 5, 0}, kSquare3, minX, maxX);  // clamped to just below the top
    EXPECT_FLOAT_EQ(minX, 0.0f);
    EXPECT_FLOAT_EQ(maxX, 0.99f);
}

TEST(Boxes, IgnoreDepthWhenComparing) {
    const eng::Bounds a({0, 0, 0}, {2, 2, 2});
    const eng::Bounds far({1.5f, 1.5f, 50}, {1, 1, 1});
    const eng::Bounds touching({2, 0, -9}, {2, 2, 2});
    const eng::Bounds apart({5, 0, 0}, {2, 2, 2});
    EXPECT_FALSE(a.intersects(far));
    EXPECT_TRUE(MyUtil::Intersects_IgnoreZ(a, far));
    EXPECT_TRUE(MyUtil::Intersects_IgnoreZ(a, touching));
    EXPECT_FALSE(MyUtil::Intersects_IgnoreZ(a, apart));
    EXPECT_TRUE(MyUtil::Contains_IgnoreZ(a, {1, 1, 100}));
    EXPECT_FALSE(MyUtil::Contains_IgnoreZ(a, {1.1f, 0, 0}));
    EXPECT_EQ(MyUtil::GetUpPoint(a), Vector3(0, 1, 0));
    EXPECT_EQ(MyUtil::GetDownPoint(a), Vector3(0, -1, 0));
}

TEST(Boxes, SetOneCoordinateKeepsTheOthers) {
    eng::TestWorld world;
    auto* parent = world.create("P");
    parent->transform()->setPosition({10, 0, 0});
    auto* child = world.create("C", parent);
    child->transform()->setLocalPosition({1, 2, 3});
    MyUtil::SetX(child->transform(), 0);
    EXPECT_EQ(child->transform()->position(), Vector3(0, 2, 3));
    MyUtil::SetLocalZ(child->transform(), 7);
    EXPECT_EQ(child->transform()->localPosition(), Vector3(-10, 2, 7));
}

TEST(SharedEnums, NumberingAndNames) {
    EXPECT_EQ(static_cast<int>(SoundType::none), 34);
    EXPECT_EQ(static_cast<int>(SoundType::CloseLaser), 82);
    EXPECT_EQ(static_cast<int>(SoundType::SelectRoom_Bg), 53);
    EXPECT_EQ(eng::EnumNames<SoundType>::table.size(), 83u);
    for (int i = 0; i < kSoundTypeCount; ++i)
        EXPECT_EQ(static_cast<int>(eng::EnumNames<SoundType>::table[i].value), i);
    EXPECT_EQ(static_cast<int>(_MyTitleEnum::marshmallow), 29);
    EXPECT_EQ(*eng::enumName(CharacterFace::huazhuang), "huazhuang");
    EXPECT_EQ(sceneName(SceneNameType::Floor4), "Floor4");
    EXPECT_EQ(floorNumber(SceneNameType::Floor6), 6);
    EXPECT_EQ(floorNumber(SceneNameType::SelectRoom), 0);
    EXPECT_EQ(sceneFromName("Floor1"), SceneNameType::Floor1);
    EXPECT_EQ(sceneFromName("3"), std::nullopt);
}

TEST(Identifiers, ReadFromTheContentSettingsAndToleratesBrokenText) {
    eng::TestWorld world;
    const MyID& id = MyConst::MyGameId();
    EXPECT_FALSE(id.Ad_interstitial.empty());
    EXPECT_TRUE(id.Ad_banner.empty());
    EXPECT_EQ(MyConst::DragAddSorting, 500);

    MyID parsed;
    EXPECT_TRUE(MyID::FromJson(R"({"platformID": "123", "Ad_video": 5})", parsed));
    EXPECT_EQ(parsed.platformID, "123");
    EXPECT_TRUE(parsed.Ad_video.empty());
    eng::LogCapture log;
    EXPECT_FALSE(MyID::FromJson("[1,2", parsed));
    EXPECT_FALSE(MyID::FromJson("null", parsed));
    EXPECT_EQ(parsed.platformID, "123");
}
