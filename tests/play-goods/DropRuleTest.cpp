// The drop rule of ordinary goods (inside and below lists, the floor-line cut-off, onlyInclude,
// the walk of hitTitles from last to first, the filters), the fall to the floor line, the toy's
// pick-up and release, the bin and the respawn at home, and the spawn source's hand-over.
#include <cmath>

#include <gtest/gtest.h>

#include "GoodsWorld.h"
#include "engine/core/Log.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/play/goods/DragToCreateSth.h"
#include "game/play/input/DragMoveCam.h"
#include "game/play/vessels/Trash.h"

using namespace tt;
using goodstest::GoodsWorld;

namespace {

constexpr float kEps = 1e-3f;
// A flat outline four units wide at the vessel's own height, so an item resting on it ends at the
// vessel's y.
const std::vector<eng::Vector3> kTop{{-2, 0, 0}, {2, 0, 0}};

Vessel* titled(Vessel* v, _MyTitleEnum title) {
    v->Mytitle = title;
    return v;
}

// Both boxes hold the drop point (0, 1): the chair spans y -2 to 2 and the shelf -1 to 3. Only the
// order of hitTitles changes between the two rounds, so neither distance nor creation order can
// explain the winner.
TEST(DropRule, TheLastListedTitleWinsAmongVesselsHoldingTheDropPoint) {
    for (bool shelfLast : {true, false}) {
        GoodsWorld w;
        Vessel* chair = titled(w.vessel("Chair", {0, 0, 0}, kTop, {4, 4}), _MyTitleEnum::chair);
        Vessel* shelf = titled(w.vessel("Shelf", {0, 1, 0}, kTop, {4, 4}), _MyTitleEnum::shelf);
        Toys* toy = w.toy("Toy", {0, 1, 0});
        toy->hitTitles = shelfLast
                             ? std::vector{_MyTitleEnum::ground, _MyTitleEnum::chair, _MyTitleEnum::shelf}
                             : std::vector{_MyTitleEnum::ground, _MyTitleEnum::shelf, _MyTitleEnum::chair};
        toy->HitVessel();
        EXPECT_EQ(toy->parentVessel.get(), shelfLast ? shelf : chair);
    }
}

// The table's box reaches only y 0.25, so a drop at y 3 is above it and not inside. The Cellar has
// the same shape, but its top, -3.75, lies under the floor line at -3.
TEST(DropRule, AVesselBelowIsTakenOnlyAboveTheFloorLine) {
    GoodsWorld w;
    // A table top below the drop point, above the floor line.
    Vessel* table = w.vessel("Table", {0, 0, 0}, kTop, {4, 0.5f});
    Toys* toy = w.toy("Toy", {1, 3, 0});
    toy->HitVessel();
    EXPECT_EQ(toy->parentVessel.get(), table);
    // The fall from 3 to 0 takes sqrt(3) * 0.5, about 0.87 s, so 1.5 s leaves it at rest.
    w.seconds(1.5);
    EXPECT_NEAR(toy->transform()->position().y, 0, kEps);

    // A vessel under the floor line is cut off: the item falls to the floor, bouncing.
    GoodsWorld w2;
    w2.vessel("Cellar", {5, -4, 0}, kTop, {4, 0.5f});
    Toys* other = w2.toy("Toy", {5, 2, 0});
    int touched = 0;
    auto sub = other->OnFallDown.subscribe([&] { ++touched; });
    other->HitVessel();
    EXPECT_FALSE(other->parentVessel);
    // Same formula as a fall onto a vessel, with the floor line as resting height: sqrt(2 + 3) *
    // 0.5 is about 1.12 s.
    const float duration = std::sqrt(2.0f - GoodsWorld::kGroundY) * 0.5f;
    // The first touch comes at 30% of the fall, about 0.34 s, and the extra 0.02 s is two frames
    // of slack. The count of 1 is read before the later bounces.
    w2.seconds(0.3 * duration + 0.02);
    EXPECT_EQ(touched, 1);
    w2.seconds(duration);
    EXPECT_NEAR(other->transform()->position().y, GoodsWorld::kGroundY, kEps);
    EXPECT_NEAR(other->transform()->position().z, GoodsWorld::kGroundY, kEps);
    EXPECT_EQ(other->transform()->parent(), w2.floor()->transform());
}

// The rug's box spans y -4 to -3, so the drop at -3.4 is inside it although both are under the
// floor line. The cut-off applies to vessels below the drop point, not to those that hold it.
TEST(DropRule, AVesselHoldingTheDropPointBelowTheFloorLineIsStillTaken) {
    GoodsWorld w;
    Vessel* rug = w.vessel("Rug", {0, -3.5f, 0}, kTop, {4, 1});
    Toys* toy = w.toy("Toy", {0, -3.4f, 0});
    toy->HitVessel();
    EXPECT_EQ(toy->parentVessel.get(), rug);
}

// Upper lies nearer to the drop than Lower, so the toy landing on Lower shows that onlyInclude
// made the walk pass over Upper.
TEST(DropRule, OnlyIncludeVesselsBelowAreSkippedUnlessTheyHaveNoCapacity) {
    GoodsWorld w;
    Vessel* upper = w.vessel("Upper", {0, 1, 0}, kTop, {4, 0.5f});
    upper->onlyInclude = true;
    Vessel* lower = w.vessel("Lower", {0, 0, 0}, kTop, {4, 0.5f});
    Toys* toy = w.toy("Toy", {0, 3, 0});
    toy->HitVessel();
    EXPECT_EQ(toy->parentVessel.get(), lower);

    GoodsWorld w2;
    Vessel* chute = w2.vessel("Chute", {0, 1, 0}, kTop, {4, 0.5f});
    chute->onlyInclude = true;
    // Capacity 0 lifts the onlyInclude skip for a vessel below. In the filter cases further down,
    // capacity 0 on a vessel that holds the drop point keeps the item out instead.
    chute->maxCount = 0;
    chute->howDoWenSetFull = SetFull::noMove;
    w2.vessel("Lower", {0, 0, 0}, kTop, {4, 0.5f});
    Toys* other = w2.toy("Toy", {0, 3, 0});
    int taken = 0;
    // The event is counted because it shows that the chute was reached: a vessel with no capacity
    // reports itself full when an item arrives.
    auto sub = chute->onVesselFull.subscribe([&](const eng::Handle<eng::Transform>&) { ++taken; });
    other->HitVessel();
    EXPECT_EQ(taken, 1);
}

// Each filter keeps a vessel from taking the item; the same fixture without a filter takes it, so
// every "not taken" below is the filter's doing. The size filters let a vessel exactly the item's
// size / 1.2 (0.5 for the 0.6 toy) take it.
TEST(DropRule, FiltersSkipVesselsThatMayNotTakeTheItem) {
    // The defaults describe a refused item and a 0.4 square box. That box is already under the 0.5
    // limit, so switching on limitWidth or limitHeight alone is enough to refuse the toy.
    struct Case {
        const char* name;
        std::function<void(Vessel*, Toys*)> setUp;
        bool taken = false;
        eng::Vector2 size{0.4f, 0.4f};
    };
    const std::vector<Case> cases{
        {"no filter", [](Vessel*, Toys*) {}, true},
        {"title not listed", [](Vessel* v, Toys*) { v->Mytitle = _MyTitleEnum::cup; }},
        {"vessel disabled", [](Vessel* v, Toys*) { v->setEnabled(false); }},
        {"was in it since the pick-up",
         [](Vessel* v, Toys* t) { t->wasInVessels.emplace_back(v->this_Coll()); }},
        {"narrower than the item / 1.2", [](Vessel* v, Toys*) { v->limitWidth = true; }},
        {"lower than the item / 1.2", [](Vessel* v, Toys*) { v->limitHeight = true; }},
        {"inside capacity 0", [](Vessel* v, Toys*) { v->maxCount = 0; }},
        {"exactly the item's width / 1.2",
         [](Vessel* v, Toys*) { v->limitWidth = true; },
         true,
         {0.5f, 0.4f}},
        {"a hair narrower", [](Vessel* v, Toys*) { v->limitWidth = true; }, false, {0.49f, 0.4f}},
        {"exactly the item's height / 1.2",
         [](Vessel* v, Toys*) { v->limitHeight = true; },
         true,
         {0.4f, 0.5f}},
        {"a hair lower", [](Vessel* v, Toys*) { v->limitHeight = true; }, false, {0.4f, 0.49f}},
    };
    // A new world for each case keeps a toy or vessel left by one filter from affecting the next.
    for (const Case& c : cases) {
        GoodsWorld w;
        // A small vessel holding the drop point, over the floor line.
        Vessel* v = w.vessel("Box", {0, 1, 0}, kTop, c.size);
        Toys* toy = w.toy("Toy", {0, 1, 0});
        // Runs after the toy has started but before the drop, so the filter sees these values as
        // the state at release.
        c.setUp(v, toy);
        toy->HitVessel();
        EXPECT_EQ(toy->parentVessel.get() == v, c.taken) << c.name;
    }
    // The item's own vessel.
    GoodsWorld w;
    Toys* toy = w.toy("Toy", {0, 1, 0});
    // The tray hangs under the toy and its box holds the drop point. Taking it would make the toy
    // a child of its own child.
    eng::GameObject* tray = w.world().create("Tray", toy->gameObject());
    tray->addComponent<eng::BoxCollider2D>()->setSize({2, 2});
    Vessel* own = tray->addComponent<Vessel>();
    toy->HitVessel();
    EXPECT_NE(toy->parentVessel.get(), own);
}

// Three drops near the limits of the floor rule: just above the line, under it, and beyond the
// side of the room.
TEST(DropRule, AShortDropOntoTheFloorHopsAndOneBelowTheLineStaysAtItsHeight) {
    GoodsWorld w;
    Toys* toy = w.toy("Toy", {0, GoodsWorld::kGroundY + 0.3f, 0});
    toy->HitVessel();
    w.seconds(0.2);
    // On the floor the hop peaks 0.5 above the drop height, not above the resting height: -2.7 +
    // 0.5 = -2.2, which is the line plus 0.8.
    EXPECT_NEAR(toy->transform()->position().y, GoodsWorld::kGroundY + 0.8f, 0.01f);
    // Brings the total to 0.36 s, one frame past the hop's 0.35 s.
    w.seconds(0.16);
    EXPECT_NEAR(toy->transform()->position().y, GoodsWorld::kGroundY, kEps);

    Toys* low = w.toy("Low", {3, GoodsWorld::kGroundY - 1, 0});
    low->HitVessel();
    w.seconds(0.4);
    // The item is not lifted to the line: it rests at -4, and its depth takes that same y.
    EXPECT_NEAR(low->transform()->position().y, GoodsWorld::kGroundY - 1, kEps);
    EXPECT_NEAR(low->transform()->position().z, GoodsWorld::kGroundY - 1, kEps);

    // A drop outside the room is pulled in first.
    Toys* far = w.toy("Far", {30, 0, 0});
    far->HitVessel();
    w.seconds(0.4);
    // 20 is the x of the Right marker that GoodsWorld gives to the scene globals.
    EXPECT_NEAR(far->transform()->position().x, 20, kEps);
}

TEST(ToyCarry, PickUpLiftsAndReleaseLandsBackOnTheShelf) {
    GoodsWorld w;
    Vessel* shelf = titled(w.vessel("Shelf", {0, 1, 0}, kTop, {4, 1}), _MyTitleEnum::shelf);
    // The toy is created as the shelf's child without being dropped there, so the count is set by
    // hand for the pick-up to take it down to 0.
    shelf->itemCount = 1;
    Toys* toy = w.toy("Toy", {0, 1, 0}, {0.6f, 0.6f}, shelf->gameObject());
    toy->DragRotateZ = 15;
    toy->MyOnTouchDown.invoke();
    EXPECT_EQ(shelf->itemCount, 0);
    EXPECT_TRUE(toy->wasInVessels.empty());  // may go back where it came from
    EXPECT_TRUE(toy->canMove);
    EXPECT_EQ(toy->ThisSortingOrder(), 500);
    EXPECT_NEAR(toy->transform()->position().z, -10, kEps);
    EXPECT_TRUE(toy->gameObject()->getComponent<DragMoveCam>()->canMove);
    // The order, depth and drag flags above change in the touch call itself, but the growth to 1.2
    // and the tilt need frames to finish.
    w.seconds(0.25);
    EXPECT_NEAR(toy->transform()->localScale().x, 1.2f, kEps);
    EXPECT_NEAR(toy->transform()->eulerAngles().z, 15, 0.01f);

    // The shelf's box spans y 0.5 to 1.5, so a release at y 2 finds the shelf as a vessel below.
    // The toy keeps x 1 because it lies well within the outline.
    toy->transform()->setPosition({1, 2, -10});
    toy->MyOnTouchUp.invoke();
    EXPECT_FALSE(toy->canMove);
    EXPECT_FALSE(toy->gameObject()->getComponent<DragMoveCam>()->canMove);
    EXPECT_EQ(toy->parentVessel.get(), shelf);
    // Enough for either motion: a hop takes 0.35 s and a bounce fall of one unit 0.5 s.
    w.seconds(1);
    EXPECT_NEAR(toy->transform()->position().x, 1, kEps);
    EXPECT_NEAR(toy->transform()->position().y, 1, kEps);
    EXPECT_NEAR(toy->transform()->position().z, 1, kEps);
    EXPECT_NEAR(toy->transform()->localScale().x, 1, kEps);
}

// Both toys are created unstarted so that canInTrash and the short list are in place when the step
// starts them, which is when the title is added. The default list grows from 5 to 6, with trash
// between groundVessel and rock. A single entry has no index 2, so trash goes to the end and a
// warning is logged.
TEST(TrashTitles, TrashIsInsertedAtIndexTwoOrAppendedToAShortList) {
    eng::LogCapture log;
    GoodsWorld w;
    Toys* toy = w.toy("Toy", {0, 0, 0}, {0.6f, 0.6f}, nullptr, false);
    toy->canInTrash = true;
    Toys* shortList = w.toy("Short", {0, 0, 0}, {0.6f, 0.6f}, nullptr, false);
    shortList->canInTrash = true;
    shortList->hitTitles = {_MyTitleEnum::ground};
    w.step();
    ASSERT_EQ(toy->hitTitles.size(), 6u);
    EXPECT_EQ(toy->hitTitles[2], _MyTitleEnum::trash);
    EXPECT_EQ(shortList->hitTitles, (std::vector{_MyTitleEnum::ground, _MyTitleEnum::trash}));
    EXPECT_TRUE(log.contains("fewer than 2"));
}

TEST(Bin, AToyInTheBinComesBackHomeAfterOneSecondGrowingAndBouncing) {
    GoodsWorld w;
    Vessel* shelf = titled(w.vessel("Shelf", {-5, 1, 0}, kTop, {4, 1}), _MyTitleEnum::shelf);
    shelf->itemCount = 1;
    // Left unstarted so that the two flags below are set before its start runs in the step.
    Toys* toy = w.toy("Toy", {-5, 1, 0}, {0.6f, 0.6f}, shelf->gameObject(), false);
    toy->canInTrash = true;
    toy->canRebuild = true;
    auto* bin = w.vessel<Trash>("Bin", {5, -2, 0}, {{0, -0.2f, 0}}, {2, 2});
    bin->Mytitle = _MyTitleEnum::trash;
    w.step();
    const eng::Vector3 home = toy->transform()->localPosition();
    int rebuilt = 0;
    auto sub = toy->OnInTrash.subscribe([&] { ++rebuilt; });

    // The bin's box spans x 4 to 6 and y -3 to -1, so it holds the drop point.
    w.carry(toy, {5, -1.5f, -10});
    // Off within the release itself, before any frame has run, and it stays off until the toy has
    // landed at home.
    EXPECT_FALSE(toy->this_Coll()->enabled());
    w.seconds(0.79);  // 0.3 s delay, 0.5 s shrink
    EXPECT_EQ(rebuilt, 0);
    w.seconds(0.02);
    ASSERT_EQ(rebuilt, 1);
    // Home again, invisible, 0.5 above, the home vessel unusable.
    EXPECT_EQ(toy->transform()->parent(), shelf->transform());
    EXPECT_EQ(toy->parentVessel.get(), shelf);
    EXPECT_NEAR(toy->transform()->localPosition().y, home.y + 0.5f, kEps);
    EXPECT_NEAR(toy->transform()->localScale().x, 0, kEps);
    EXPECT_FALSE(shelf->this_Coll()->enabled());
    w.seconds(0.98);
    EXPECT_NEAR(toy->transform()->localScale().x, 0, kEps);
    w.seconds(0.52);
    EXPECT_NEAR(toy->transform()->localScale().x, 1, kEps);
    // Full size is not yet the end: the toy is still in the air, and its collider and the shelf's
    // return only after the landing.
    EXPECT_FALSE(toy->this_Coll()->enabled());
    w.seconds(0.35);
    EXPECT_NEAR(toy->transform()->localPosition().y, home.y, kEps);
    EXPECT_NEAR(toy->transform()->localPosition().x, home.x, kEps);
    EXPECT_TRUE(toy->this_Coll()->enabled());
    EXPECT_TRUE(shelf->this_Coll()->enabled());
    // The pick-up took the count from 1 to 0, and the respawn must restore it or the shelf would
    // count one item too few.
    EXPECT_EQ(shelf->itemCount, 1);
}

// The child may leave the room while a binned toy respawns or a dropped toy hops: the motion
// runs on while the room is switched away, and the toy is usable when the room comes back.
TEST(Bin, TheRespawnAndTheHopEndWhileTheirRoomIsSwitchedAway) {
    GoodsWorld w;
    auto* shelf = titled(w.vessel("Shelf", {-5, 0, 0}, kTop, {4, 1}), _MyTitleEnum::shelf);
    Toys* toy = w.toy("Toy", {-5, 1, 0}, {0.6f, 0.6f}, shelf->gameObject(), false);
    toy->canInTrash = true;
    toy->canRebuild = true;
    auto* bin = w.vessel<Trash>("Bin", {5, -2, 0}, {{0, -0.2f, 0}}, {2, 2});
    bin->Mytitle = _MyTitleEnum::trash;
    Toys* hopper = w.toy("Hopper", {0, GoodsWorld::kGroundY + 0.3f, 0});
    w.step();
    const eng::Vector3 home = toy->transform()->localPosition();

    w.carry(toy, {5, -1.5f, -10});
    w.seconds(0.81);  // swallowed: the respawn has begun
    ASSERT_FALSE(toy->this_Coll()->enabled());
    hopper->HitVessel();
    // One frame with the room still active, so both motions are under way when it is switched off.
    w.step();
    w.floor()->setActive(false);
    // The rest of the respawn needs 1 + 0.5 + 0.35 = 1.85 s and the hop 0.35 s, so both end inside
    // this span.
    w.seconds(2.0);
    w.floor()->setActive(true);
    // A single frame is too short to finish either motion, so the results below must have come
    // about while the room was inactive.
    w.step();
    EXPECT_TRUE(toy->this_Coll()->enabled());
    EXPECT_TRUE(shelf->this_Coll()->enabled());
    EXPECT_NEAR(toy->transform()->localScale().x, 1, kEps);
    EXPECT_NEAR(toy->transform()->localPosition().y, home.y, kEps);
    EXPECT_NEAR(hopper->transform()->position().y, GoodsWorld::kGroundY, kEps);
}

// canRebuild is left unset. The zero scale and disabled collider copy the state at the end of the
// bin's shrink, and raising the event directly skips the wait. Both must be reset, because
// FindUsable hands out this same object again.
TEST(Bin, AnItemThatDoesNotRebuildGoesBackToThePool) {
    GoodsWorld w;
    Toys* toy = w.toy("Toy", {0, 0, 0});
    GameObjectPool::Instance()->Add("Toy", toy->gameObject());
    toy->transform()->setLocalScale(eng::Vector3(0.0f));
    toy->this_Coll()->setEnabled(false);
    toy->OnInTrash.raise();
    EXPECT_FALSE(toy->gameObject()->activeSelf());
    EXPECT_NEAR(toy->transform()->localScale().x, 1, kEps);
    EXPECT_TRUE(toy->this_Coll()->enabled());
    EXPECT_EQ(GameObjectPool::Instance()->FindUsable("Toy"), toy->gameObject());
}

// Fixture for an object that makes an item when touched and passes its finger on to it. Each test
// calls take() and compares the finger on the source with the one on the item.
class SpawnSource : public ::testing::Test {
protected:
    void SetUp() override {
        eng::GameObject* object = w.world().create("Dispenser", w.floor());
        object->addComponent<eng::BoxCollider>();
        source = object->addComponent<DragToCreateSth>();
        // Built in memory, so the tests need no content file. The parts match those that
        // GoodsWorld gives its own toys.
        const nlohmann::json ball = {{"name", "Ball"},
                                     {"components",
                                      {{{"type", "SpriteRenderer"}},
                                       {{"type", "BoxCollider"}, {"size", {0.6, 0.6, 1}}},
                                       {{"type", "Toys"}, {"hitTitles", {"ground", "rock", "shelf"}}},
                                       {{"type", "DragMoveCam"}}}}};
        source->toCreate_Obj = std::make_shared<eng::Template>(ball, "Ball.prefab.json");
        source->toCreate_Obj->setResourcePath("Prefabs/Goods/Ball");
        // Starts the source before a test touches it.
        w.step();
    }
    // A finger takes the source at `at`, as the touch router does.
    Toys* take(int finger, eng::Vector3 at) {
        // The finger, flag and position must be set before the event is invoked, because the
        // source passes them on to the new item during that call.
        source->FingerID = finger;
        source->touchOn = true;
        source->startTouchPos_W = at;
        source->MyOnTouchDown.invoke();
        TouchItem* item = source->go_TouchItem.get();
        return item ? dynamic_cast<Toys*>(item) : nullptr;
    }
    GoodsWorld w;
    DragToCreateSth* source = nullptr;
};

TEST_F(SpawnSource, ANewItemTakesTheFingerAndFollowsItWithoutPickUp) {
    Toys* made = take(4, {2, 1, 0});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->FingerID, 4);
    EXPECT_TRUE(made->touchOn);
    EXPECT_TRUE(made->canMove);
    EXPECT_EQ(made->ThisSortingOrder(), 500);
    EXPECT_TRUE(made->gameObject()->getComponent<DragMoveCam>()->canMove);
    EXPECT_EQ(made->transform()->parent(), w.floor()->transform());
    EXPECT_NEAR(made->transform()->position().x, 2, kEps);
    // -1 means no finger: the hand-over is a move, so source and item do not both follow the same
    // touch.
    EXPECT_EQ(source->FingerID, -1);
    EXPECT_FALSE(source->touchOn);  // the source no longer follows the finger
    // Its listeners are wired only at its start, so it got no pick-up from this touch.
    w.seconds(0.2);
    EXPECT_NEAR(made->transform()->localScale().x, 1, kEps);
}

