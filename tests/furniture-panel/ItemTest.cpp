// The panel's items: pulling pieces and goods out by dragging to the left, what counts, the advert
// locks and the taps that offer the advert, the advert packs and their prompt per floor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FurnitureWorld.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/furniture/panel/BanshiItem_Furniture.h"
#include "game/furniture/panel/BanshiItem_Toy.h"
#include "game/furniture/panel/BanshiTitle_Furniture.h"
#include "game/furniture/panel/Banshi_Furniture.h"
#include "game/furniture/persistence/FurnitureCatalogue.h"
#include "game/furniture/placement/FurnitureGlobal.h"
#include "game/play/goods/Toys.h"

namespace furnituretest {
namespace {

using tt::furnitureType;
using tt::LockType_Furniture;
using tt::SceneNameType;

// The part before the first starred line lists the advert locks, and each starred line starts a
// pack. foodf_ins_10 and bedroom_royal_07 are in both, so they carry an advert lock and also wait
// hidden with their pack; furniture_ins_10 is in a pack only.
constexpr const char* kLocks =
    "Lock_By_Ads\nfurniture_tong_09\nbedroom_tong_07\nfoodf_ins_10\nbedroom_royal_07\n"
    "*Lock_insAdsPack\nfurniture_ins_10\nfoodf_ins_10\n"
    "*Lock_royalAdsPack\nbedroom_royal_07\n";

// Counts the log lines that contain a text.
class LogCount {
public:
    // The sink captures this, so the object has to stay at the address where it was built until
    // its destructor runs. Only lines logged during its lifetime are counted, which lets a test
    // choose the span by where it declares the counter.
    explicit LogCount(std::string text) : text_(std::move(text)) {
        id_ = eng::Log::addSink([this](eng::LogLevel, std::string_view line) {
            // Counts lines, not occurrences: a line holding the text twice adds one.
            if (line.find(text_) != std::string_view::npos) ++count_;
        });
    }
    // Without this the log would go on calling into a destroyed counter.
    ~LogCount() { eng::Log::removeSink(id_); }
    int count() const { return count_; }

private:
    std::string text_;
    int count_ = 0;
    int id_ = 0;
};

// Gives each test its own world with the lock list and the toy template in place. The helpers look
// the panel and its items up on each call instead of keeping pointers, so they stay valid when a
// test calls SetUp again.
class Items : public ::testing::Test {
protected:
    void SetUp() override {
        // The old world is destroyed before the next one is built. Assigning alone would construct
        // the new one while the old one still lives, and a test that calls SetUp for each of its
        // cases would then have two at once.
        world.reset();
        // Added once the engine runs and before "Main" starts.
        world = std::make_unique<FurnitureWorld>(std::filesystem::path{}, [](nlohmann::json&) {
            eng::Resources::add<eng::TextAsset>("LockedFurn", std::make_shared<eng::TextAsset>(kLocks));
            addToyTemplate();
        });
    }

    // A ball: carried goods that land on the floor line.
    static void addToyTemplate() {
        // The name and the type are those of the toy item on page 1.
        nlohmann::json ball = {
            {"name", "decorate_tong_01"},
            {"components",
             {{{"type", "SortingGroup"}},
              {{"type", "BoxCollider"}, {"size", {0.6, 0.6, 1}}},
              {{"type", "Toys"}, {"hitTitles", nlohmann::json::array()}},
              {{"type", "DragMoveCam"}}}},
            {"children",
             {{{"name", "Picture"},
               {"components", {{{"type", "SpriteRenderer"}, {"sprite", "FurnitureTest/Box1x1"}}}}}}}};
        // Stored under the path the catalogue gives for this type, so that a lookup by type finds
        // the fixture.
        eng::Resources::add<eng::Template>(
            tt::FurnitureCatalogue::TemplatePath(furnitureType::decorate_tong_01),
            std::make_shared<eng::Template>(std::move(ball), "fixture"));
    }

    FurnitureWorld& w() { return *world; }
    tt::Banshi_Furniture* panel() { return tt::Banshi_Furniture::Instance(); }
    tt::BanshiItem_Furniture* item(furnitureType type) { return panel()->FindItem(type); }
    eng::ScriptedInput& input() { return w().world().engine().service<eng::Input>().scripted(); }

    eng::Vector2 screenOf(tt::BanshiItem_Furniture* it) { return w().screenOf(it->transform()->position()); }

