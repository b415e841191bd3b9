// Where panel goods land when let go: exactly where a character with the same titles lands, in the
// characters' own drop rooms (a chair, front and back room parts, floor areas walked by depth, no
// floor area at all). After the bin they go back to the object pool, and the same bin takes a
// reused one again. They never count as pieces of the floor nor enter its save record.
#include <gtest/gtest.h>

#include <string>

#include "PanelGoodsWorld.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/framework/save/SaveReadInfo.h"
#include "game/furniture/panel/goods/AnimToys_F.h"
#include "game/furniture/panel/goods/CharaWing_F.h"
#include "game/furniture/panel/goods/Cup_F.h"
#include "game/furniture/panel/goods/Food_F.h"
#include "game/furniture/panel/goods/HuaZhuang_F.h"
#include "game/furniture/panel/goods/TouShi_F.h"
#include "game/furniture/panel/goods/Toys_F.h"
#include "game/furniture/panel/goods/UndressedClothes_F.h"
#include "game/play/vessels/Trash.h"
#include "game/play/vessels/Vessel.h"
#include "support/DropRooms.h"

using namespace tt;
using charactertest::CharacterWorld;
using panelgoodstest::PanelGoodsWorld;

namespace {

// What one run leaves behind, kept as plain values because the world it came from is gone by the
// time two of them are compared. The vessel is held by name since each world builds its own vessel
// objects, so pointers could not match.
struct Landing {
    std::string taker;
    eng::Vector3 at;
};

// A goods without a parent vessel gives an empty name, so two goods that both land on nothing
// still compare as equal and their positions decide the test.
Landing landingOf(Goods* g) {
    const Vessel* v = g->parentVessel.get();
    return {v ? v->gameObject()->name() : std::string(), g->transform()->position()};
}

// Empty fixture: each test builds its own world, so nothing carries over from one goods type to
// the next.
template <class T>
class Landings : public ::testing::Test {};

using Family = ::testing::Types<Toys_F, AnimToys_F, Food_F, Cup_F, CharaWing_F, HuaZhuang_F, TouShi_F,
                                UndressedClothes_F>;
TYPED_TEST_SUITE(Landings, Family);

// The expected landing is not written down but measured: the same room is built twice, in one
// world after the other, and dropped into from the same point. A change to how characters land
// therefore moves the expectation with it, and only a difference between the two fails.
TYPED_TEST(Landings, TheyLandWhereACharacterWithTheSameTitlesLands) {
    for (const charactertest::DropRoom& room : charactertest::dropRooms()) {
        SCOPED_TRACE(room.name);
        Landing goods, character;
        std::vector<_MyTitleEnum> titles;
        {
            // The inner block ends this world before the character's one is built, so the two
            // never exist together. Only the landing and the titles leave it.
            PanelGoodsWorld w;
            room.build(w.floor());
            TypeParam* g = w.goods<TypeParam>("Goods", {room.drop.x, room.drop.y, 0});
            // Copied before the drop, so the character gets the titles the goods had when it was
            // let go.
            titles = g->hitTitles;
            g->HitVessel(room.drop);
            // At 100 frames a second this is 200 frames, and the character below gets the same
            // number.
            w.seconds(2);
            goods = landingOf(g);
        }
        {
            CharacterWorld w;
            room.build(w);
            Character* c = w.character("Mao", {room.drop.x, room.drop.y, 0});
            c->hitTitles = titles;
            c->HitVessel(room.drop);
            w.seconds(2);
            character = landingOf(c);
        }
        EXPECT_EQ(goods.taker, character.taker);
        // Depth is not compared, only the vessel and the place in x and y.
        EXPECT_NEAR(goods.at.x, character.at.x, 1e-3f);
        EXPECT_NEAR(goods.at.y, character.at.y, 1e-3f);
    }
}

TYPED_TEST(Landings, ABinSendsThemToThePoolAndTakesAReusedOneAgain) {
    PanelGoodsWorld w;
    w.floor().vessel("Ground", _MyTitleEnum::ground, {0, -3, 0}, 15, {30, 1}, {0, -0.5f});
    eng::GameObject* binObject = w.world().create("Bin", w.floor().floor());
    binObject->transform()->setPosition({4, -2, 0});
    w.world().create("Inside", binObject)->transform()->setLocalPosition({0, -0.2f, 0});
    binObject->addComponent<eng::BoxCollider2D>()->setSize({2, 2});
    auto* bin = binObject->addComponent<Trash>();
    bin->Mytitle = _MyTitleEnum::trash;
    bin->pointCount = 1;
    w.step();
    TypeParam* g = w.goods<TypeParam>("Goods", {0, 0, 0});
    EXPECT_FALSE(g->canRebuild) << "after the bin it does not come home";
    // Entered under a key of its own, so the lookup below can only be answered by this goods.
    GameObjectPool::Instance()->Add("panelGoods", g->gameObject());
    // Kept to compare with what the pool returns. The goods pointer also stays in use across both
    // rounds, which works because the bin switches the object off instead of destroying it.
    eng::GameObject* object = g->gameObject();
    // The second round sends the very same instance through the bin, which would show state left
    // over from the first.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first" : "reused");
        bin->InVessel(g, {4, -2, 0});
        w.seconds(3);
        EXPECT_FALSE(object->activeSelf()) << "released to the pool";
        eng::GameObject* again = GameObjectPool::Instance()->FindUsable("panelGoods");
        // Fatal, because the lines after it switch the returned object on and go on using the
        // goods as its component.
        ASSERT_EQ(again, object) << "the pool hands out the same one";
        again->setActive(true);
        // Taken out of the bin before the next round puts it in again, so that round begins with a
        // goods that is in no vessel.
        g->OutVessel();
        w.step();
    }
}

TEST(PanelGoodsRecords, NeitherCountedNorSaved) {
    PanelGoodsWorld w;
    w.floor().vessel("Ground", _MyTitleEnum::ground, {0, -3, 0}, 15, {30, 1}, {0, -0.5f});
    // Read after the floor is built and before the first goods, so a later difference can only
    // come from the goods.
    const int before = w.registry()->createdFurnitureCount;
    Toys_F* toy = w.goods<Toys_F>("Toy", {0, 0, 0});
    Food_F* food = w.goods<Food_F>("Food", {1, 0, 0});
    toy->HitVessel({0, 0});
    food->HitVessel({1, 0});
    w.seconds(1);
    // Saved directly, with both goods still on the floor. The lookup below gives an empty list for
    // a floor without an entry, so a missing entry and an empty one both count as nothing saved.
    w.registry()->SaveAllFurnitureData(SceneNameType::Floor1);
    EXPECT_EQ(w.registry()->createdFurnitureCount, before);
    EXPECT_TRUE(SaveReadInfo::Instance()->DataInfo().furnitureDatas[SceneNameType::Floor1].empty());
}

}  // namespace