TEST_F(SpawnSource, APooledItemHearsTheTouchAndIsPickedUp) {
    Toys* first = take(1, {2, 1, 0});
    ASSERT_NE(first, nullptr);
    // This frame starts the first item and wires its listeners. That is why the second touch, on
    // the same object from the pool, also raises its depth to -10 and scales it to 1.2, unlike a
    // new item.
    w.step();
    GameObjectPool::Instance()->MyDestory(first->gameObject());
    Toys* again = take(2, {-3, 0.5f, 0});
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_EQ(again->FingerID, 2);
    EXPECT_EQ(again->ThisSortingOrder(), 500);
    EXPECT_NEAR(again->transform()->position().z, -10, kEps);
    w.seconds(0.2);
    EXPECT_NEAR(again->transform()->localScale().x, 1.2f, kEps);
    EXPECT_EQ(source->FingerID, -1);
}

// With nothing to hand the finger to, the source must keep it: FingerID stays 3 instead of
// becoming -1, and the failure is logged.
TEST_F(SpawnSource, ASourceWithoutATemplateKeepsItsFinger) {
    eng::LogCapture log;
    source->toCreate_Obj.reset();
    EXPECT_EQ(take(3, {0, 0, 0}), nullptr);
    EXPECT_EQ(source->FingerID, 3);
    EXPECT_TRUE(log.contains("no template"));
}

}  // namespace