    // Opens the panel on a floor, optionally on the second tab.
    void openOn(SceneNameType floor, bool switchTab = false) {
        w().goIn(floor);
        w().pressFurnitureButton();
        if (switchTab) {
            auto* tabs =
                panel()->furnitureTitlePanel_RectTf->gameObject()->getComponent<tt::BanshiTitle_Furniture>();
            // Going to the second tab and back counts as a switch but leaves page 0 open, where
            // the pieces that the tests drag are.
            tabs->titleButtons[1]->onClick.invoke();
            tabs->titleButtons[0]->onClick.invoke();
        }
    }

    // A finger down on the item, moved by `dx` pixels in five steps (and, unless `stayLevel`,
    // down to the floor area's height); up unless `keepDown`.
    void dragItem(tt::BanshiItem_Furniture* it, float dx, bool stayLevel = false, bool keepDown = false) {
        const eng::Vector2 start = screenOf(it);
        // The target is the screen height of world y -2, so even a drag with dx 0 moves the finger
        // vertically.
        const float dy = stayLevel ? 0.0f : w().screenOf({0, -2, 0}).y - start.y;
        input().touchDown(0, start);
        // A step after each input change lets the engine handle the press, every move and the
        // release in separate frames.
        w().step();
        for (int i = 1; i <= 5; ++i) {
            // Each point is measured from the start, so no rounding adds up and the last one is
            // exactly the full distance. With dx -150 the finger passes -30, -60, -90, -120 and
            // -150.
            input().touchMove(0, start + eng::Vector2(dx, dy) * (static_cast<float>(i) / 5.0f));
            w().step();
        }
        // The caller then has to lift finger 0 itself.
        if (keepDown) return;
        input().touchUp(0);
        w().step();
    }

    int count(SceneNameType floor) { return w().registry(floor)->createdFurnitureCount; }

