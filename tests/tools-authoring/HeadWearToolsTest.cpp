// The head-wear tools: CreateTouShiEdit turning sprites under a head into head wear (a hat,
// glasses, a hat with back hair: its "Point", orders, held-shape collider and single goods
// component; refused off a head), and ChangeTouShi_Edit snapping authored items into their worn
// pose followed by the head's own first-frame pass (pose, order, parent, kinds once, count), with
// the objects it needs missing.
#include <gtest/gtest.h>

#include "AuthoringWorld.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingGroup.h"
#include "game/play/clothes/authoring/ChangeTouShi_Edit.h"
#include "game/play/clothes/authoring/CreateTouShiEdit.h"

using namespace tt;
using authortest::AuthoringWorld;
using weartest::CharacterOptions;
using weartest::WearWorld;

namespace {

constexpr TouShiType kHat = TouShiType::hat;
constexpr TouShiType kGlasses = TouShiType::glasses;
constexpr TouShiType kEyeMask = TouShiType::eyeMask;
constexpr TouShiType kFaceMask = TouShiType::faceMask;

// The object is parented first and placed second, so `local` is in the parent's frame. `parent` is
// dereferenced and must not be null. Without a fifth argument the object shows the Crown sprite.
eng::GameObject* spriteObject(eng::TestWorld& w, const std::string& name, eng::Transform* parent,
                              eng::Vector3 local, const char* sprite = "Sprites/Authoring/Crown") {
    eng::GameObject* o = w.create(name, parent->gameObject());
    o->transform()->setLocalPosition(local);
    o->addComponent<eng::SpriteRenderer>()->setSprite(eng::Resources::load<eng::Sprite>(sprite));
    return o;
}

// Compares axis by axis within 1e-4. The checks are non-fatal, so one wrong vector reports all its
// bad axes, each labelled with `what`.
void expectNear(eng::Vector3 a, eng::Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

}  // namespace

// Each row builds a fresh world, hangs a sprite under a real head, runs Act() once and then
// inspects the same object. Nothing is carried from one row to the next.
TEST(CreateTouShiEdit, MakesOneHeadWearItemWithItsPointOrdersAndHeldShape) {
    struct Case {
        const char* what;
        bool isGlasses;
        std::vector<TouShiType> kinds;
        bool backHair;
        bool hairGroup;  // the back hair has a sorting group of its own
    };
    const Case cases[] = {
        {"a hat", false, {kHat}, false, false},
        {"glasses", true, {kGlasses}, false, false},
        {"a hat with back hair", false, {kHat}, true, false},
        {"a hat with grouped back hair", false, {kHat}, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        AuthoringWorld w;
        w.Mode(true);
        Character* c = w.wear().character("Tuzi", {0, -3, 0});
        eng::Transform* head = WearWorld::head(c)->transform();
        eng::GameObject* item = spriteObject(w.world(), "Crown", head, {0.2f, 0.5f, -0.03f});
        eng::GameObject* hair = nullptr;
        if (k.backHair) {
            // The hair is a child of the item, so its offset is measured from the item and not
            // from the head.
            hair = spriteObject(w.world(), "BackHair", item->transform(), {0, 0.1f, 0.05f},
                                "Sprites/Authoring/Wig_Back");
            // The group starts at 3 so that the -15 expected below can only come from the tool.
            if (k.hairGroup) hair->addComponent<eng::SortingGroup>()->setSortingOrder(3);
        }
        auto* tool = item->addComponent<CreateTouShiEdit>();
        tool->isGlasses = k.isGlasses;
        tool->touShiTypes = k.kinds;
        tool->backHair = hair;
        w.step();
        // Act() takes everything from the three fields set above and returns the component it
        // made, or null when it refuses.
        TouShi* wear = tool->Act();
        ASSERT_NE(wear, nullptr);
        // The checks wait one step after Act(), so the tool's removal only has to show by then.
        // `tool` must not be used past this point.
        w.step();

        EXPECT_EQ(item->getComponents<Goods>().size(), 1u) << "one goods component";
        // This holds both ways: the back-hair type is made when hair is given, and the plain type
        // when it is not.
        EXPECT_EQ(dynamic_cast<TouShi_WithBackHair*>(wear) != nullptr, k.backHair);
        EXPECT_EQ(wear->touShiTypes, k.kinds) << "the one goods component carries the kinds";
        EXPECT_EQ(item->getComponent<CreateTouShiEdit>(), nullptr) << "the tool removed itself";
        // "Point" marks where the item meets the head, in the item's own frame.
        eng::Transform* point = item->transform()->find("Point");
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->parent(), item->transform());
        // Both sides are world positions, so the item's own offset has to be cancelled. For a hat
        // at (0.2, 0.5, -0.03) under the head, with no rotation or scale of its own, "Point" must
        // have the local position (-0.2, -0.5, 0.03) to land on the head's origin.
        const eng::Vector3 meet = k.isGlasses ? head->find("GlassesPos")->position() : head->position();
        expectNear(point->position(), meet, "Point");
        const bool glassesTitle = std::find(wear->hitTitles.begin(), wear->hitTitles.end(),
                                            _MyTitleEnum::Glasses) != wear->hitTitles.end();
        EXPECT_EQ(glassesTitle, k.isGlasses);
        ASSERT_NE(item->getComponent<eng::SortingGroup>(), nullptr);
        // The order is 30 in every row, glasses included. The 40 for glasses appears only in the
        // ChangeTouShi_Edit table below.
        EXPECT_EQ(item->getComponent<eng::SortingGroup>()->sortingOrder(), 30);
        // The box fitted to the sprite is the held shape; there is no second, worn one.
        const auto boxes = item->getComponents<eng::BoxCollider>();
        // This has to be fatal, because boxes[0] is read in the lines that follow.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(wear->this_Coll(), boxes[0]);
        EXPECT_FALSE(wear->tou_Coll);
        const eng::Vector2 spriteSize = item->getComponent<eng::SpriteRenderer>()->sprite()->size();
        EXPECT_NEAR(boxes[0]->size().x, spriteSize.x, 1e-4f);
        EXPECT_NEAR(boxes[0]->size().y, spriteSize.y, 1e-4f);
        EXPECT_FALSE(wear->canRebuild);
        EXPECT_FALSE(wear->canInTrash);
        if (hair) {
            EXPECT_EQ(dynamic_cast<TouShi_WithBackHair*>(wear)->backHair.get(), hair);
            // The -15 goes to one place only. When the hair has its own group, the group takes it
            // and the renderer stays at 0; otherwise the renderer takes it directly.
            if (k.hairGroup) {
                EXPECT_EQ(hair->getComponent<eng::SortingGroup>()->sortingOrder(), -15);
                EXPECT_EQ(hair->getComponent<eng::SpriteRenderer>()->sortingOrder(), 0);
            } else {
                EXPECT_EQ(hair->getComponent<eng::SpriteRenderer>()->sortingOrder(), -15);
            }
        }
    }
}

TEST(CreateTouShiEdit, OffAHeadOrWithoutWhatItNeedsItSaysSoAndChangesNothing) {
    struct Case {
        const char* what;
        bool underHead;
        bool glassesPos;
        bool isGlasses;
        bool sprite;
        const char* line;
    };
    // Each row takes away one requirement and keeps the others, so the expected log line points to
    // a single cause.
    const Case cases[] = {
        {"not under a head", false, true, false, true, "it is not under a head slot"},
        {"glasses on a head without GlassesPos", true, false, true, true, "has no \"GlassesPos\""},
        {"no sprite", true, true, false, false, "no sprite"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        AuthoringWorld w;
        w.Mode(true);
        CharacterOptions o;
        o.glassesPos = k.glassesPos;
        Character* c = w.wear().character("Tuzi", {0, -3, 0}, o);
        eng::Transform* parent = k.underHead ? WearWorld::head(c)->transform() : c->transform();
        eng::GameObject* item = spriteObject(w.world(), "Crown", parent, {0, 0.5f, 0});
        // The renderer stays and only its sprite is cleared, so this row covers an empty renderer,
        // not a missing one.
        if (!k.sprite) item->getComponent<eng::SpriteRenderer>()->setSprite(nullptr);
        auto* tool = item->addComponent<CreateTouShiEdit>();
        tool->isGlasses = k.isGlasses;
        // The kind stays a hat even in the glasses row, so it is the isGlasses flag that makes
        // "GlassesPos" a requirement.
        tool->touShiTypes = {kHat};
        w.step();
        eng::LogCapture log;
        EXPECT_EQ(tool->Act(), nullptr);
        EXPECT_TRUE(log.contains(k.line)) << k.line;
        EXPECT_TRUE(log.contains("'" + item->path() + "'")) << "the line names the object";
        // A refusal must come before the first change: a goods component, group, collider or
        // "Point" left behind would mean the tool had started work before checking its needs.
        EXPECT_EQ(item->getComponent<Goods>(), nullptr);
        EXPECT_EQ(item->getComponent<eng::SortingGroup>(), nullptr);
        EXPECT_EQ(item->getComponent<eng::BoxCollider>(), nullptr);
        EXPECT_EQ(item->transform()->find("Point"), nullptr);
    }
}

TEST(ChangeTouShiEdit, SnapsAuthoredItemsIntoTheHeadsPoseAndThePassWearsThemWhereTheyStand) {
    const eng::Vector3 point = WearWorld::kDefaultPoint;
    const eng::Vector3 g = WearWorld::kGlasses;
    const eng::Vector3 h = WearWorld::kHatPoint;
    struct Case {
        const char* what;
        std::vector<TouShiType> kinds;
        // Adds the Glasses title while the kinds stay as listed, which shows that the title alone
        // moves a hat to the glasses pose.
        bool glassesTitle;
        const char* parent;
        int order;
        eng::Vector3 local;
    };
    // Each local position is the target minus `point`, which puts the item's "Point" on the
    // target, plus a small z offset. Under "Head" the target is g. "HitTouPoint" stands at h, so
    // the head's origin seen from there is -h, giving -h - point for a hat. With two kinds the
    // higher order does not decide: glasses (40) with a face mask (28) end at 28, and a hat (30)
    // with an eye mask (29) ends at 29.
    const Case cases[] = {
        {"hat",
         {kHat},
         false,
         "HitTouPoint",
         30,
         eng::Vector3(0.0f) - point - h + eng::Vector3(0, 0, -0.03f)},
        {"hat worn as glasses", {kHat}, true, "Head", 40, g - point + eng::Vector3(0, 0, -0.04f)},
        {"glasses", {kGlasses}, false, "Head", 40, g - point + eng::Vector3(0, 0, -0.04f)},
        {"eye mask", {kEyeMask}, false, "Head", 29, g - point + eng::Vector3(0, 0, -0.02f)},
        {"face mask", {kFaceMask}, false, "Head", 28, g - point + eng::Vector3(0, 0, -0.01f)},
        {"glasses and a face mask, the last row winning",
         {kGlasses, kFaceMask},
         false,
         "Head",
         28,
         g - point + eng::Vector3(0, 0, -0.01f)},
        {"hat and eye mask", {kHat, kEyeMask}, false, "Head", 29, g - point + eng::Vector3(0, 0, -0.02f)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        AuthoringWorld w;  // the tool acts in every run, the authoring mode or not
        TouShi* item = nullptr;
        // The callback puts the item and its tool under the head while the character is still
        // being set up, so both are there when the head's first pass runs. It fills `item` by
        // reference for the checks below.
        Character* c = w.wear().character("Shizi", {1, -3, 0}, {}, [&](eng::GameObject* chara) {
            eng::GameObject* head = chara->transform()->find("Head")->gameObject();
            item = w.wear().wear("Item", {3, 0, 0}, k.kinds, &point, head, false);
            if (k.glassesTitle) item->hitTitles.push_back(_MyTitleEnum::Glasses);
            item->gameObject()->addComponent<ChangeTouShi_Edit>();
        });
        CharaTouVessel* head = WearWorld::head(c);
        // Right after the head's pass has started its own 0.2 s placement, the item already
        // stands where that placement ends: it does not move.
        EXPECT_EQ(WearWorld::parentName(item), k.parent);
        expectNear(item->transform()->localPosition(), k.local, "just after the pass");
        // 0.3 s outlasts the 0.2 s placement, so the second look sees its final result.
        w.wear().seconds(0.3);
        expectNear(item->transform()->localPosition(), k.local, "after the pass");
        EXPECT_EQ(WearWorld::parentName(item), k.parent);
        EXPECT_EQ(item->ThisSortingOrder(), k.order);
        // The whole list is compared, so an item registered by both the tool and the pass would
        // fail here with its kind doubled, and below with a count of 2.
        EXPECT_EQ(head->wearTouShiType, k.kinds) << "each kind once";
        EXPECT_EQ(head->itemCount, 1);
        ASSERT_EQ(head->hatGoodss.size(), 1u);
        EXPECT_EQ(head->hatGoodss[0].get(), item);
        EXPECT_TRUE(item->IsWorn());
        EXPECT_EQ(item->parentVessel.get(), head);
        EXPECT_EQ(item->gameObject()->getComponent<ChangeTouShi_Edit>(), nullptr);
    }
}

TEST(ChangeTouShiEdit, AnItemWithBackHairTurnsItsGroupOffAndKeepsItsOrder) {
    AuthoringWorld w;
    const eng::Vector3 point = WearWorld::kDefaultPoint;
    Character* c = w.wear().character("Shizi", {1, -3, 0});
    eng::GameObject* headObject = WearWorld::head(c)->gameObject();
    auto* item = w.wear().wear<TouShi_WithBackHair>("Wig", {3, 0, 0}, {kHat}, &point, headObject, false);
    auto* group = item->gameObject()->addComponent<eng::SortingGroup>();
    // 7 is none of the orders in the pose table, so finding it again after Act() shows that the
    // tool left it alone.
    group->setSortingOrder(7);
    eng::GameObject* hair = w.world().create("BackHair", item->gameObject());
    item->backHair = hair;
    auto* tool = item->gameObject()->addComponent<ChangeTouShi_Edit>();
    ASSERT_TRUE(tool->Act());
    EXPECT_FALSE(group->enabled());
    EXPECT_EQ(group->sortingOrder(), 7);
    EXPECT_EQ(WearWorld::parentName(item), "Head");
    // Unlike a plain hat, this item goes under "Head" itself, with neither the -h term nor a z
    // offset.
    expectNear(item->transform()->localPosition(), eng::Vector3(0.0f) - point, "at the head's origin");

    // With Glasses among its titles it sits at the head's "GlassesPos".
    item->hitTitles.push_back(_MyTitleEnum::Glasses);
    // The same tool runs a second time, so no step may come between the two calls: the test above
    // finds the tool gone once the pass has run.
    ASSERT_TRUE(tool->Act());
    expectNear(item->transform()->localPosition(), WearWorld::kGlasses - point, "at GlassesPos");
}

TEST(ChangeTouShiEdit, WithoutWhatThePoseNeedsItSaysSoAndLeavesTheItem) {
    const eng::Vector3 point = WearWorld::kDefaultPoint;
    struct Case {
        const char* what;
        std::vector<TouShiType> kinds;
        bool hasPoint;
        bool hitTouPoint;
        bool glassesPos;
        bool underHead;
        const char* line;
    };
    // What is required depends on the kind: the hat row fails for want of "HitTouPoint" although
    // "GlassesPos" exists, and the mask row the other way round.
    const Case cases[] = {
        {"glasses without Point", {kGlasses}, false, true, true, true, "no \"Point\""},
        {"a hat on a head without HitTouPoint", {kHat}, true, false, true, true, "no \"HitTouPoint\""},
        {"a mask without Head/GlassesPos", {kFaceMask}, true, true, false, true, "no \"Head/GlassesPos\""},
        {"not under a head", {kHat}, true, true, true, false, "not under a head slot"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        AuthoringWorld w;
        CharacterOptions o;
        o.hitTouPoint = k.hitTouPoint;
        o.glassesPos = k.glassesPos;
        Character* c = w.wear().character("Shizi", {1, -3, 0}, o);
        eng::GameObject* parent = k.underHead ? WearWorld::head(c)->gameObject() : c->gameObject();
        // A null point gives an item without a "Point" child.
        TouShi* item =
            w.wear().wear("Item", {3, 0, 0}, k.kinds, k.hasPoint ? &point : nullptr, parent, false);
        item->transform()->setLocalPosition({0.3f, 0.2f, 0});
        // 5 matches no order in the pose table, so a pose applied in part would show up in the
        // order check.
        item->SetThisSortingOrder(5);
        auto* tool = item->gameObject()->addComponent<ChangeTouShi_Edit>();
        eng::LogCapture log;
        EXPECT_FALSE(tool->Act());
        EXPECT_TRUE(log.contains(k.line)) << k.line;
        EXPECT_TRUE(log.contains(item->gameObject()->path()));
        // Position, order and parent are all checked, because a tool that moved the item before
        // finding something missing would leave it half changed.
        expectNear(item->transform()->localPosition(), {0.3f, 0.2f, 0}, "left where it was");
        EXPECT_EQ(item->ThisSortingOrder(), 5);
        EXPECT_EQ(item->transform()->parent()->gameObject(), parent);
    }
}
