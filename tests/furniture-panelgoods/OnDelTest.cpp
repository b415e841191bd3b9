// What a deletion raises: a panel toy its own `onDel` and those of the panel goods inside it, wings,
// head wear, make-up and clothes only those inside them (toys, then foods, then cups, each group in
// hierarchy order), a cup or a food nothing. Listeners that destroy or switch off what comes later
// are survived; switched-off goods are not raised. A deleted goods leaves no food collider, no
// vessel count and nothing in the carried items' parent behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelGoodsWorld.h"
#include "engine/core/Engine.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/furniture/panel/goods/AnimToys_F.h"
#include "game/furniture/panel/goods/CharaWing_F.h"
#include "game/furniture/panel/goods/Cup_F.h"
#include "game/furniture/panel/goods/Food_F.h"
#include "game/furniture/panel/goods/HuaZhuang_F.h"
#include "game/furniture/panel/goods/TouShi_F.h"
#include "game/furniture/panel/goods/Toys_F.h"
#include "game/furniture/panel/goods/UndressedClothes_F.h"
#include "game/play/characters/FoodTitle.h"

using namespace tt;
using panelgoodstest::PanelGoodsWorld;

namespace {

// A goods of kind T holding, in this hierarchy order, a cup, a food, a toy and a switched-off toy,
// each panel goods, each noting its name when its `onDel` is raised.
template <class T>
struct Holder {
    PanelGoodsWorld w;
    T* goods = nullptr;
    std::vector<std::string> raised;
    std::vector<eng::Subscription> subs;

    Holder() {
        w.floor().vessel("Ground", _MyTitleEnum::ground, {0, -3, 0}, 15, {30, 1}, {0, -0.5f});
        goods = w.goods<T>("Holder", {2, 0, 0});
        note(goods);
        note(w.goods<Cup_F>("Cup", {2, 0, 0}, goods->gameObject()));
        note(w.goods<Food_F>("Food", {2, 0, 0}, goods->gameObject()));
        Toys_F* toy = w.goods<Toys_F>("Toy", {2, 0, 0}, goods->gameObject());
        note(toy);
        note(w.goods<AnimToys_F>("InnerToy", {2, 0, 0}, toy->gameObject()));
        Toys_F* off = w.goods<Toys_F>("OffToy", {2, 0, 0}, goods->gameObject());
        note(off);
        off->gameObject()->setActive(false);
    }
    template <class G>
    void note(G* g) {
        const std::string name = g->gameObject()->name();
        subs.push_back(g->onDel.subscribe([this, name] { raised.push_back(name); }));
    }
    void deleteOnTool() {
        w.setEditing(true);
        w.press(goods);
        w.seconds(0.3);
        w.drag(goods, {w.toolAt().x, w.toolAt().y});
        w.release(goods);
        w.seconds(0.6);
    }
};

template <class T>
class OnDel : public ::testing::Test {};

using Family = ::testing::Types<Toys_F, AnimToys_F, Food_F, Cup_F, CharaWing_F, HuaZhuang_F, TouShi_F,
                                UndressedClothes_F>;
TYPED_TEST_SUITE(OnDel, Family);

TYPED_TEST(OnDel, EachKindRaisesWhatTheTableSays) {
    Holder<TypeParam> h;
    eng::Handle<eng::GameObject> object(h.goods->gameObject());
    h.deleteOnTool();
    EXPECT_FALSE(object);
    std::vector<std::string> expected;
    if constexpr (std::is_base_of_v<Toys_F, TypeParam>)
        expected = {"Holder", "Toy", "InnerToy", "Food", "Cup"};
    else if constexpr (TypeParam::kRaisesContained)
        expected = {"Toy", "InnerToy", "Food", "Cup"};
    EXPECT_EQ(h.raised, expected);
}

TEST(OnDelWalk, ListenersThatDestroyOrSwitchOffLaterGoodsAreSurvived) {
    Holder<CharaWing_F> h;
    eng::GameObject* holder = h.goods->gameObject();
    Toys_F* toy = holder->transform()->find("Toy")->gameObject()->getComponent<Toys_F>();
    Food_F* food = holder->transform()->find("Food")->gameObject()->getComponent<Food_F>();
    Cup_F* cup = holder->transform()->find("Cup")->gameObject()->getComponent<Cup_F>();
    eng::Handle<Food_F> foodHandle(food);
    eng::Handle<Cup_F> cupHandle(cup);
    h.subs.push_back(toy->onDel.subscribe([foodHandle, cupHandle] {
        if (Food_F* f = foodHandle.get()) eng::destroyImmediate(f->gameObject());
        if (Cup_F* c = cupHandle.get()) c->setEnabled(false);
    }));
    eng::Handle<eng::GameObject> object(holder);
    h.deleteOnTool();
    EXPECT_FALSE(object);
    EXPECT_EQ(h.raised, (std::vector<std::string>{"Toy", "InnerToy"}));
}

TEST(OnDelWalk, ADeletedGoodsLeavesNoFoodColliderVesselCountOrCarriedItemBehind) {
    PanelGoodsWorld w;
    Vessel* shelf = w.floor().vessel("Shelf", _MyTitleEnum::shelf, {2, 0, 0}, 1, {2, 1}, {0, -0.5f});
    // A tray toy carrying a panel food that is registered as a food collider.
    Toys_F* tray = w.goods<Toys_F>("Tray", {2, 0, 0});
    eng::GameObject* foodObject = w.world().create("Cake", tray->gameObject());
    foodObject->setActive(false);
    foodObject->addComponent<eng::BoxCollider>()->setSize({0.5f, 0.5f, 1});
    foodObject->addComponent<FoodTitle>()->foodType = FoodEnum::other;
    foodObject->addComponent<Food_F>()->Reset();
    foodObject->setActive(true);
    w.step();
    auto registered = [] {
        std::size_t n = 0;
        for (const auto& [kind, list] : DontDestory::Instance()->AllFoodTitleColl)
            for (const auto& c : list) n += c ? 1 : 0;
        return n;
    };
    ASSERT_EQ(registered(), 1u);
    tray->HitVessel({2, 0.5f});
    w.seconds(0.5);
    ASSERT_EQ(tray->parentVessel.get(), shelf);
    ASSERT_EQ(shelf->itemCount, 1);

    w.setEditing(true);
    w.press(tray);
    w.seconds(0.3);
    w.drag(tray, {w.toolAt().x, w.toolAt().y});
    w.release(tray);
    w.seconds(0.6);
    EXPECT_EQ(registered(), 0u);
    EXPECT_EQ(shelf->itemCount, 0);
    EXPECT_EQ(MyGlobal::Instance()->ondragParent->childCount(), 0);
}

}  // namespace
