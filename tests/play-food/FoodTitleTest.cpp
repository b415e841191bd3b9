// The food registry and its overlap query: a FoodTitle lists its object's colliders under its kind
// while enabled, once each, and unlists them when disabled; _HitSthOnDrag goes kind by kind in the
// asked order, lists a collider registered under two asked kinds twice, and passes over colliders
// that are switched off (whose bounds would be an empty box at the origin).
#include <gtest/gtest.h>

#include <algorithm>

#include "FoodWorld.h"
#include "engine/physics/BoxCollider.h"
#include "game/framework/shell/DontDestory.h"
#include "game/play/characters/FoodTitle.h"
#include "game/play/goods/HitSth.h"

using namespace tt;
using foodtest::CountingFood;
using foodtest::FoodWorld;

namespace {

long listedTimes(const eng::Collider* coll, FoodEnum kind) {
    const auto& registry = DontDestory::Instance()->AllFoodTitleColl;
    auto it = registry.find(kind);
    if (it == registry.end()) return 0;
    return std::count_if(it->second.begin(), it->second.end(),
                         [coll](const eng::Handle<eng::Collider>& h) { return h.get() == coll; });
}

}  // namespace

TEST(FoodTitleRegistry, EnabledTitlesListTheirCollidersOnceAndDisabledOnesNot) {
    FoodWorld w;
    Cup* cup = w.cup("Cup", {0, -3, 0}, {"water"}, "water");
    FoodTitle* title = cup->gameObject()->getComponent<FoodTitle>();
    ASSERT_NE(title, nullptr);
    eng::Collider* coll = cup->this_Coll();
    EXPECT_EQ(listedTimes(coll, FoodEnum::water), 1);

    title->onEnable();  // a second enable adds nothing
    EXPECT_EQ(listedTimes(coll, FoodEnum::water), 1);

    title->setEnabled(false);
    EXPECT_EQ(listedTimes(coll, FoodEnum::water), 0);
    EXPECT_TRUE(DontDestory::Instance()->AllFoodTitleColl.count(FoodEnum::water))
        << "the kind keeps its list";
    title->setEnabled(true);
    EXPECT_EQ(listedTimes(coll, FoodEnum::water), 1);

    cup->gameObject()->setActive(false);
    EXPECT_EQ(listedTimes(coll, FoodEnum::water), 0);
}

TEST(FoodTitleRegistry, TheOverlapQueryGoesByKindListsTwiceListedCollidersTwiceAndSkipsDeadOnes) {
    FoodWorld w;
    Cup* water = w.cup("Water", {0, -3, 0}, {"water"}, "water");
    CountingFood* bread = w.food("Bread", {0.2f, -3, 0}, FoodEnum::hamburger_Bread);
    // The bread's collider is also a burger piece.
    auto* second = bread->gameObject()->addComponent<FoodTitle>();
    second->setEnabled(false);
    second->foodType = FoodEnum::hamburger_Piece;
    second->setEnabled(true);
    w.step();
    w.food("Far", {6, -3, 0}, FoodEnum::hamburger_Piece);
    CountingFood* atOrigin = w.food("Origin", {0, 0, 0}, FoodEnum::hamburger_Piece);

    eng::GameObject* probe = w.world().create("Probe", w.floor());
    probe->transform()->setPosition({0.1f, -2.8f, -10});  // over the water and the bread, depth aside
    auto* coll = probe->addComponent<eng::BoxCollider>();
    coll->setSize({1, 1, 1});
    w.step();

    const auto hits = HitSth::Instance()->_HitSthOnDrag(
        coll, {FoodEnum::hamburger_Piece, FoodEnum::water, FoodEnum::hamburger_Bread, FoodEnum::stackFood});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].get(), bread->this_Coll());
    EXPECT_EQ(hits[1].get(), water->this_Coll());
    EXPECT_EQ(hits[2].get(), bread->this_Coll());

    // A switched-off registered collider is no hit, even where its empty box would match; a probe
    // that is switched off finds nothing.
    atOrigin->this_Coll()->setEnabled(false);
    probe->transform()->setPosition({0, 0, -10});
    EXPECT_TRUE(HitSth::Instance()->_HitSthOnDrag(coll, {FoodEnum::hamburger_Piece}).empty());
    water->this_Coll()->setEnabled(false);
    probe->transform()->setPosition({0, -2.8f, -10});
    EXPECT_TRUE(HitSth::Instance()->_HitSthOnDrag(coll, {FoodEnum::water}).empty());
    coll->setEnabled(false);
    EXPECT_TRUE(HitSth::Instance()->_HitSthOnDrag(coll, {FoodEnum::hamburger_Bread}).empty());
}
