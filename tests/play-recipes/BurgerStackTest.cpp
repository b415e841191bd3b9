// The burger stacking rule: each piece let go on a base adds one layer "Food<n>" at the next layer
// height, raises the top bun and grows the collider, sounds once and goes home; a base let go on a
// piece is plain food; the base's collider must reach the carried piece's depth; a base that is
// eaten or binned comes back empty; a partner of the base's kind that is no base is skipped.
#include <gtest/gtest.h>

#include "RecipeWorld.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

using namespace tt;
using recipetest::RecipeWorld;

namespace {

constexpr float kEps = 1e-3f;
// Also the wait between two releases of the same piece, which has to be home and in play before it
// can be let go again.
constexpr double kRespawn = 2.0;  // the pop-in of a respawn is over by then

// The middle of an empty base's collider, which is 0.4 high from the base's feet. The collider
// grows upwards with its lower edge fixed, so the point stays inside it however many layers there
// are.
eng::Vector3 onBase(StackFood_StackTarget* base) {
    return base->transform()->position() + eng::Vector3(0, 0.2f, 0);
}

}  // namespace

class BurgerStack : public ::testing::TestWithParam<int> {};

// One piece is used for all n layers, so the test also proves that it comes back usable each time.
// The sums are checked at the end against n layer heights h.
TEST_P(BurgerStack, EachPieceAddsOneLayerRaisesTheBunGrowsTheColliderAndGoesHome) {
    const int n = GetParam();
    RecipeWorld w;
    Vessel* plate = w.plate("Plate", {-6, -3, 0});
    StackFood_FoodItem* piece = w.piece("Piece", {-6, -3, 0}, plate);
    const eng::Vector3 home = piece->transform()->localPosition();
    StackFood_StackTarget* base = w.base("Base", {0, -3, 0});
    eng::Transform* bun = base->transform()->find(StackFood_StackTarget::kUpFoodName);
    ASSERT_NE(base->stackedFoodPar.get(), nullptr);
    EXPECT_EQ(base->stackedFoodPar->gameObject()->name(), StackFood_StackTarget::kLayerParentName);
    EXPECT_EQ(base->stackedFoodPar->gameObject()->getComponent<eng::SortingGroup>()->sortingOrder(), 5);

    for (int i = 1; i <= n; ++i) {
        w.release(piece, onBase(base));
        // Read straight after the release; the wait that follows lets the sound finish, so each
        // round must show one sound of its own.
        EXPECT_EQ(RecipeWorld::playingCount("compoundFood"), 1) << "release " << i;
        w.seconds(kRespawn);
    }
    const auto layers = RecipeWorld::layers(base);
    ASSERT_EQ(static_cast<int>(layers.size()), n);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(layers[i]->name(), "Food" + std::to_string(i + 1));
        // The order rises with the layer, so an upper layer is drawn over the one beneath it.
        EXPECT_EQ(layers[i]->getComponent<eng::SpriteRenderer>()->sortingOrder(), i + 1);
        EXPECT_NEAR(layers[i]->transform()->localPosition().y, RecipeWorld::kLayer * (i + 1), kEps);
    }
    const float h = RecipeWorld::kLayer;
    // The bun: its start, plus the starting next height (one layer), plus a layer per piece after the first.
    EXPECT_NEAR(bun->localPosition().y, RecipeWorld::kBunY + h + (n - 1) * h, kEps);
    EXPECT_EQ(base->nowStackCount, n);
    // The next height starts at one layer, not at zero: after three pieces it is 4h, where a
    // fourth would go.
    EXPECT_NEAR(base->nextFoodY, h * (n + 1), kEps);
    const eng::BoxCollider* coll = base->this_Coll();
    // The centre rises by half of what the height gains, which keeps the lower edge at the base's
    // feet. For n = 3 the centre is 0.2 + 1.5h and the height 0.4 + 3h, so the collider spans 0 to
    // 0.4 + 3h.
    EXPECT_NEAR(coll->center().y, 0.2f + n * h * 0.5f, kEps);
    EXPECT_NEAR(coll->size().y, 0.4f + n * h, kEps);
    EXPECT_NEAR(coll->size().z, 30.0f, kEps);

    EXPECT_EQ(piece->transform()->parent(), plate->transform()) << "the piece is home";
    EXPECT_NEAR(piece->transform()->localPosition().x, home.x, kEps);
    // One item means the piece was neither lost from the plate nor counted a second time when it
    // came home.
    EXPECT_EQ(plate->itemCount, 1);
    EXPECT_TRUE(piece->this_Coll()->enabled());
}

// With one piece the bun rises by the starting height alone; 3 and 5 also cover the step added for
// later pieces.
INSTANTIATE_TEST_SUITE_P(Pieces, BurgerStack, ::testing::Values(1, 3, 5));