    std::unique_ptr<FurnitureWorld> world;
};

TEST_F(Items, OnlyADragOfMoreThan100PixelsToTheLeftPullsThePieceOutAndCountsIt) {
    openOn(SceneNameType::Floor1);
    struct Case {
        const char* name;
        float dx;
        bool out;
    };
    // The limit is tested from both sides and in both directions. The "tap" case has dx 0 but the
    // finger still travels to the floor's height, so it also shows that vertical movement alone
    // pulls nothing out.
    const Case cases[] = {
        {"99 left", -99, false}, {"101 right", 101, false}, {"tap", 0, false}, {"101 left", -101, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read again for each case, because the cases share one world and build on each other's
        // result.
        const std::size_t before = w().pieces(SceneNameType::Floor1).size();
        const int counted = count(SceneNameType::Floor1);
        tt::BanshiItem_Furniture* bed = item(furnitureType::bedroom_ins_01);
        dragItem(bed, c.dx);
        w().seconds(0.6);
        EXPECT_EQ(w().pieces(SceneNameType::Floor1).size(), before + (c.out ? 1 : 0))
            << w().pieces(SceneNameType::Nothing).size() << " floating";
        EXPECT_EQ(count(SceneNameType::Floor1), counted + (c.out ? 1 : 0));
        // The same item serves all four cases, so a piece or flag left over from one would spoil
        // the next.
        EXPECT_FALSE(bed->isDragOut);
        EXPECT_FALSE(bed->toy_TC);
    }
}

TEST_F(Items, APulledPieceFollowsTheFingerAndIsPlacedOnRelease) {
    openOn(SceneNameType::Floor1);
    tt::BanshiItem_Furniture* rug = item(furnitureType::decorate_ins_01);
    // The finger stays down, so the checks up to touchUp see the piece while it is still being
    // held.
    dragItem(rug, -300, false, true);
    tt::Furniture* held = rug->toy_TC.get();
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->gameObject()->activeInHierarchy());
    EXPECT_EQ(held->transform()->parent(), w().find("Floor1")->transform());
    const eng::Vector3 finger = held->touchPos_W;
    EXPECT_NEAR(held->transform()->position().x, finger.x, 1e-3) << "the pivot sits under the finger";
    EXPECT_FALSE(panel()->banScrollRect->enabled()) << "the list does not scroll meanwhile";
    // The registry lists a piece here only while it is dragged; after the release the list has to
    // be empty again.
    EXPECT_EQ(w().registry(SceneNameType::Floor1)->dragedFurnitures.size(), 1u);
    input().touchUp(0);
    w().step();
    EXPECT_TRUE(panel()->banScrollRect->enabled());
    EXPECT_TRUE(w().registry(SceneNameType::Floor1)->dragedFurnitures.empty());
    EXPECT_TRUE(held->isCounted);
}

TEST_F(Items, ToysArePulledOutAsGoodsAndNeverCount) {
    openOn(SceneNameType::Floor1);
    // The toy sits on page 1, which is inactive until the tab changes.
    panel()->ChangeFurnitureTitle(1);
    w().step();
    // FindItem returns the base item type, while the carried goods are reached through toy_TCT of
    // the toy item.
    auto* toyItem = dynamic_cast<tt::BanshiItem_Toy*>(item(furnitureType::decorate_tong_01));
    ASSERT_TRUE(toyItem);
    const int counted = count(SceneNameType::Floor1);
    dragItem(toyItem, -300, false, true);
    tt::Goods* ball = toyItem->toy_TCT.get();
    ASSERT_TRUE(ball);
    EXPECT_TRUE(ball->gameObject()->activeInHierarchy());
    input().touchUp(0);
    w().seconds(1.0);
    EXPECT_EQ(count(SceneNameType::Floor1), counted);
    EXPECT_GT(ball->transform()->position().x, -400) << "in the room, not where it waited";
}

TEST_F(Items, APooledGoodsForgetsTheVesselsOfItsLastLife) {
    openOn(SceneNameType::Floor1);
    panel()->ChangeFurnitureTitle(1);
    w().step();
    auto* toyItem = dynamic_cast<tt::BanshiItem_Toy*>(item(furnitureType::decorate_tong_01));
    ASSERT_TRUE(toyItem);
    // A press spawns; a release without drag-out returns it to the pool.
    dragItem(toyItem, 0);
    eng::GameObject* pooled = nullptr;
    // The ball is the only goods this test has spawned, so the Toys object found in the pool is
    // the one just returned.
    for (const auto& [key, objects] : tt::GameObjectPool::Instance()->Cache())
        for (const auto& o : objects)
            if (o && o->getComponent<tt::Toys>()) pooled = o.get();
    ASSERT_TRUE(pooled);
    auto* ball = pooled->getComponent<tt::Goods>();
    // As if a bin had taken it in its last life.
    eng::GameObject* bin = w().world().create("OldBin", w().find("Floor1"));
    // Puts a leftover entry into the pooled goods by hand; the next spawn has to clear it.
    ball->wasInVessels.emplace_back(bin->addComponent<eng::BoxCollider2D>());
    dragItem(toyItem, -300, false, true);
    // Has to hold before the list is checked: a newly made goods would have an empty list anyway
    // and prove nothing.
    ASSERT_EQ(toyItem->toy_TCT.get(), ball) << "the pool hands the same goods out";
    EXPECT_TRUE(ball->wasInVessels.empty());
    input().touchUp(0);
    w().step();
}

TEST_F(Items, LocksGreyTheItemAndScaleTheirIcon) {
    // The panel is not opened here, so the locks must already be in place once the floor is
    // entered.
    w().goIn(SceneNameType::Floor1);
    struct Case {
        furnitureType type;
        float scale;
    };
    for (const Case& c :
         {Case{furnitureType::furniture_tong_09, 2.0f}, Case{furnitureType::foodf_ins_10, 1.5f}}) {
        tt::BanshiItem_Furniture* locked = item(c.type);
        ASSERT_TRUE(locked);
        EXPECT_EQ(locked->lockType, LockType_Furniture::lock_ByAds);
        ASSERT_TRUE(locked->lock_Obj);
        EXPECT_EQ(locked->lock_Obj->name(), "lock");
        EXPECT_FLOAT_EQ(locked->lock_Obj->transform()->localScale().x, c.scale);
        EXPECT_EQ(locked->gameObject()->getComponent<eng::UIImage>()->color(),
                  eng::Color(0.5f, 0.5f, 0.5f, 1));
        EXPECT_EQ(locked->lock_Obj->getComponent<eng::UIImage>()->sprite(), panel()->lock_ByAds_Spr);
    }
    // A lock at the bottom of its item; pack locks are plain.
    tt::BanshiItem_Furniture* bed = item(furnitureType::bedroom_ins_02);
    // Set before LockThis, so that it is in force when the icon is placed. This bed is not in the
    // lock list and starts without an icon.
    bed->alighAtBottom = true;
    bed->LockThis(LockType_Furniture::lock_insAdsPack);
    auto* rect = bed->lock_Obj->getComponent<eng::RectTransform>();
    EXPECT_EQ(rect->anchorMin(), eng::Vector2(0.5f, 0));
    EXPECT_EQ(rect->anchorMax(), eng::Vector2(0.5f, 0));
    EXPECT_FLOAT_EQ(bed->lock_Obj->transform()->localScale().x, 1);
    // Unlocking has to undo both marks: the icon goes and the grey tint returns to white.
    bed->UnlockThis(false);
    EXPECT_FALSE(bed->lock_Obj);
    EXPECT_EQ(bed->gameObject()->getComponent<eng::UIImage>()->color(), eng::Color::white);
    // The packs' items wait hidden.
    EXPECT_FALSE(item(furnitureType::furniture_ins_10)->gameObject()->activeSelf());
    EXPECT_FALSE(item(furnitureType::foodf_ins_10)->gameObject()->activeSelf());
}

TEST_F(Items, ALockedItemNeverSpawnsAndOnlyATapUnder50PixelsOffersTheAdvert) {
    openOn(SceneNameType::Floor1);
    tt::BanshiItem_Furniture* locked = item(furnitureType::furniture_tong_09);
    const std::size_t before = w().pieces(SceneNameType::Floor1).size();
    struct Case {
        eng::Vector2 move;
        int offers;
    };
    // Moves that stay over the item (its 80 screen pixels), under and over 50 pixels, and a long one.
    for (const Case& c : {Case{{-35, -34}, 1}, Case{{-36, -36}, 0}, Case{{-200, 0}, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.move.x << ", " << c.move.y);
        // Declared inside the loop, so each case starts from zero. The log line stands for an
        // offer, since the advert itself cannot play here.
        LogCount offered("the built-in advert cannot play");
        const eng::Vector2 start = screenOf(locked);
        input().touchDown(0, start);
        w().step();
        input().touchMove(0, start + c.move * 0.5f);
        w().step();
        input().touchMove(0, start + c.move);
        w().step();
        input().touchUp(0);
        w().step();
        EXPECT_FALSE(locked->toy_TC);
        EXPECT_EQ(offered.count(), c.offers);
    }
    w().seconds(0.5);
    EXPECT_EQ(w().pieces(SceneNameType::Floor1).size(), before);
    // No reward (the built-in advert cannot play here): the lock stays.
    EXPECT_EQ(locked->lockType, LockType_Furniture::lock_ByAds);
    // The reward's answer opens it.
    locked->UnlockThis(true);
    EXPECT_FALSE(locked->IsLocked());
    // The same kind of drag that yields nothing from a locked item now has to produce one piece,
    // so the lock was the only obstacle.
    dragItem(locked, -150);
    w().seconds(0.6);
    EXPECT_EQ(w().pieces(SceneNameType::Floor1).size(), before + 1);
}

TEST_F(Items, ThePackPromptComesOnceAfterATabSwitchOnTheFirstThreeFloorsAndRevealsOnEveryAnswer) {
    struct Case {
        SceneNameType floor;
        bool switchTab;
        int prompts;
    };
    // The first case has the right floor but no tab switch, the last has the switch but the wrong
    // floor; only the middle one meets both conditions.
    const Case cases[] = {{SceneNameType::Floor1, false, 0},
                          {SceneNameType::Floor1, true, 1},
                          {SceneNameType::Floor4, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << tt::sceneName(c.floor) << (c.switchTab ? " after a switch" : ""));
        // A fresh world for each case, because the prompt comes once and an earlier case would
        // otherwise use it up.
        SetUp();
        openOn(c.floor, c.switchTab);
        // Created after the panel is open, so only what the two drags log is counted.
        LogCount prompts("no prompt panel");
        // The second drag checks that the prompt does not come again: the expected number stays 1.
        for (int i = 0; i < 2; ++i) {
            dragItem(item(furnitureType::bedroom_ins_01), -150);
            w().seconds(0.6);
        }
        EXPECT_EQ(prompts.count(), c.prompts);
        // With no prompt panel here the prompt answers cancelHint: the pack shows, still locked.
        tt::BanshiItem_Furniture* pack = item(furnitureType::foodf_ins_10);
        EXPECT_EQ(pack->gameObject()->activeSelf(), c.prompts > 0);
        EXPECT_EQ(item(furnitureType::furniture_ins_10)->gameObject()->activeSelf(), c.prompts > 0);
        EXPECT_TRUE(pack->IsLocked());
        // The flag depends on the tab switch alone. On Floor4 it is used up as well, although no
        // prompt appears there.
        EXPECT_EQ(w().registry(c.floor)->isFirstDragOutFurn, !c.switchTab);
    }
    // A reward opens the pack's advert locks as well.
    panel()->UnlockAdsFurn(LockType_Furniture::lock_insAdsPack, true);
    EXPECT_TRUE(item(furnitureType::foodf_ins_10)->gameObject()->activeSelf());
    EXPECT_FALSE(item(furnitureType::foodf_ins_10)->IsLocked());
    panel()->UnlockAdsFurn(LockType_Furniture::lock_ByAds, true);
    EXPECT_TRUE(item(furnitureType::furniture_tong_09)->IsLocked()) << "only packs open this way";
}

TEST_F(Items, TheListGoesAtFiftyPieces) {
    openOn(SceneNameType::Floor1);
    tt::FurnitureSceneGlobal* registry = w().registry(SceneNameType::Floor1);
    // Brings the count to exactly 49 whatever it was before, without spawning pieces; the next
    // single addition then reaches the limit of 50.
    registry->AddStuffCount(49 - registry->createdFurnitureCount);
    EXPECT_TRUE(panel()->banScrollRect->gameObject()->activeSelf());
    registry->AddStuffCount(1);
    EXPECT_TRUE(panel()->isRoomFull);
    EXPECT_FALSE(panel()->banScrollRect->gameObject()->activeSelf());
    EXPECT_TRUE(panel()->roomFullPanel->activeSelf());
}

TEST_F(Items, APieceTheCloseCleanUpRemovedIsNeitherReleasedNorCounted) {
    openOn(SceneNameType::Floor1);
    tt::BanshiItem_Furniture* bed = item(furnitureType::bedroom_ins_01);
    const int counted = count(SceneNameType::Floor1);
    dragItem(bed, -300, false, true);
    // A handle and not a raw pointer: it turns false once the piece is destroyed, where a pointer
    // would dangle.
    eng::Handle<tt::Furniture> held = bed->toy_TC;
    ASSERT_TRUE(held);
    // The button that opened the panel closes it on a second press, here with the finger still
    // holding the piece.
    panel()->Furniture_BtnClick();
    w().step();
    EXPECT_FALSE(held) << "the clean-up removed it";
    // The release arrives after its piece has gone and must neither touch it nor add to the count.
    input().touchUp(0);
    w().seconds(0.6);
    EXPECT_EQ(count(SceneNameType::Floor1), counted);
    EXPECT_TRUE(w().pieces(SceneNameType::Floor1).empty());
}

TEST_F(Items, AnItemWithoutASiteOrATemplateSpawnsNothing) {
    openOn(SceneNameType::Floor1);
    tt::BanshiItem_Furniture* bed = item(furnitureType::electrical_ins_01);
    // Replaces the "Ceiling" site from the scene on the live item, so only the missing site can
    // stop the spawn.
    bed->siteType = tt::FurnitureSiteType::none;
    {
        LogCount logged("放置位置没配置");
        // At 150 pixels the drag is past the limit of 100, so a short pull is not the reason that
        // nothing appears. The inner scope ends this counter before the second half starts its
        // own.
        dragItem(bed, -150);
        EXPECT_EQ(logged.count(), 1);
        EXPECT_TRUE(w().pieces(SceneNameType::Floor1).empty());
    }
    // A member with no template, in the fixture or shipped.
    tt::BanshiItem_Furniture* noTemplate = item(furnitureType::bedroom_tong_06);
    {
        LogCount logged("no template");
        // Exactly one message is expected for the whole drag, so the item must not try again with
        // each move of the finger.
        dragItem(noTemplate, -150);
        EXPECT_EQ(logged.count(), 1);
        EXPECT_TRUE(w().pieces(SceneNameType::Floor1).empty());
    }
}

}  // namespace
}  // namespace furnituretest
