// Panel goods keep what their base goods do once let go near a character: a panel food is eaten
// (and goes back to the pool, not home), a full panel cup is drunk, panel head wear and wings are
// worn, and a panel toy is taken into a hand.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "game/furniture/panel/goods/CharaWing_F.h"
#include "game/furniture/panel/goods/Cup_F.h"
#include "game/furniture/panel/goods/Food_F.h"
#include "game/furniture/panel/goods/TouShi_F.h"
#include "game/furniture/panel/goods/Toys_F.h"
#include "game/play/characters/FoodTitle.h"
#include "play-food/FoodWorld.h"
#include "support/WearWorld.h"

using namespace tt;
using foodtest::FoodWorld;
using weartest::WearWorld;

namespace {

// The mouth's event counts the meal, and the inactive object afterwards shows that the food was
// put away instead of reappearing at its start.
TEST(PanelGoodsKeepTheirBase, APanelFoodIsEatenAndGoesBackToThePool) {
    FoodWorld w;
    Character* mao = w.character("Mao", {0, -3, 0});
    eng::GameObject* object = w.world().create("Cake", w.floor());
    // Built while switched off, so no component is enabled before the object is complete. It is
    // switched on once everything is in place.
    object->setActive(false);
    object->transform()->setPosition({6, -3, 0});
    object->addComponent<eng::SpriteRenderer>();
    object->addComponent<eng::BoxCollider>()->setSize({0.6f, 0.6f, 1});
    object->addComponent<DragMoveCam>();
    object->addComponent<FoodTitle>()->foodType = FoodEnum::other;
    auto* cake = object->addComponent<Food_F>();
    cake->Reset();
    // The box is sized again after Reset, so the 0.6 size holds whatever Reset left there.
    cake->this_Coll()->setSize({0.6f, 0.6f, 1});
    object->setActive(true);
    w.step();
    int eaten = 0;
    auto sub =
        FoodWorld::mouthOf(mao->gameObject())->onEatFood.subscribe([&eaten](const eng::Handle<Goods>&) {
            ++eaten;
        });
    // The mouth's position is the target, so the release happens right on it.
    w.carry(cake, FoodWorld::mouthOf(mao->gameObject())->transform()->position());
    // Two seconds leave time for the eating to finish before the count and the active state are
    // read.
    w.seconds(2);
    EXPECT_EQ(eaten, 1);
    EXPECT_FALSE(object->activeSelf()) << "eaten, it is released to the pool rather than respawned";
}

// Drinking is decided during the drag and not at the release, so this test sends the touch events
// by hand and looks between them.
TEST(PanelGoodsKeepTheirBase, AFullPanelCupIsDrunkOverAMouth) {
    FoodWorld w;
    Character* mao = w.character("Mao", {0, -3, 0});
    eng::GameObject* object = w.world().create("Cup", w.floor());
    object->setActive(false);
    object->transform()->setPosition({6, -3, 0});
    object->addComponent<eng::SpriteRenderer>();
    object->addComponent<eng::BoxCollider>()->setSize({0.5f, 0.5f, 1});
    object->addComponent<DragMoveCam>();
    // The drink is a child whose name starts with the cup's own prefix. It is created before the
    // cup component is added, so it is already there for Reset.
    w.world().create(std::string(Cup::kDrinkPrefix) + "water", object);
    auto* cup = object->addComponent<Cup_F>();
    cup->Reset();
    // Set after Reset and before the object is switched on, so the cup starts full whatever Reset
    // chose.
    cup->isEmpty = false;
    object->setActive(true);
    w.step();
    cup->MyOnTouchDown.invoke();
    w.step();
    // The cup is put over the mouth directly and OnTouchDrag is called at once. No step lies
    // between that call and the check, so the drink must happen in the call itself.
    cup->transform()->setPosition(FoodWorld::mouthOf(mao->gameObject())->transform()->position() +
                                  eng::Vector3(0, 0, -10));
    cup->OnTouchDrag();
    EXPECT_TRUE(cup->isEmpty) << "drunk on the frame over the mouth";
    // The touch is still ended properly, and a second passes so that whatever follows the release
    // runs within the test.
    cup->MyOnTouchUp.invoke();
    w.seconds(1);
}

// One character takes all three goods in turn. Each must end up with the matching part of the body
// as its parent vessel: head, back, then right hand.
TEST(PanelGoodsKeepTheirBase, PanelHeadWearAndWingsAreWornAndAPanelToyIsTakenIntoAHand) {
    WearWorld w;
    Character* c = w.character("Tuzi", {0, -3, 0});
    auto* hat = w.wear<TouShi_F>("Hat", {6, -3, 0}, {TouShiType::hat});
    // Aimed 0.3 above the head's own position. The half second after it lets the hat settle before
    // its parent is read.
    w.carry(hat, WearWorld::head(c)->transform()->position() + eng::Vector3(0, 0.3f, 0));
    w.seconds(0.5);
    EXPECT_EQ(hat->parentVessel.get(), WearWorld::head(c));
    EXPECT_TRUE(hat->IsWorn());

    eng::GameObject* wingsObject = w.itemObject("Wings", {6, -3, 0}, {1.6f, 0.8f});
    // The wings get a child named Point, slightly below their centre, before the wing component is
    // finished on the object.
    w.world().create("Point", wingsObject)->transform()->setLocalPosition({0, -0.1f, 0});
    auto* wings = w.finish<CharaWing_F>(wingsObject, {1.6f, 0.8f});
    w.carry(wings, WearWorld::back(c)->transform()->position());
    w.seconds(0.5);
    EXPECT_EQ(wings->parentVessel.get(), WearWorld::back(c));

    auto* ball = w.finish<Toys_F>(w.itemObject("Ball", {-6, -3, 0}, {0.6f, 0.6f}), {0.6f, 0.6f});
    ball->MyOnTouchDown.invoke();
    w.step();
    // The ball is dragged to the tip of the right arm and released there, and the check below
    // expects the hand of that same arm.
    ball->transform()->setPosition(WearWorld::tip(c, "RArm") + eng::Vector3(0, 0, -10));
    ball->OnTouchDrag();
    ball->MyOnTouchUp.invoke();
    w.seconds(0.5);
    EXPECT_EQ(ball->parentVessel.get(), WearWorld::hand(c, "RArm"));
}

}  // namespace