// The same pair as in stacking with the roles swapped: here the base is carried and the piece lies
// still.
TEST(BurgerBase, LetGoOnAPieceItIsPlainFoodAndLands) {
    RecipeWorld w;
    Vessel* plate = w.plate("Plate", {3, -3, 0});
    StackFood_FoodItem* piece = w.piece("Piece", {3, -3, 0}, plate);
    StackFood_StackTarget* base = w.base("Base", {0, -3, 0});
    EXPECT_TRUE(base->compoundTarget.empty()) << "a base never combines into a stack itself";
    eng::LogCapture log;
    w.release(base, piece->transform()->position() + eng::Vector3(0, 0.2f, 0));
    w.seconds(1.0);
    // The message says that there is no target to combine with.
    EXPECT_TRUE(log.contains("没有要合成的目标"));
    EXPECT_TRUE(RecipeWorld::layers(base).empty());
    EXPECT_TRUE(w.results().empty());
    EXPECT_EQ(base->parentVessel.get(), plate) << "it landed on the plate under the piece";
    // An ingredient shrinks when it is used, so full scale shows that the piece was left alone.
    EXPECT_NEAR(piece->transform()->localScale().x, 1.0f, kEps);
}

TEST(BurgerBase, TooShallowToMeetTheCarriedPieceIsNotStackedOnWhileTheRecipeIgnoresDepth) {
    RecipeWorld w;
    // A depth of 1 spans z -0.5 to 0.5, while the default of 30 spans -15 to 15 and takes in the
    // carried depth of -10.
    StackFood_StackTarget* base = w.base("Base", {0, -3, 0}, 1.0f);
    StackFood_FoodItem* piece = w.piece("Piece", {-6, -3, 0});
    w.release(piece, onBase(base));
    w.seconds(kRespawn);
    EXPECT_TRUE(RecipeWorld::layers(base).empty())
        << "the carried piece is at depth -10, the base reaches 0.5";

    Food* meatball = w.plain("Meatball", {-8, -3, 0}, FoodEnum::hamburger_Piece);
    // The same base and the same point as for the piece, so the difference lies in the rule and
    // not in the aim.
    w.release(meatball, onBase(base));
    w.step();
    w.seconds(0.3);
    EXPECT_EQ(w.results().size(), 1u) << "the recipe rule ignores depth";
}

TEST(BurgerBase, EatenOrBinnedComesBackEmptyAndStacksAgainFromTheStart) {
    RecipeWorld w;
    StackFood_StackTarget* base = w.base("Base", {0, -3, 0});
    StackFood_FoodItem* piece = w.piece("Piece", {-6, -3, 0});
    // Two layers first, so that a count, height or name left over from them would show in the
    // second round.
    for (int i = 0; i < 2; ++i) {
        w.release(piece, onBase(base));
        w.seconds(kRespawn);
    }
    ASSERT_EQ(RecipeWorld::layers(base).size(), 2u);
    base->RebuildAndInVessel();  // what a mouth and the bin do
    w.seconds(kRespawn);
    EXPECT_TRUE(RecipeWorld::layers(base).empty());
    EXPECT_EQ(base->nowStackCount, 0);
    EXPECT_NEAR(base->nextFoodY, RecipeWorld::kLayer, kEps);
    EXPECT_NEAR(base->transform()->find("UpFood")->localPosition().y, RecipeWorld::kBunY, kEps);
    EXPECT_NEAR(base->this_Coll()->center().y, 0.2f, kEps);
    EXPECT_NEAR(base->this_Coll()->size().y, 0.4f, kEps);

    // A piece after the reset must start again at "Food1" and one layer height, not carry on as a
    // third layer.
    w.release(piece, onBase(base));
    w.seconds(kRespawn);
    const auto layers = RecipeWorld::layers(base);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0]->name(), "Food1");
    EXPECT_NEAR(layers[0]->transform()->localPosition().y, RecipeWorld::kLayer, kEps);
}

TEST(BurgerBase, APlainFoodOfTheBaseKindIsNoPartnerOfAPiece) {
    RecipeWorld w;
    Food* bread = w.plain("Bread", {0, -3, 0}, FoodEnum::hamburger_Bread);
    // Made as deep as a real base, so that missing the carried piece's depth cannot be why it is
    // passed over.
    bread->this_Coll()->setSize({1, 1, 30});
    StackFood_FoodItem* piece = w.piece("Piece", {-6, -3, 0});
    eng::LogCapture log;
    w.release(piece, bread->transform()->position());
    EXPECT_TRUE(log.contains("no burger base")) << "the data fault is logged";
    w.seconds(1.0);
    EXPECT_EQ(RecipeWorld::playingCount("compoundFood"), 0);
    EXPECT_TRUE(piece->this_Coll()->enabled()) << "the piece is plain food";
    EXPECT_NEAR(piece->transform()->localScale().x, 1.0f, kEps);
}
