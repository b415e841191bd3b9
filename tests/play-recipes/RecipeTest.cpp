// The recipe rule: a food let go on a partner of its recipe makes the result where the partner lay
// (0.01 nearer, the partner's parent, order and scale, from the pool under the result kind's name)
// and both ingredients go home; the nearer of two partners is used; partners that may not combine
// are skipped; a partner leaves its container before it goes home and cannot be combined twice;
// a result kind without a template combines nothing.
#include <gtest/gtest.h>

#include "RecipeWorld.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/play/characters/FoodTitle.h"

using namespace tt;
using recipetest::RecipeWorld;

namespace {

constexpr float kEps = 1e-3f;
// Long enough for both ingredients to shrink, go home and be back in play.
constexpr double kRespawn = 2.0;

}  // namespace

// The base gets a parent, depth, scale and order that differ from the defaults, so a result that
// merely kept its template's values would fail. The steps follow the order of events: both foods
// out of play at once, the result after the shrinking, then both foods home.
TEST(Recipe, TheResultTakesThePartnersPlaceParentOrderAndScaleAndBothIngredientsGoHome) {
    RecipeWorld w;
    Vessel* plate = w.plate("Plate", {-6, -3, 0});
    Food* meatball = w.plain("Meatball", {-6, -3, 0}, FoodEnum::hamburger_Piece, plate);
    eng::GameObject* counter = w.world().create("Counter", w.floor());
    StackFood_StackTarget* base = w.base("Base", {2, -2, 0.5f}, 30.0f, counter->transform());
    base->transform()->setLocalScale(eng::Vector3(0.8f));
    base->SetThisSortingOrder(7);

    w.release(meatball, base->transform()->position());
    EXPECT_EQ(RecipeWorld::playingCount("compoundFood"), 1);
    EXPECT_FALSE(meatball->this_Coll()->enabled());
    EXPECT_FALSE(base->this_Coll()->enabled()) << "the partner is out of play at once";
    w.seconds(0.1);
    EXPECT_TRUE(w.results().empty()) << "made when the carried food has shrunk away";
    // With the 0.1 s before it this makes 0.25 s, just past the 0.2 s that the shrinking takes.
    w.seconds(0.15);
    const auto made = w.results();
    ASSERT_EQ(made.size(), 1u);
    eng::Transform* result = made[0]->transform();
    EXPECT_NEAR(result->position().x, 2, kEps);
    EXPECT_NEAR(result->position().y, -2, kEps);
    // The base's depth of 0.5 less 0.01 puts the result slightly nearer the viewer than the place
    // it takes.
    EXPECT_NEAR(result->position().z, 0.49f, kEps);
    EXPECT_EQ(result->parent(), counter->transform());
    EXPECT_EQ(made[0]->getComponent<Food>()->ThisSortingOrder(), 7);
    EXPECT_NEAR(result->localScale().x, 0.8f, kEps);
    // The pool files the result under its kind's name, so the entry shows that it came from there.
    EXPECT_EQ(GameObjectPool::Instance()->Cache().count("stackFood"), 1u);

    w.seconds(kRespawn);
    EXPECT_EQ(meatball->transform()->parent(), plate->transform());
    // The food has to be taken off the plate's count when it leaves and added when it returns; a
    // slip in either shows here.
    EXPECT_EQ(plate->itemCount, 1) << "counted once";
    EXPECT_TRUE(meatball->this_Coll()->enabled());
    EXPECT_EQ(base->transform()->parent(), counter->transform());
    EXPECT_NEAR(base->transform()->position().x, 2, kEps);
    EXPECT_TRUE(base->this_Coll()->enabled());
}

// Two foods are let go on one base with no time between them, while the base is counted in a tray.
// This covers the tray's count and the guard against using a partner twice.
TEST(Recipe, APartnerInAContainerLeavesItFirstAndIsNotCombinedTwice) {
    RecipeWorld w;
    Vessel* home = w.plate("Home", {-6, -3, 0});
    Food* first = w.plain("First", {-6.5f, -3, 0}, FoodEnum::hamburger_Piece, home);
    Food* second = w.plain("Second", {-5.5f, -3, 0}, FoodEnum::hamburger_Piece, home);
    second->hitTitles = {_MyTitleEnum::ground};  // falls through the tray to the floor
    Vessel* tray = w.plate("Tray", {3, -3, 0});
    StackFood_StackTarget* base = w.base("Base", {3, -3, 0}, 30.0f, tray->transform());
    // The base must start out counted in the tray, or the 0 checked after the release would prove
    // nothing.
    ASSERT_EQ(base->parentVessel.get(), tray);
    ASSERT_EQ(tray->itemCount, 1);

    w.release(first, base->transform()->position());
    EXPECT_EQ(tray->itemCount, 0) << "the partner left its container";
    // The base's collider is already off, so this food finds no partner and falls instead.
    w.release(second, base->transform()->position());  // within the 0.2 s of the first
    w.seconds(kRespawn);
    EXPECT_EQ(w.results().size(), 1u) << "the shrinking partner took no second food";
    EXPECT_EQ(tray->itemCount, 1) << "the partner is back, counted once";
    EXPECT_EQ(home->itemCount, 1) << "the first came home, the second landed on the floor";
    const auto made = w.results();
    ASSERT_EQ(made.size(), 1u);
    // An exception to taking the partner's parent: a result placed under the tray would be a child
    // that its itemCount does not include.
    EXPECT_NE(made[0]->transform()->parent(), tray->transform()) << "no uncounted child in the container";
}

