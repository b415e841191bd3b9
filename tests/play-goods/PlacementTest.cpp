// Resting points on vessel outlines, the sorting order and depth given to a resting item, and the
// motions into the resting point (bounce fall, hop, other eases, none).
#include <cmath>

#include <gtest/gtest.h>

#include "GoodsWorld.h"
#include "engine/core/Log.h"
#include "engine/render/SortingGroup.h"
#include "game/play/goods/HitSth.h"

using namespace tt;
using goodstest::GoodsWorld;

namespace {

constexpr float kEps = 1e-4f;

// Half width the placement uses for the default 0.6-wide test toy.
constexpr float kHalf = 0.3f / 1.2f;

struct RestCase {
    const char* name;
    std::vector<eng::Vector3> points;  // local to a vessel at (0, 0)
    InVesselXType xType;
    bool objInVessel;
    eng::Vector2 drop;
    float x, y;  // expected world resting point
};

class RestingPoint : public ::testing::TestWithParam<RestCase> {};

TEST_P(RestingPoint, LiesOnTheOutline) {
    const RestCase& c = GetParam();
    GoodsWorld w;
    Vessel* v = w.vessel("Table", {0, 0, 0}, c.points, {20, 10});
    v->getXType = c.xType;
    v->ObjInVessel = c.objInVessel;
    Toys* toy = w.toy("Toy", {c.drop.x, c.drop.y, 0});
    const eng::Vector3 end = v->InVesselEndPos(toy, {c.drop.x, c.drop.y, 0});
    EXPECT_TRUE(std::isfinite(end.x) && std::isfinite(end.y)) << c.name;
    EXPECT_NEAR(end.x, c.x, kEps) << c.name;
    EXPECT_NEAR(end.y, c.y, kEps) << c.name;
}

const std::vector<eng::Vector3> kShelf{{-2, 1, 0}, {2, 1, 0}};
const std::vector<eng::Vector3> kSlope{{-2, 0, 0}, {2, 2, 0}};
// A table top with legs: a box whose top edge is y = 1 from x -2 to 2.
const std::vector<eng::Vector3> kBox{{-2, -1, 0}, {-2, 1, 0}, {2, 1, 0}, {2, -1, 0}};
// A roof: peak at (0, 2), eaves at (-2, 0) and (2, 0), floor at y -1.
const std::vector<eng::Vector3> kRoof{{-2, -1, 0}, {-2, 0, 0}, {0, 2, 0}, {2, 0, 0}, {2, -1, 0}};

INSTANTIATE_TEST_SUITE_P(
    Outlines, RestingPoint,
    ::testing::Values(
        RestCase{"inside a shelf", kShelf, InVesselXType::limitInVessel, true, {0.5f, 3}, 0.5f, 1},
        RestCase{
            "left of a shelf", kShelf, InVesselXType::limitInVessel, true, {-5, 3}, -2 + 0.01f + kHalf, 1},
        RestCase{"right of a shelf", kShelf, InVesselXType::limitInVessel, true, {5, 3}, 2 - kHalf, 1},
        RestCase{"on a slope, the line at x", kSlope, InVesselXType::limitInVessel, true, {1, 4}, 1, 1.5f},
        RestCase{"without the fit rule", kShelf, InVesselXType::limitInVessel, false, {-5, 3}, -2 + 0.01f, 1},
        RestCase{"above a box: the top edge", kBox, InVesselXType::limitInVessel, true, {1, 4}, 1, 1},
        RestCase{
            "inside a box: the next points' line", kBox, InVesselXType::limitInVessel, true, {1, 0.2f}, 1, 1},
        RestCase{"over a roof", kRoof, InVesselXType::limitInVessel, true, {1, 5}, 1, 1},
        RestCase{"roof by the crossing near the drop",
                 kRoof,
                 InVesselXType::nearby,
                 true,
                 {1, 1.2f},
                 0.65f,
                 1.35f}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(RestingPointFaults, NarrowOutlinesRestAtTheNearestPoint) {
    GoodsWorld w;
    // Wide enough for the plain test (0.5 >= 2d) but not for the clamp's own margin of 0.01.
    const float d = kHalf;
    Vessel* v = w.vessel("Narrow", {0, 0, 0}, {{0, 1, 0}, {2 * d + 0.005f, 1, 0}}, {4, 4});
    Toys* toy = w.toy("Toy", {-3, 3, 0});
    const eng::Vector3 end = v->InVesselEndPos(toy, {-3, 3, 0});
    EXPECT_NEAR(end.x, 0, kEps);  // the nearest outline point, not a crossed clamp
    EXPECT_NEAR(end.y, 1, kEps);

    // A drop left of a narrow table: the table's nearest point.
    Vessel* small = w.vessel("Small", {5, 0, 0}, {{-0.1f, 0.5f, 0}, {0.1f, 0.5f, 0}}, {1, 2});
    const eng::Vector3 left = small->InVesselEndPos(toy, {3, 2, 0});
    EXPECT_NEAR(left.x, -0.1f, kEps);
    EXPECT_NEAR(left.y, 0.5f, kEps);
}

TEST(RestingPointFaults, DegenerateOutlinesGiveFiniteHeights) {
    eng::LogCapture log;
    GoodsWorld w;
    Toys* toy = w.toy("Toy", {0, 3, 0});
    // A vertical two-point outline: no division by zero.
    Vessel* post = w.vessel("Post", {0, 0, 0}, {{0, 0, 0}, {0, 2, 0}}, {2, 4});
    eng::Vector3 end = post->InVesselEndPos(toy, {0.5f, 1.5f, 0});
    EXPECT_TRUE(std::isfinite(end.x) && std::isfinite(end.y));
    EXPECT_NEAR(end.x, 0, kEps);
    EXPECT_NEAR(end.y, 1.5f, kEps);
    // A drop at the outline's leftmost x: no edge spans it, so the nearest point's height.
    Vessel* box = w.vessel("Box", {10, 0, 0}, kBox, {6, 4});
    box->ObjInVessel = false;
    end = box->InVesselEndPos(toy, {0, 4, 0});  // far left: x clamps to -2 + 0.01
    EXPECT_NEAR(end.x, -1.99f, kEps);
    EXPECT_NEAR(end.y, 1, kEps);
    // The outline's extreme x exactly (a three-point outline narrower than the item).
    Vessel* wedge = w.vessel("Wedge", {20, 0, 0}, {{0, 0, 0}, {0.1f, 1, 0}, {0.2f, 0, 0}}, {2, 2});
    end = wedge->InVesselEndPos(toy, {15, 0, 0});
    EXPECT_NEAR(end.x, 0, kEps);
    EXPECT_NEAR(end.y, 0, kEps);
    // Crossed clamp bounds without the fit rule: an outline 0.005 wide.
    Vessel* sliver = w.vessel("Sliver", {30, 0, 0}, {{0, 1, 0}, {0.005f, 1, 0}}, {2, 2});
    sliver->ObjInVessel = false;
    end = sliver->InVesselEndPos(toy, {25, 3, 0});
    EXPECT_GE(end.x, 0);
    EXPECT_LE(end.x, 0.01f);
}

TEST(RestingPointFaults, AnOutlineWithFewerChildrenThanPointsIsLoggedAndCut) {
    eng::LogCapture log;
    GoodsWorld w;
    Vessel* v = w.vessel("Shelf", {0, 0, 0}, kShelf, {6, 4});
    v->pointCount = 5;
    Toys* toy = w.toy("Toy", {0, 3, 0});
    const eng::Vector3 end = v->InVesselEndPos(toy, {0, 3, 0});
    EXPECT_NEAR(end.y, 1, kEps);
    EXPECT_TRUE(log.contains("outline points"));
}

TEST(SortingAndDepth, OrderInsideAGroupAndDepthByRule) {
    GoodsWorld w;
    eng::GameObject* furniture = w.world().create("Cabinet", w.floor());
    furniture->addComponent<eng::SortingGroup>();
    furniture->transform()->setPosition({0, 0, 0});
    // Resting 0.2 below and 0.2 above the vessel's origin.
    Vessel* low = w.vessel("Low", {0, 0, 0}, {{-2, -0.2f, 0}, {2, -0.2f, 0}}, {3, 2}, {0, 0}, furniture);
    Vessel* high = w.vessel("High", {6, 0, 0}, {{-2, 0.2f, 0}, {2, 0.2f, 0}}, {3, 2}, {0, 0}, furniture);
    Toys* a = w.toy("A", {0, 6, 0});
    Toys* b = w.toy("B", {6, 6, 0});
    low->putInEase = eng::Ease::Unset;
    high->putInEase = eng::Ease::Unset;
    low->InVessel(a, {0, 6, 0});
    high->InVessel(b, {6, 6, 0});
    EXPECT_EQ(a->ThisSortingOrder(), 1020);
    EXPECT_EQ(b->ThisSortingOrder(), 980);
    EXPECT_NEAR(a->transform()->localPosition().z, -0.2f / 30, kEps);  // thisZ

    high->zBaseType = InVesselZBaseType::posY;
    high->InVesselEndPos(b, {6, 6, 0});
    EXPECT_NEAR(b->transform()->position().z, 0.2f, kEps);  // world z = resting y

    high->zBaseType = InVesselZBaseType::Child0Z;
    high->transform()->child(0)->setLocalPosition({-2, 0.2f, 0.5f});
    high->InVesselEndPos(b, {6, 6, 0});
    EXPECT_NEAR(b->transform()->localPosition().z, 0.2f / 30 + 0.5f, kEps);
}

TEST(SortingAndDepth, WithoutAGroupDepthIsTheRestingYAndOrderStays) {
    GoodsWorld w;
    Vessel* v = w.vessel("Shelf", {1, 2, 0}, {{-2, 0.5f, 0}, {2, 0.5f, 0}}, {6, 2});
    Toys* toy = w.toy("Toy", {1, 5, 0});
    toy->SetThisSortingOrder(7);
    const eng::Vector3 end = v->InVesselEndPos(toy, {1, 5, 0});
    EXPECT_EQ(toy->ThisSortingOrder(), 7);
    EXPECT_NEAR(toy->transform()->position().z, 2.5f, kEps);
    // InVesselEndPos moves nothing.
    EXPECT_NEAR(toy->transform()->position().y, 5, kEps);
    EXPECT_NEAR(end.y, 0.5f, kEps);
}

TEST(Motion, AFallFromHighBouncesInSqrtHeightHalfAndTouchesGroundAt30Percent) {
    GoodsWorld w;
    Vessel* v = w.vessel("Shelf", {0, 0, 0}, kShelf, {6, 12}, {0, 3});
    Toys* toy = w.toy("Toy", {0.5f, 5, 0});
    int touched = 0;
    double touchedAt = -1;
    auto sub = toy->OnFallDown.subscribe([&] {
        ++touched;
        touchedAt = w.world().time().time();
    });
    const double t0 = w.world().time().time();
    v->InVessel(toy, {0.5f, 5, 0});
    const float duration = std::sqrt(5.0f - 1.0f) * 0.5f;  // 1 s
    w.seconds(0.2);
    EXPECT_NEAR(toy->transform()->position().x, 0.5f, kEps);
    EXPECT_GT(toy->transform()->position().y, 1.01f);  // still falling
    w.seconds(duration - 0.2 + 0.02);
    EXPECT_NEAR(toy->transform()->position().y, 1, kEps);
    EXPECT_EQ(touched, 1);
    EXPECT_NEAR(touchedAt - t0, 0.3 * duration, 0.011);
}

TEST(Motion, AShortDropHopsHalfAUnitAndSettlesIn035Seconds) {
    GoodsWorld w;
    Vessel* v = w.vessel("Shelf", {0, 0, 0}, kShelf, {6, 4});
    Toys* toy = w.toy("Toy", {0.5f, 1.3f, 0});
    v->InVessel(toy, {0.5f, 1.3f, 0});
    w.seconds(0.2);
    EXPECT_NEAR(toy->transform()->position().y, 1.5f, 0.01f);  // peak: resting y + 0.5
    w.seconds(0.16);
    EXPECT_NEAR(toy->transform()->position().y, 1, kEps);
    // Killing moveY_Tween stops a hop.
    Toys* other = w.toy("Other", {-0.5f, 1.3f, 0});
    v->InVessel(other, {-0.5f, 1.3f, 0});
    w.seconds(0.1);
    other->moveY_Tween.kill();
    const float stopped = other->transform()->position().y;
    w.seconds(0.3);
    EXPECT_NEAR(other->transform()->position().y, stopped, kEps);
}

TEST(Motion, OtherEasesMoveIn02SecondsAndUnsetDoesNotMove) {
    GoodsWorld w;
    Vessel* v = w.vessel("Shelf", {0, 0, 0}, kShelf, {6, 4});
    v->putInEase = eng::Ease::OutCubic;
    Toys* toy = w.toy("Toy", {0.5f, 3, 0});
    v->InVessel(toy, {0.5f, 3, 0});
    EXPECT_TRUE(toy->move_Tween.isActive());
    w.seconds(0.21);
    EXPECT_NEAR(toy->transform()->position().y, 1, kEps);

    v->putInEase = eng::Ease::Unset;
    Toys* still = w.toy("Still", {-0.5f, 3, 0});
    v->InVessel(still, {-0.5f, 3, 0});
    w.seconds(0.5);
    EXPECT_NEAR(still->transform()->position().y, 3, kEps);
    EXPECT_EQ(still->transform()->parent(), v->transform());
}

TEST(Motion, OnlyTheNewestFallDownFires) {
    GoodsWorld w;
    Toys* toy = w.toy("Toy", {0, 0, 0});
    int fired = 0;
    auto sub = toy->OnFallDown.subscribe([&] { ++fired; });
    toy->FallDown(0.1f);
    toy->FallDown(0.3f);
    w.seconds(0.2);
    EXPECT_EQ(fired, 0);
    w.seconds(0.2);
    EXPECT_EQ(fired, 1);
    // Taking the item stops a pending one.
    toy->FallDown(0.1f);
    toy->OutVessel();
    w.seconds(0.3);
    EXPECT_EQ(fired, 1);
}

}  // namespace
