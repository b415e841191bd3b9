// Props that follow their furniture piece's placement: the flower stands straight with its pen
// while the outline shows and sways once placed; the beehive's bees hide while it moves.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/furniture/placement/Furniture.h"
#include "game/furniture/props/tap/Floor_InsFlower.h"
#include "game/furniture/props/tap/Floor_ShowHideObjOnBorder.h"
#include "support/PropsWorld.h"

using propstest::PropsWorld;

namespace {

// Folds an angle above 180 into the negative range, so a swing to the left compares directly: 352
// becomes -8, while 8 stays 8.
float zOf(eng::GameObject* o) {
    float z = o->transform()->localEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

TEST(BorderProps, FlowerShowsItsPenWhilePlacedAndSwaysOncePlaced) {
    PropsWorld w;
    eng::GameObject* pieceObject = w.world.create("decorate_ins");
    auto* piece = pieceObject->addComponent<tt::Furniture>();
    eng::GameObject* o = w.touchable("Flower", {0, 0, 0}, pieceObject);
    eng::GameObject* stem = w.world.create("Stem", o);
    eng::Armature* armature = w.armature("Arm", stem, {"dj"});
    eng::GameObject* pen = w.world.create("Pen", o);
    // Off beforehand, so the later check on the pen can only pass if showing the border switched
    // it on.
    pen->setActive(false);
    auto* flower = o->addComponent<tt::Floor_InsFlower>();
    // The references are filled in after addComponent but before the first step, so they are set
    // by the time the component runs its first frame.
    flower->flowerTf = stem->transform();
    flower->penObj = pen;
    flower->UAC = armature;
    w.step();

    // Starts a sway and leaves it part way, so that showing the border has a running swing to stop
    // and a tilted stem to set straight.
    piece->onHideBorder.invoke();
    w.stepSeconds(0.3);
    piece->onShowBorder.invoke();
    EXPECT_TRUE(pen->activeSelf());
    EXPECT_FALSE(armature->gameObject()->activeSelf());
    EXPECT_NEAR(zOf(stem), 0.0f, 1e-3f);
    w.stepSeconds(1.0);
    EXPECT_NEAR(zOf(stem), 0.0f, 1e-3f) << "the sway is stopped while placing";

    piece->onHideBorder.invoke();
    EXPECT_FALSE(pen->activeSelf());
    EXPECT_TRUE(armature->gameObject()->activeSelf());
    w.stepSeconds(0.3);
    // With 8 degrees as the first target, an out-sine at half time gives 8 * sin(45°), about 5.7,
    // while a linear move would only be at 4.
    EXPECT_GT(zOf(stem), 4.0f) << "out-sine: past half way at half time";
    w.stepSeconds(0.3);
    EXPECT_NEAR(zOf(stem), 8.0f, 0.2f);
    w.stepSeconds(1.2);
    // The first swing from the middle takes 0.6 s. From then on each full swing from side to side
    // takes 1.2 s, so the checks fall on the turning points 8, -8 and 8.
    EXPECT_NEAR(zOf(stem), -8.0f, 0.2f);
    w.stepSeconds(1.2);
    EXPECT_NEAR(zOf(stem), 8.0f, 0.2f);
    w.stepSeconds(0.6);
    // The tolerance is wider than at the turning points because the stem moves fastest through the
    // middle, where one frame more or less shifts the angle most.
    EXPECT_NEAR(zOf(stem), 0.0f, 0.8f) << "in-out sine: the middle at half a swing";
}

TEST(BorderProps, FlowerTappedThenPlacedIsNotLeftBusy) {
    PropsWorld w;
    eng::GameObject* pieceObject = w.world.create("decorate_ins");
    auto* piece = pieceObject->addComponent<tt::Furniture>();
    eng::GameObject* o = w.touchable("Flower", {0, 0, 0}, pieceObject);
    eng::Armature* armature = w.armature("Arm", o, {"dj"});
    auto* flower = o->addComponent<tt::Floor_InsFlower>();
    w.step();
    w.tap(o);
    EXPECT_FALSE(flower->canClick);
    piece->onShowBorder.invoke();  // the armature hides mid-"dj" and never completes
    piece->onHideBorder.invoke();
    // Since "dj" was cut off, its completion cannot release the flag; the change of placement has
    // to do it.
    EXPECT_TRUE(flower->canClick);
    w.tap(o);
    EXPECT_EQ(armature->lastAnimationName(), "dj");
}

TEST(BorderProps, BeehiveHidesItsBeesWhileItsPieceMoves) {
    PropsWorld w;
    eng::GameObject* pieceObject = w.world.create("beehive");
    auto* piece = pieceObject->addComponent<tt::Furniture>();
    eng::GameObject* prop = w.world.create("Bees", pieceObject);
    eng::GameObject* bees = w.world.create("Flying", prop);
    eng::GameObject* still = w.world.create("Still", prop);
    // Bees on and the still object off is the resting state, so both objects have to flip when the
    // border shows and flip back when it hides.
    still->setActive(false);
    auto* swap = prop->addComponent<tt::Floor_ShowHideObjOnBorder>();
    swap->obj_OnBorderHide = bees;
    swap->obj_OnBorderShow = still;
    w.step();
    piece->onShowBorder.invoke();
    EXPECT_FALSE(bees->activeSelf());
    EXPECT_TRUE(still->activeSelf());
    piece->onHideBorder.invoke();
    EXPECT_TRUE(bees->activeSelf());
    EXPECT_FALSE(still->activeSelf());

    // Outside any piece it logs and does nothing.
    eng::GameObject* loose = w.world.create("Loose");
    // This copy has no Furniture above it to listen to. The bees still go out below because the
    // first prop keeps following its piece.
    loose->addComponent<tt::Floor_ShowHideObjOnBorder>()->obj_OnBorderHide = bees;
    w.step();
    piece->onShowBorder.invoke();
    EXPECT_FALSE(bees->activeSelf());
}

}  // namespace