// The food is let go at x 0.1, midway between bases at 0 and 0.2, so depth decides. The result's
// place tells which base was used: x 0.2 and z -0.5 - 0.01 = -0.51.
TEST(Recipe, TheNearerOfTwoPartnersIsUsed) {
    RecipeWorld w;
    StackFood_StackTarget* far = w.base("Far", {0, -3, 0.5f});
    StackFood_StackTarget* near = w.base("Near", {0.2f, -3, -0.5f});
    Food* meatball = w.plain("Meatball", {-6, -3, 0}, FoodEnum::hamburger_Piece);
    w.release(meatball, {0.1f, -2.8f, 0});
    w.seconds(0.3);
    const auto made = w.results();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_NEAR(made[0]->transform()->position().x, 0.2f, kEps);
    EXPECT_NEAR(made[0]->transform()->position().z, -0.51f, kEps);
    // At 0.3 s the used base is still away with its collider off, while the other was never
    // touched.
    EXPECT_FALSE(near->this_Coll()->enabled());
    EXPECT_TRUE(far->this_Coll()->enabled());
}

// A name and one change that rules the base out. The change is a plain function pointer, which a
// lambda without captures converts to.
struct SkippedPartner {
    const char* name;
    void (*spoil)(StackFood_StackTarget*);
};

class RecipeSkips : public ::testing::TestWithParam<SkippedPartner> {};

// The food is let go where it would otherwise combine, so the one change made to the base is the
// reason it does not.
TEST_P(RecipeSkips, APartnerThatMayNotCombineIsPassedOver) {
    RecipeWorld w;
    StackFood_StackTarget* base = w.base("Base", {0, -3, 0});
    Food* meatball = w.plain("Meatball", {-6, -3, 0}, FoodEnum::hamburger_Piece);
    GetParam().spoil(base);
    // Lets the change take effect before the release looks for partners.
    w.step();
    w.release(meatball, {0, -2.8f, 0});
    w.seconds(0.5);
    EXPECT_TRUE(w.results().empty());
    EXPECT_EQ(RecipeWorld::playingCount("compoundFood"), 0);
    EXPECT_TRUE(meatball->this_Coll()->enabled()) << "it landed as plain food";
}

INSTANTIATE_TEST_SUITE_P(
    Partners, RecipeSkips,
    ::testing::Values(
        SkippedPartner{"canComplateOff",
                       [](StackFood_StackTarget* b) {
                           b->gameObject()->getComponent<FoodTitle>()->canComplate = false;
                       }},
        SkippedPartner{"inactive", [](StackFood_StackTarget* b) { b->gameObject()->setActive(false); }},
        SkippedPartner{"colliderOff", [](StackFood_StackTarget* b) { b->this_Coll()->setEnabled(false); }},
        SkippedPartner{"heldByAnotherFinger", [](StackFood_StackTarget* b) { b->touchOn = true; }}),
    [](const auto& info) { return std::string(info.param.name); });

// A collider with a fitting food kind is not enough: the partner must be an item that can be
// picked up, shrunk and sent home.
TEST(Recipe, AFoodColliderOnNoItemIsNoPartner) {
    RecipeWorld w;
    eng::GameObject* sign = w.world().create("BreadSign", w.floor());
    // Kept inactive while it is put together, so that it comes into play with its collider and
    // food kind already set.
    sign->setActive(false);
    sign->transform()->setPosition({0, -3, 0});
    sign->addComponent<eng::BoxCollider>()->setSize({1, 1, 1});
    sign->addComponent<FoodTitle>()->foodType = FoodEnum::hamburger_Bread;
    sign->setActive(true);
    Food* meatball = w.plain("Meatball", {-6, -3, 0}, FoodEnum::hamburger_Piece);
    eng::LogCapture log;
    w.release(meatball, {0, -2.8f, 0});
    EXPECT_TRUE(log.contains("is on no item"));
    w.seconds(0.5);
    EXPECT_TRUE(w.results().empty());
    EXPECT_NEAR(sign->transform()->localScale().x, 1.0f, kEps) << "left as it is";
}

// The base is a valid partner and only the result's template is missing. That has to be found out
// before anything starts, so there is no sound, no shrinking, and both colliders stay on.
TEST(Recipe, AResultKindWithoutATemplateCombinesNothing) {
    RecipeWorld w(false);
    StackFood_StackTarget* base = w.base("Base", {0, -3, 0});
    Food* meatball = w.plain("Meatball", {-6, -3, 0}, FoodEnum::hamburger_Piece);
    eng::LogCapture log;
    w.release(meatball, {0, -2.8f, 0});
    EXPECT_TRUE(log.contains("no food template of kind 'stackFood'"));
    w.seconds(0.5);
    EXPECT_EQ(RecipeWorld::playingCount("compoundFood"), 0);
    EXPECT_TRUE(base->this_Coll()->enabled());
    EXPECT_NEAR(base->transform()->localScale().x, 1.0f, kEps);
    EXPECT_TRUE(meatball->this_Coll()->enabled());
}

// A base lies right under the food, so the absence of a recipe, not of a partner, is what stops
// the combining.
TEST(Recipe, AFoodWithoutRecipesSaysSoAndLands) {
    RecipeWorld w;
    Food* cookie = w.plain("Cookie", {-6, -3, 0}, FoodEnum::other);
    Vessel* plate = w.plate("Plate", {0, -3, 0});
    w.base("Base", {0, -3, 0}, 30.0f, plate->transform());
    eng::LogCapture log;
    w.release(cookie, {0, -2.8f, 0});
    EXPECT_TRUE(log.contains("没有要合成的目标"));
    w.seconds(0.5);
    EXPECT_TRUE(w.results().empty());
    // The food falls past the base and is taken by the plate, as any plain food would be.
    EXPECT_EQ(cookie->parentVessel.get(), plate) << "it landed on the plate";
}
