// The pouring toy: what lies under its stream at two looks half a second apart is poured on, the
// tilt and its way back, its own pour loop, and the teacup it fills.
#include <gtest/gtest.h>

#include <vector>

#include "GadgetsWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/furniture/props/gadgets/FillCupOnHit.h"
#include "game/furniture/props/gadgets/Topple.h"
#include "game/play/characters/FoodTitle.h"
#include "game/play/food/Cup.h"
#include "game/play/goods/Toys.h"
#include "game/play/input/DragMoveCam.h"

namespace gadgetstest {
namespace {

// What a test needs to watch one teapot, with `poured` logging the names of the colliders poured
// on, in order. The listener added by makePourer keeps a reference to this object, so it is filled
// in place and must not be copied or moved afterwards.
struct Pourer {
    tt::Topple* topple = nullptr;
    eng::Transform* spout = nullptr;
    eng::GameObject* stream = nullptr;
    eng::BoxCollider* hit = nullptr;
    std::vector<std::string> poured;
};

void makePourer(GadgetsWorld& w, Pourer& p, eng::Vector3 at) {
    eng::GameObject* o = w.create("Teapot", at);
    o->addComponent<eng::SpriteRenderer>();
    o->addComponent<eng::BoxCollider>()->setSize({0.8f, 0.8f, 1});
    o->addComponent<tt::DragMoveCam>();
    auto* toy = o->addComponent<tt::Toys>();
    toy->Reset();
    toy->this_Coll()->setSize({0.8f, 0.8f, 1});
    toy->offset = {0, 0, 0};
    p.spout = w.create("Spout", at + eng::Vector3(0.4f, 0, 0), o)->transform();
    p.stream = w.create("Stream", at + eng::Vector3(0.4f, -0.5f, 0), p.spout->gameObject());
    p.stream->addComponent<eng::ParticleSystem>();
    // The box hangs 1.2 below the teapot. For a teapot at (0, 1) it spans x -0.3 to 0.3 and y -0.5
    // to 0.1, so a 0.5 wide cup at (0, -0.2) lies wholly inside it.
    eng::GameObject* hit = w.create("HitColl", at + eng::Vector3(0, -1.2f, 0), o);
    p.hit = hit->addComponent<eng::BoxCollider>();
    p.hit->setSize({0.6f, 0.6f, 1});
    p.topple = o->addComponent<tt::Topple>();
    // Lets Topple start before anyone touches the teapot, after which the stream is hidden and the
    // hit box is off.
    w.step();
    // The handle can be empty when the collider is gone, and such a hit is logged as "?" instead
    // of being followed.
    p.topple->onHitIn.addListener(
        [&p](const eng::Handle<eng::Collider>& c) { p.poured.push_back(c ? c->gameObject()->name() : "?"); });
}

// Builds a cup whose drink child is named by the Cup prefix plus "tea". The child is visible
// exactly when the cup is full, so isEmpty and what is shown agree from the start.
tt::Cup* makeCup(GadgetsWorld& w, const std::string& name, eng::Vector3 at, bool empty = true) {
    eng::GameObject* o = w.create(name, at);
    o->setActive(false);  // the kind is set before the title lists the collider
    o->addComponent<eng::SpriteRenderer>();
    o->addComponent<eng::BoxCollider>()->setSize({0.5f, 0.5f, 1});
    o->addComponent<tt::DragMoveCam>();
    o->addComponent<tt::FoodTitle>()->foodType = tt::FoodEnum::water;
    eng::GameObject* tea = w.create(std::string(tt::Cup::kDrinkPrefix) + "tea", at, o);
    tea->setActive(!empty);
    auto* cup = o->addComponent<tt::Cup>();
    cup->Reset();
    cup->isEmpty = empty;
    cup->this_Coll()->setSize({0.5f, 0.5f, 1});
    // Switched on once the kind, the fill state and the collider size are all set, then stepped so
    // that the components start with those values.
    o->setActive(true);
    w.step();
    return cup;
}

TEST(PourTest, ACupUnderTheStreamAtTwoLooksIsPouredOnEveryHalfSecond) {
    GadgetsWorld w;
    Pourer p;
    makePourer(w, p, {0, 1, 0});
    makeCup(w, "Cup", {0, -0.2f, 0});
    w.press({0, 1, 0});
    // By 0.4 s there has been one look, at 0, and one look alone pours nothing.
    w.stepSeconds(0.4);
    EXPECT_TRUE(p.poured.empty());
    w.stepSeconds(0.7);  // 1.1 s held: looks at 0, 0.5 and 1.0
    // The look at 0 only notes the cup. The looks at 0.5 and 1.0 each find it again, which makes
    // two pours and not three.
    EXPECT_EQ(p.poured, (std::vector<std::string>{"Cup", "Cup"}));
    w.lift();
    w.stepSeconds(1.0);
    EXPECT_EQ(p.poured.size(), 2u);
    EXPECT_FALSE(p.topple->IsPouring());
}

// Traced: the look at 0 sees the cup, the one at 0.5 misses it, and the one at 1.0 sees it afresh,
// so at 1.2 s nothing has been poured. The look at 1.5 is the second in a row, and by 1.7 s there
// is one pour.
TEST(PourTest, ACupSeenAtOneLookOnlyIsNotPouredOn) {
    GadgetsWorld w;
    Pourer p;
    makePourer(w, p, {0, 1, 0});
    tt::Cup* cup = makeCup(w, "Cup", {0, -0.2f, 0});
    w.press({0, 1, 0});
    w.stepSeconds(0.3);
    cup->transform()->setPosition({5, -0.2f, 0});  // gone before the second look
    w.stepSeconds(0.5);
    cup->transform()->setPosition({0, -0.2f, 0});  // back after it: seen at 1.0 and 1.5
    w.stepSeconds(0.4);
    EXPECT_TRUE(p.poured.empty());
    w.stepSeconds(0.5);
    EXPECT_EQ(p.poured, (std::vector<std::string>{"Cup"}));
    w.lift();
}

TEST(PourTest, TheStreamTiltsWhileHeldAndComesBack) {
    GadgetsWorld w;
    Pourer p;
    makePourer(w, p, {0, 1, 0});
    EXPECT_FALSE(p.stream->activeSelf());
    EXPECT_FALSE(p.hit->enabled());
    w.press({0, 1, 0});
    EXPECT_TRUE(p.stream->activeSelf());
    EXPECT_TRUE(p.hit->enabled());
    // 0.25 s is enough for the full tilt of 45 degrees, and the same time after the lift is enough
    // for the way back.
    w.stepSeconds(0.25);
    EXPECT_NEAR(p.spout->localEulerAngles().z, 45.0f, 0.01f);
    w.lift();
    EXPECT_FALSE(p.stream->activeSelf());
    EXPECT_FALSE(p.hit->enabled());
    w.stepSeconds(0.25);
    const float z = p.spout->localEulerAngles().z;
    // An angle just below zero can be read as nearly 360, so 359.995 is turned into -0.005 before
    // the comparison.
    EXPECT_NEAR(z > 180 ? z - 360 : z, 0.0f, 0.01f);
}

TEST(PourTest, ReleaseStopsOnlyItsOwnPourLoop) {
    GadgetsWorld w;
    Pourer a;
    Pourer b;
    makePourer(w, a, {-3, 1, 0});
    makePourer(w, b, {3, 1, 0});
    // A second finger on the other teapot.
    b.topple->gameObject()->getComponent<tt::Toys>()->MyOnTouchDown.invoke();
    // The room has a single scripted finger, which is why the other teapot's touch event was
    // raised by hand. The lift below therefore releases this teapot alone.
    w.press({-3, 1, 0});
    // Both loops are copied while they play, so each can be asked about after the release whatever
    // sourceItem holds by then.
    const tt::PlayingSound loopA = a.topple->sourceItem;
    const tt::PlayingSound loopB = b.topple->sourceItem;
    ASSERT_TRUE(loopA.isPlaying());
    ASSERT_TRUE(loopB.isPlaying());
    w.lift();
    EXPECT_FALSE(loopA.isPlaying());
    EXPECT_TRUE(loopB.isPlaying());
    EXPECT_TRUE(b.topple->IsPouring());
}

TEST(PourTest, TheListenerFillsAnEmptyTeacupOnce) {
    GadgetsWorld w;
    Pourer p;
    makePourer(w, p, {0, 1, 0});
    auto* fill = p.topple->gameObject()->addComponent<tt::FillCupOnHit>();
    fill->drink = "tea";
    w.step();  // it listens from its start
    tt::Cup* cup = makeCup(w, "Teacup", {0, -0.2f, 0});
    w.press({0, 1, 0});
    // Covers the looks at 0 and 0.5, the two that a first pour needs. The pour reaches the cup
    // through onHitIn, and "tea" selects its "water_tea" child.
    w.stepSeconds(0.6);
    EXPECT_FALSE(cup->isEmpty);
    EXPECT_TRUE(cup->transform()->find("water_tea")->gameObject()->activeSelf());
    w.lift();
    // Colliders without a cup, and none at all, are passed over.
    eng::GameObject* plain = w.create("Plain", {4, 0, 0});
    fill->FillCup(plain->addComponent<eng::BoxCollider>());
    fill->FillCup(nullptr);
}

// This teapot has no spout, stream or hit box, and holding it for 1.1 s runs past the moments of
// the looks at 0, 0.5 and 1.0. Not pouring after the lift is all that is asked of it.
TEST(PourTest, MissingPartsAreLoggedAndHarmless) {
    GadgetsWorld w;
    eng::GameObject* o = w.create("BareTeapot", {0, 1, 0});
    o->addComponent<eng::SpriteRenderer>();
    o->addComponent<eng::BoxCollider>()->setSize({0.8f, 0.8f, 1});
    o->addComponent<tt::DragMoveCam>();
    o->addComponent<tt::Toys>()->Reset();
    auto* topple = o->addComponent<tt::Topple>();
    w.step();
    w.press({0, 1, 0});
    w.stepSeconds(1.1);
    w.lift();
    EXPECT_FALSE(topple->IsPouring());
    // Without a touchable item nothing listens.
    w.create("Loose", {5, 0, 0})->addComponent<tt::Topple>();
    w.step();
}

}  // namespace
}  // namespace gadgetstest
