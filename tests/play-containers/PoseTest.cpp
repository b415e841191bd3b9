// Containers that pose what they hold: the stand (its first child's angles, the shortest way, and
// scale), the rope (a tilt toward the side the character came from, beside the rope at the drop
// height kept between the rope's points, the arm on the rope's side raised; other goods rest on
// the outline) and the scanner (objects shown and an arm raised and bobbing until the last item
// is taken).
#include <gtest/gtest.h>

#include <cmath>

#include "ContainersWorld.h"
#include "game/play/characters/CharacterHand.h"
#include "game/play/containers/Vessel_PRS.h"
#include "game/play/containers/Vessel_Rope.h"
#include "game/play/containers/Vessel_SaoMiao.h"
#include "game/play/goods/HitSth.h"
#include "game/play/goods/Toys.h"

using namespace tt;
using namespace containerstest;
using traytest::TrayWorld;

namespace {

// For positions and scales; angles are compared within 0.05 degrees instead.
constexpr float kEps = 2e-3f;

int frames(double seconds) {
    return static_cast<int>(std::lround(seconds / TrayWorld::kStep));
}

const eng::Vector3 kRopeAt{6, -1, 0};

TrayWorld poseWorld() {
    return TrayWorld({}, [](json& d) {
        // 350 degrees is the same pose as -10, which lets the test tell a short turn from a long
        // one. The scale of 0.5 differs from the item's own, so a pose that is never applied shows
        // up.
        json stand = container("Stand", {-2, -2, 0}, {{"type", "Vessel_PRS"}}, {1, 1},
                               {{{"name", "Pose"}, {"rotation", {0, 0, 350}}, {"scale", {0.5, 0.5, 1}}}});
        // The points span local y from -1 to 2. The hang cases below drop above, below and between
        // them to show where the height is limited.
        json rope = container("Rope", kRopeAt, {{"type", "Vessel_Rope"}, {"pointCount", 2}}, {0.4f, 4},
                              {at("Top", {0, 2, 0}), at("Bottom", {0, -1, 0})});
        // The light starts inactive and the arm at local y 0.5, so each later change is the
        // scanner's doing. Both are given by full scene path and must be renamed together with the
        // children.
        json scanner = container("Scanner", {10, -2, 0},
                                 {{"type", "Vessel_SaoMiao"},
                                  {"pointCount", 2},
                                  {"needOpenObjs", {"Floor1/Scanner/Light"}},
                                  {"moveUpTf", "Floor1/Scanner/Arm"},
                                  {"moveUpTflocalY", 2.0}},
                                 {2, 0.5f},
                                 {at("P0", {-1, 0, 0}),
                                  at("P1", {1, 0, 0}),
                                  {{"name", "Light"}, {"active", false}},
                                  at("Arm", {0, 0.5f, 0})});
        for (json o : {stand, rope, scanner}) TrayWorld::addTo(d, SceneNameType::Floor1, o);
        TrayWorld::addTo(d, SceneNameType::Floor1, item("Cube", {-8, 0, 0}, {0.6f, 0.6f}));
        TrayWorld::addTo(d, SceneNameType::Floor1, item("Cone", {-7, 0, 0}, {0.6f, 0.6f}));
        TrayWorld::addTo(d, SceneNameType::Floor1, TrayWorld::roomCharacter("niao", {-4, -3.6f, 0}));
    });
}

// Searches by bare name, not by path, so an item's name has to be unique in the world for the
// right one to come back.
Goods* goodsNamed(TrayWorld& w, const std::string& name) {
    return w.world().engine().find(name, true)->getComponent<Goods>();
}

TEST(Stand, GivesItsItemThePoseOfItsFirstChildInAFifthOfASecond) {
    TrayWorld w = poseWorld();
    auto* stand = w.find("Floor1/Stand")->getComponent<Vessel_PRS>();
    Goods* cube = goodsNamed(w, "Cube");
    cube->transform()->setPosition({-2, -1, 0});
    stand->InVessel(cube);
    // Halfway through the 10 frames. A turn the long way would be far outside -10 to 0 here, for
    // instance near 175, while at the end both ways read -10; only this midpoint separates them.
    w.step(frames(0.1));
    const float mid = localZ(cube->transform());
    EXPECT_LT(mid, 0.0f) << "turns the short way, to -10 and not up to 350";
    EXPECT_GT(mid, -10.0f);
    w.step(frames(0.1) + 1);
    EXPECT_NEAR(localZ(cube->transform()), -10.0f, 0.05f);
    EXPECT_NEAR(cube->transform()->localScale().x, 0.5f, kEps);
    EXPECT_NEAR(cube->transform()->localScale().y, 0.5f, kEps);
}

// One drop and the pose expected from it, all in the rope's local space. The raised arm is
// opposite to the side of the drop: a character hanging on the right holds the rope with its left
// arm.
struct Hang {
    const char* name;
    float x, y;  // local drop point on the rope
    float hangX, hangY, tilt;
    bool leftArm;  // the arm raised: the left one (to -80) or the right one (to +80)
};

class RopeHang : public ::testing::TestWithParam<Hang> {};

TEST_P(RopeHang, TiltsTowardItsSideAndRaisesTheArmOnTheRopesSide) {
    const Hang& h = GetParam();
    TrayWorld w = poseWorld();
    auto* rope = w.find("Floor1/Rope")->getComponent<Vessel_Rope>();
    Character* niao = w.chara("niao");
    niao->transform()->setPosition(kRopeAt + eng::Vector3(h.x, h.y, 0));
    rope->InVessel(niao);
    w.step(frames(rope->duration) + 1);
    eng::Transform* tf = niao->transform();
    // The expected positions and tilt are relative to the rope, so they mean something only once
    // the character is its child.
    EXPECT_EQ(tf->parent(), rope->transform());
    EXPECT_NEAR(tf->localPosition().x, h.hangX, kEps);
    EXPECT_NEAR(tf->localPosition().y, h.hangY, kEps);
    EXPECT_NEAR(localZ(tf), h.tilt, 0.05f);
    EXPECT_NEAR(localZ(niao->lArm_Hand->transform()), h.leftArm ? -80.0f : 0.0f, 0.05f);
    EXPECT_NEAR(localZ(niao->rArm_Hand->transform()), h.leftArm ? 0.0f : 80.0f, 0.05f);
}

// Drops at x 0.5 and at exactly 0 both hang at 0.15, so the middle counts as the right side.
// Height is kept inside the points: 3 becomes 2, -2 becomes -1, while 1 and 0.5 stay. The lambda
// supplies each test's name, which googletest limits to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sides, RopeHang,
                         ::testing::Values(Hang{"RightWithin", 0.5f, 1.0f, 0.15f, 1.0f, -22.0f, true},
                                           Hang{"RightAboveTheTop", 0.0f, 3.0f, 0.15f, 2.0f, -22.0f, true},
                                           Hang{"LeftWithin", -0.5f, 0.5f, -0.15f, 0.5f, 22.0f, false},
                                           Hang{"LeftBelowTheBottom", -0.3f, -2.0f, -0.15f, -1.0f, 22.0f,
                                                false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rope, TheHandsRuleLeavesTheArmThatHoldsTheRope) {
    TrayWorld w = poseWorld();
    auto* rope = w.find("Floor1/Rope")->getComponent<Vessel_Rope>();
    Character* niao = w.chara("niao");
    // Dropped on the left, so the right arm is the one raised to 80; the ASSERT below makes sure
    // of that before the hands' rule gets its chance to lower it.
    niao->transform()->setPosition(kRopeAt + eng::Vector3(-0.5f, 1, 0));
    rope->InVessel(niao);
    w.step(frames(rope->duration) + 1);
    ASSERT_NEAR(localZ(niao->rArm_Hand->transform()), 80.0f, 0.05f);
    // A toy carried about elsewhere: each drag frame the hands' rule lowers raised empty arms.
    Goods* cube = goodsNamed(w, "Cube");
    cube->transform()->setPosition({-12, 2, 0});
    // Drags for 20 frames, with the toy far from the character and a fresh hand handle each time,
    // so no hand found in one frame carries over to the next.
    for (int i = 0; i < 20; ++i) {
        eng::Handle<eng::Transform> hand;
        HitSth::Instance()->_HitHand_OnDrag(cube->this_Coll(), hand);
        w.step();
    }
    EXPECT_NEAR(localZ(niao->rArm_Hand->transform()), 80.0f, 0.05f)
        << "an arm at the rope's angle is not lowered";
}

TEST(Rope, OtherGoodsRestOnTheOutlineWithoutATilt) {
    TrayWorld w = poseWorld();
    auto* rope = w.find("Floor1/Rope")->getComponent<Vessel_Rope>();
    Goods* cube = goodsNamed(w, "Cube");
    const eng::Vector3 dropAt = kRopeAt + eng::Vector3(0.5f, 1, 0);
    cube->transform()->setPosition(dropAt);
    // Asked before InVessel, while the cube is still where it was dropped. The result is compared
    // with localPosition, so it is read as a point in the rope's space.
    const eng::Vector3 end = rope->InVesselEndPos(cube, dropAt);
    rope->InVessel(cube, dropAt);  // as a panel good landing by the characters' rule would
    w.step(frames(0.5));
    EXPECT_NEAR(localZ(cube->transform()), 0.0f, 0.05f);
    EXPECT_NEAR(cube->transform()->localPosition().y, end.y, kEps);
}

TEST(Scanner, ShowsAndBobsUntilTheLastOfTwoItemsIsTaken) {
    TrayWorld w = poseWorld();
    auto* scanner = w.find("Floor1/Scanner")->getComponent<Vessel_SaoMiao>();
    eng::GameObject* light = w.find("Floor1/Scanner/Light");
    eng::Transform* arm = scanner->moveUpTf.get();
    ASSERT_TRUE(arm);
    EXPECT_FLOAT_EQ(scanner->moveUpTfStartLocalY, 0.5f);
    Goods* cube = goodsNamed(w, "Cube");
    Goods* cone = goodsNamed(w, "Cone");
    // Both items go in without a step between them, and the light is checked straight after, so it
    // must come on within the call itself.
    for (Goods* g : {cube, cone}) {
        g->transform()->setPosition(scanner->transform()->position() + eng::Vector3(0, 0.5f, 0));
        scanner->InVessel(g);
    }
    EXPECT_TRUE(light->activeSelf());
    w.step(frames(1.0) + 1);
    EXPECT_NEAR(arm->localPosition().y, 2.0f, kEps) << "up in 1 s";
    // One leg of the bob is 40 frames: from 2.0 down to 1.5, then as long back up. The arm is
    // therefore at the top again when the first item is taken.
    w.step(frames(0.8));
    EXPECT_NEAR(arm->localPosition().y, 1.5f, kEps) << "0.5 lower in 0.8 s";
    w.step(frames(0.8));
    EXPECT_NEAR(arm->localPosition().y, 2.0f, kEps) << "and back up";

    cube->MyOnTouchDown.invoke();
    w.step(frames(0.6));
    EXPECT_TRUE(light->activeSelf()) << "one item is still scanned";
    // The bob never goes below 1.5, so 1.4 holds at any phase of it. Had taking the first item
    // sent the arm home, 30 frames would have been enough to reach 0.5.
    EXPECT_GT(arm->localPosition().y, 1.4f) << "the arm still bobs up there";
    // Taking the last item must hide the light at once, with no step in between; only the arm
    // needs time to return.
    cone->MyOnTouchDown.invoke();
    EXPECT_FALSE(light->activeSelf());
    w.step(frames(0.5) + 1);
    EXPECT_NEAR(arm->localPosition().y, 0.5f, kEps) << "back down in 0.5 s";
}

}  // namespace
