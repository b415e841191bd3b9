// The shipped panel goods: every toy item of the panel hands out a template of the panel goods
// family with edge scroll, a sorting group, its landing titles and no return home after the bin;
// the demo's kinds sit in the common block and the Floor2, Floor4 and Floor5 blocks; the tray's cookie
// answers a deletion; one item is advert-locked.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/services/Files.h"
#include "engine/testing/TestWorld.h"
#include "game/furniture/panel/goods/AnimToys_F.h"
#include "game/furniture/panel/goods/CharaWing_F.h"
#include "game/furniture/panel/goods/Cup_F.h"
#include "game/furniture/panel/goods/Food_F.h"
#include "game/furniture/panel/goods/HuaZhuang_F.h"
#include "game/furniture/panel/goods/TouShi_F.h"
#include "game/furniture/panel/goods/Toys_F.h"
#include "game/furniture/panel/goods/UndressedClothes_F.h"
#include "game/furniture/persistence/FurnitureCatalogue.h"
#include "game/furniture/props/gadgets/Food_HeadEffect.h"
#include "game/furniture/props/gadgets/PlaySound_ToysFDown.h"
#include "game/play/input/DragMoveCam.h"

using namespace tt;

namespace {

using Check = bool (*)(eng::GameObject*);

// Each instance is a plain function that fits Check, so the table below can name a component type
// per row.
template <class T>
bool is(eng::GameObject* o) {
    return o->getComponent<T>() != nullptr;
}

// Follows each item the way the panel does: from its entry in the prefab, through the catalogue
// name, to the template, which is then instantiated and inspected.
TEST(PanelGoodsContent, EachDemoItemHandsOutItsKindOfPanelGoods) {
    eng::TestWorld world;
    const struct {
        const char* block;
        const char* member;
        Check kind;
    } items[] = {
        {"tong", "decorate_tong_03", is<Toys_F>},
        {"tong", "decorate_tong_04", is<AnimToys_F>},
        {"tong", "decorate_tong_05", is<HuaZhuang_F>},
        {"tong", "foodf_tong_01", is<Toys_F>},
        {"royal", "foodf_royal_01", is<Food_F>},
        {"royal", "foodf_royal_02", is<Cup_F>},
        {"royal", "foodf_royal_03", is<Toys_F>},
        {"magic", "decorate_magic_06", is<TouShi_F>},
        {"magic", "decorate_magic_04", is<CharaWing_F>},
        {"magic", "decorate_magic_05", is<UndressedClothes_F>},
        {"cute", "foodf_cute_01", is<Food_HeadEffect>},
        {"cute", "foodf_cute_02", is<PlaySound_ToysFDown>},
    };
    // A file that cannot be read becomes an empty object, so the test then fails on the missing
    // items with their names instead of on a parse error.
    const nlohmann::json panel =
        nlohmann::json::parse(eng::Files::read(std::string(TOYTOWER_CONTENT_DIR) +
                                               "/Resources/Prefabs/Furniture/Banshi_Furniture.prefab.json")
                                  .value_or("{}"));
    // dump() without arguments writes no spaces and the library keeps keys in alphabetical order.
    // The search text below depends on both: furnitureType, siteType, type, directly one after
    // another.
    const std::string text = panel.dump();
    for (const auto& item : items) {
        SCOPED_TRACE(item.member);
        EXPECT_NE(text.find(std::string("\"furnitureType\":\"") + item.member +
                            "\",\"siteType\":\"toy\",\"type\":\"BanshiItem_Toy\""),
                  std::string::npos)
            << "a toy item of the panel";
        const auto type = FurnitureCatalogue::FromName(item.member);
        // The type is dereferenced on the next line, so an unknown name has to stop the test here.
        ASSERT_TRUE(type);
        auto asset = eng::Resources::load<eng::Template>(FurnitureCatalogue::TemplatePath(*type));
        ASSERT_TRUE(asset);
        eng::GameObject* o = eng::instantiate(*asset);
        ASSERT_NE(o, nullptr);
        // The row's own check comes first. What follows is asked of all twelve goods alike,
        // through their common base Goods.
        EXPECT_TRUE(item.kind(o));
        auto* goods = o->getComponent<Goods>();
        ASSERT_NE(goods, nullptr);
        EXPECT_FALSE(goods->canRebuild) << "after the bin it goes back to the pool";
        // Without any landing titles the goods would have no kind of surface to come down on.
        EXPECT_FALSE(goods->hitTitles.empty());
        EXPECT_NE(o->getComponent<DragMoveCam>(), nullptr);
        EXPECT_NE(o->getComponent<eng::SortingGroup>(), nullptr);
    }
}

TEST(PanelGoodsContent, TheMusicBoxHasItsAnimationAndTheTraysCookieAnswersADeletion) {
    eng::TestWorld world;
    auto box = eng::Resources::load<eng::Template>("Furniture/decorate/decorate_tong_04");
    ASSERT_TRUE(box);
    eng::GameObject* o = eng::instantiate(*box);
    // The step lets the new toy start up, and its armature is read only after that.
    world.step();
    auto* toy = o->getComponent<AnimToys_F>();
    ASSERT_NE(toy, nullptr);
    ASSERT_TRUE(toy->UAC);
    // The name stored on the toy must exist in the armature's data, or a tap would switch the
    // sound alone.
    EXPECT_TRUE(toy->UAC->hasAnimation(toy->animName));
    EXPECT_NE(toy->dragSound, SoundType::none);

    auto tray = eng::Resources::load<eng::Template>("Furniture/foodf/foodf_royal_03");
    ASSERT_TRUE(tray);
    eng::GameObject* t = eng::instantiate(*tray);
    auto foods = t->getComponentsInChildren<Food_F>();
    // The count is asserted because the first element is used on the next line. It also pins the
    // tray to a single food.
    ASSERT_EQ(foods.size(), 1u);
    // Nothing here subscribes to onDel, so the one listener must have come with the template.
    EXPECT_EQ(foods[0]->onDel.persistent().size(), 1u);
}

// The list is not parsed. The positions of three pieces of text are compared: the advert heading,
// then the member, then the first asterisk.
TEST(PanelGoodsContent, OneToyItemIsAdvertLocked) {
    eng::TestWorld world;
    auto locks = eng::Resources::load<eng::TextAsset>("LockedFurn");
    ASSERT_TRUE(locks);
    const std::string text = locks->text();
    const auto byAds = text.find("Lock_By_Ads");
    ASSERT_NE(byAds, std::string::npos);
    const auto member = text.find("foodf_tong_01");
    // Checked before comparing, because a failed find returns the largest possible position and
    // would pass as "after the heading".
    ASSERT_NE(member, std::string::npos);
    EXPECT_LT(byAds, member);
    EXPECT_LT(member, text.find('*')) << "in the advert list, before the packs";
}

}  // namespace
