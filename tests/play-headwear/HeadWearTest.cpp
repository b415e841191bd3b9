// Head wear and wings: whether a head takes an item, where each kind goes, what a new item
// displaces, the worn and held looks and colliders, back hair, wings replacing wings, items
// authored on a character, the head rule, a refused hat going to a hand, and bad data.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "support/WearWorld.h"

using namespace tt;
using weartest::CharacterOptions;
using weartest::WearWorld;

namespace {

constexpr TouShiType kHat = TouShiType::hat;
constexpr TouShiType kGlasses = TouShiType::glasses;
constexpr TouShiType kEyeMask = TouShiType::eyeMask;
constexpr TouShiType kFaceMask = TouShiType::faceMask;

// Gives the head's origin in world space, read afresh on each call, so an item can be aimed at a
// character wherever it stands. Heights such as dy in the first test are measured from this point.
eng::Vector3 headAt(Character* c) {
    return WearWorld::head(c)->transform()->position();
}

// Puts `item` on the head as a release over it would.
void putOn(WearWorld& w, Character* c, Goods* item) {
    // The z of -10 lifts the item well in front of the character, since a smaller z is nearer the
    // viewer here. PutInVessel is called directly, without asking CanInVessel, so callers that
    // care about refusal must ask it themselves. The 0.3 seconds let the item settle before
    // positions and parents are read.
    item->transform()->setPosition(headAt(c) + eng::Vector3(0, 0, -10));
    WearWorld::head(c)->PutInVessel(item);
    w.seconds(0.3);
}

}  // namespace

// Only the question is tested: the new item is held over the head and CanInVessel is asked, but it
// is never put on. A new world for each row keeps a worn item from leaking into the next one.
TEST(HeadCanIn, TheHeadTakesByPlaceKindsAndOverride) {
    struct Case {
        const char* what;
        // Filled in by a separate putOn from wornIsToy, so a row should use one or the other, not
        // both.
        std::vector<TouShiType> worn;  // put on first; empty: nothing
        bool wornIsToy;
        bool canOverride;
        bool slotOn;
        std::vector<TouShiType> item;  // empty: a plain toy
        float dy;                      // the item's centre above the head's origin
        bool want;
    };
    // The rows show that a clash is judged by kind. One shared kind is enough: worn glasses refuse
    // an item that is both hat and glasses. A plain toy counts as a hat, so it is refused by a
    // worn hat, accepted beside worn glasses, and refuses a hat once it is worn itself. A clash
    // refuses only while canOverride is false.
    const Case cases[] = {
        {"over the head", {}, false, false, true, {kHat}, 0, true},
        {"over GlassesPos only", {}, false, false, true, {kGlasses}, 0.45f, true},
        {"over neither", {}, false, false, true, {kHat}, 1.5f, false},
        {"switched off", {}, false, false, false, {kHat}, 0, false},
        {"a second hat, refusing", {kHat}, false, false, true, {kHat}, 0, false},
        {"a second hat, overriding", {kHat}, false, true, true, {kHat}, 0, true},
        {"glasses beside a hat", {kHat}, false, false, true, {kGlasses}, 0, true},
        {"a shared kind refuses", {kGlasses}, false, false, true, {kHat, kGlasses}, 0, false},
        {"a toy against a worn hat", {kHat}, false, false, true, {}, 0, false},
        {"a toy against worn glasses", {kGlasses}, false, false, true, {}, 0, true},
        {"a hat against a worn toy", {}, true, false, true, {kHat}, 0, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        WearWorld w;
        CharacterOptions o;
        o.canOverride = k.canOverride;
        Character* c = w.character("Tuzi", {0, -3, 0}, o);
        CharaTouVessel* head = WearWorld::head(c);
        if (k.wornIsToy) putOn(w, c, w.toy("OldToy", {5, -3, 0}));
        if (!k.worn.empty()) putOn(w, c, w.wear("Old", {5, -3, 0}, k.worn));
        head->SetVesselCanUse(k.slotOn);
        // The cast gives both arms of the conditional a common type, because toy and wear return
        // pointers to different classes derived from Goods. The item starts at x 5, away from the
        // head at x 0, until it is moved below.
        Goods* item = k.item.empty() ? static_cast<Goods*>(w.toy("New", {5, -3, 0}, {0.8f, 0.8f}))
                                     : w.wear("New", {5, -3, 0}, k.item);
        item->transform()->setPosition(headAt(c) + eng::Vector3(0, k.dy, -10));
        EXPECT_EQ(head->CanInVessel(item), k.want);
    }
}

// Each row wears one item on a bare head and checks its parent, sorting order, local position and
// listed kinds. Items of two kinds take the place of the later one: glasses with a face mask end
// at order 28, as a face mask alone does, and a hat with an eye mask ends at 29.
TEST(HeadPlace, EachKindHasItsParentOrderAndPlaceAndTheLastRowWins) {
    const eng::Vector3 point = WearWorld::kDefaultPoint;
    const eng::Vector3 g = WearWorld::kGlasses;
    const eng::Vector3 h = WearWorld::kHatPoint;
    struct Case {
        const char* what;
        std::vector<TouShiType> kinds;  // empty: a plain toy
        // Adds the Glasses title before the item is worn. That moves a hat from HitTouPoint at
        // order 30 to Head at order 40, yet it is still listed as a hat.
        bool glassesTitle;
        bool hasPoint;
        const char* parent;
        int order;
        eng::Vector3 local;
    };
    // Subtracting point makes the item's own Point land on the target instead of its origin; the
    // toy row has no such term. Order and depth rank the kinds alike: glasses 40 at -0.04, hat 30
    // at -0.03, eye mask 29 at -0.02, face mask 28 at -0.01. The toy shares the hat's order but
    // sits at -0.01.
    const Case cases[] = {
        {"hat",
         {kHat},
         false,
         true,
         "HitTouPoint",
         30,
         eng::Vector3(0.0f) - point - h + eng::Vector3(0, 0, -0.03f)},
        {"hat anchored like glasses", {kHat}, true, true, "Head", 40, g - point + eng::Vector3(0, 0, -0.04f)},
        {"glasses", {kGlasses}, false, true, "Head", 40, g - point + eng::Vector3(0, 0, -0.04f)},
        {"eye mask", {kEyeMask}, false, true, "Head", 29, g - point + eng::Vector3(0, 0, -0.02f)},
        {"face mask", {kFaceMask}, false, true, "Head", 28, g - point + eng::Vector3(0, 0, -0.01f)},
        {"glasses and face mask",
         {kGlasses, kFaceMask},
         false,
         true,
         "Head",
         28,
         g - point + eng::Vector3(0, 0, -0.01f)},
        {"hat and eye mask",
         {kHat, kEyeMask},
         false,
         true,
         "Head",
         29,
         g - point + eng::Vector3(0, 0, -0.02f)},
        {"a toy", {}, false, false, "HitTouPoint", 30, eng::Vector3(0.0f) - h + eng::Vector3(0, 0, -0.01f)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        WearWorld w;
        Character* c = w.character("Shizi", {0, -3, 0});
        Goods* item = nullptr;
        if (k.kinds.empty()) {
            item = w.toy("Item", {5, -3, 0}, {0.8f, 0.8f});
        } else {
            TouShi* wear = w.wear("Item", {5, -3, 0}, k.kinds);
            if (k.glassesTitle) wear->hitTitles.push_back(_MyTitleEnum::Glasses);
            item = wear;
        }
        putOn(w, c, item);
        EXPECT_EQ(WearWorld::parentName(item), k.parent);
        EXPECT_EQ(item->ThisSortingOrder(), k.order);
        const eng::Vector3 p = item->transform()->localPosition();
        EXPECT_NEAR(p.x, k.local.x, 1e-3f);
        EXPECT_NEAR(p.y, k.local.y, 1e-3f);
        EXPECT_NEAR(p.z, k.local.z, 1e-3f);
        // Two-kind items must be listed under both kinds, even though only one of them decides the
        // place. A toy has no kinds of its own and is entered as a hat, which is what makes it
        // clash with hats.
        std::vector<TouShiType> listed = WearWorld::head(c)->wearTouShiType;
        EXPECT_EQ(listed, k.kinds.empty() ? std::vector<TouShiType>{kHat} : k.kinds);
    }

    // A hat without "Point" stays where it was let go, on the head, with its order.
    WearWorld w;
    Character* c = w.character("Shizi", {0, -3, 0});
    TouShi* hat = w.wear("Crown", {5, -3, 0}, {kHat}, nullptr);
    // An order of 7 matches none of those in the table above, so if wearing assigned an order the
    // last check would show it.
    hat->SetThisSortingOrder(7);
    // The offset of 0.1 on both axes is a hundred times the tolerance, so snapping to the head's
    // origin would fail. putOn cannot be used here because it centres the item on the head.
    const eng::Vector3 at = headAt(c) + eng::Vector3(0.1f, 0.1f, -10);
    hat->transform()->setPosition(at);
    WearWorld::head(c)->PutInVessel(hat);
    w.seconds(0.3);
    EXPECT_EQ(WearWorld::parentName(hat), "Head");
    EXPECT_NEAR(hat->transform()->position().x, at.x, 1e-3f);
    EXPECT_NEAR(hat->transform()->position().y, at.y, 1e-3f);
    EXPECT_EQ(hat->ThisSortingOrder(), 7);
}

TEST(HeadDisplace, ANewHatPushesTheOldOneOffTowardTheMiddle) {
    // Both sides of the room are tried because the push depends on the sign of x: a hat worn near
    // 3 ends near 1.5, and one worn near -3 ends near -1.5.
    for (float x : {3.0f, -3.0f}) {
        SCOPED_TRACE(x);
        WearWorld w;
        Character* c = w.character("Shizi", {x, -3, 0});
        CharaTouVessel* head = WearWorld::head(c);
        std::vector<std::string> full;
        // Records who was displaced by name, so the test catches a wrong item or a repeated event
        // as well as a missing one. An empty handle is recorded as "?" instead of being
        // dereferenced.
        head->onVesselFull.addListener([&full](const eng::Handle<eng::Transform>& t) {
            full.push_back(t ? t->gameObject()->name() : "?");
        });
        TouShi* first = w.wear("First", {0, -3, 0}, {kHat});
        TouShi* second = w.wear("Second", {0, -3, 0}, {kHat});
        putOn(w, c, first);
        // Measured from the hat once it has settled, because its own Point may shift it from the
        // character's x. It must be read before the second hat goes on.
        const float wornX = first->transform()->position().x;
        putOn(w, c, second);
        // This comes on top of the 0.3 seconds in putOn and gives the displaced hat time to finish
        // its move before its position is checked.
        w.seconds(1.5);
        EXPECT_EQ(full, std::vector<std::string>{"First"});
        EXPECT_NEAR(first->transform()->position().x, wornX + (wornX > 0 ? -1.5f : 1.5f), 0.05f);
        EXPECT_LT(first->transform()->position().y, -2.5f) << "dropped from the character's height";
        EXPECT_FALSE(first->IsWorn());
        EXPECT_EQ(head->wearTouShiType, std::vector<TouShiType>{kHat}) << "listed once";
        EXPECT_EQ(head->itemCount, 1);
        ASSERT_EQ(head->hatGoodss.size(), 1u);
        EXPECT_EQ(head->hatGoodss[0].get(), second);
    }
}

// The old item is found under both the hat and the glasses kind, so displacing kind by kind could
// report it twice or catch the new item once it is listed. One event, and the new item still worn,
// rule out both.
TEST(HeadDisplace, AnItemOfTwoKindsReplacesTheSameTwoOnceAndStaysWorn) {
    WearWorld w;
    Character* c = w.character("Shizi", {2, -3, 0});
    CharaTouVessel* head = WearWorld::head(c);
    int full = 0;
    head->onVesselFull.addListener([&full](const eng::Handle<eng::Transform>&) { ++full; });
    TouShi* old = w.wear("Old", {0, -3, 0}, {kHat, kGlasses});
    TouShi* fresh = w.wear("Fresh", {0, -3, 0}, {kHat, kGlasses});
    putOn(w, c, old);
    putOn(w, c, fresh);
    w.seconds(1.0);
    EXPECT_EQ(full, 1) << "the old item is displaced once";
    EXPECT_EQ(fresh->parentVessel.get(), head) << "the new item never finds itself";
    EXPECT_TRUE(fresh->IsWorn());
    EXPECT_NE(old->parentVessel.get(), head);
    EXPECT_EQ(head->wearTouShiType, (std::vector<TouShiType>{kHat, kGlasses}));
    EXPECT_EQ(head->itemCount, 1);

    // Glasses put beside a hat displace nothing; a face mask and glasses together replace both.
    TouShi* mask = w.wear("Mask", {0, -3, 0}, {kFaceMask});
    putOn(w, c, mask);
    EXPECT_EQ(full, 1);
    TouShi* both = w.wear("Both", {0, -3, 0}, {kGlasses, kFaceMask});
    // Displacement removes whole items. The worn hat-and-glasses leaves because of its glasses and
    // takes its hat kind with it, and the mask leaves as a separate item, so the count goes from 1
    // to 3 and no hat stays listed.
    putOn(w, c, both);
    EXPECT_EQ(full, 3) << "the hat-and-glasses for glasses, then the mask";
    EXPECT_EQ(head->wearTouShiType, (std::vector<TouShiType>{kGlasses, kFaceMask}));
}

TEST(HeadLooks, TakingOffRestoresTheHeldColliderAndLookAndTouchableKeepsTheWornShape) {
    WearWorld w;
    Character* c = w.character("Tuzi", {0, -3, 0});
    TouShi* hat = w.wear("Hat", {4, -3, 0}, {kHat});
    ASSERT_TRUE(hat->tou_Coll);
    // The flags are, in order, the held collider, the worn collider, the worn sprite and the held
    // sprite. They are read live at each call. The assertion above must come first, since tou_Coll
    // is dereferenced here.
    auto state = [hat] {
        return std::vector<bool>{hat->this_Coll()->enabled(), hat->tou_Coll->enabled(),
                                 hat->head_SR->enabled(), hat->hold_SR->enabled()};
    };
    EXPECT_EQ(state(), (std::vector<bool>{true, false, false, true})) << "held look";
    putOn(w, c, hat);
    EXPECT_EQ(state(), (std::vector<bool>{false, true, true, false})) << "worn look";

    // Turning dragging off for a worn hat disables its worn collider and leaves the sprites alone.
    // Turning it on again must bring back that collider and not the held one, which would give a
    // worn hat the wrong touch shape.
    c->SetChildCanDrag(false);
    EXPECT_EQ(state(), (std::vector<bool>{false, false, true, false}));
    c->SetChildCanDrag(true);
    EXPECT_EQ(state(), (std::vector<bool>{false, true, true, false})) << "the worn shape comes back";

    hat->MyOnTouchDown.invoke();  // a finger takes it off
    // One frame is enough: the touch itself takes the hat off, so its kinds and the count are
    // already cleared while the finger is still down.
    w.step();
    EXPECT_EQ(state(), (std::vector<bool>{true, false, false, true}));
    EXPECT_TRUE(WearWorld::head(c)->wearTouShiType.empty());
    EXPECT_EQ(WearWorld::head(c)->itemCount, 0);
    hat->MyOnTouchUp.invoke();
}

TEST(HeadLooks, BackHairShowsAndTheItemSortsInsideTheCharacterOnlyWhileWorn) {
    WearWorld w;
    Character* c = w.character("Tuzi", {0, -3, 0});
    // Assembled by hand because the wear helper returns a plain TouShi and this test needs the
    // back hair class. The kinds, hair and hit flag are set after Reset, so the values given here
    // are the ones in force.
    eng::GameObject* o = w.itemObject("Princess", {4, -3, 0}, {0.8f, 0.8f});
    o->addComponent<eng::SortingGroup>();
    eng::GameObject* hair = w.world().create("BackHair", o);
    w.world().create("Point", o)->transform()->setLocalPosition({0, -0.2f, 0});
    auto* crown = o->addComponent<TouShi_WithBackHair>();
    crown->Reset();
    crown->touShiTypes = {kHat};
    crown->backHair = hair;
    crown->canHitCharacter = true;
    w.step();
    crown->EnableColl(false);
    // The hair and the sorting group are opposites: off the head the hair is hidden and the group
    // is on, and while worn the hair shows and the group is off. Each check pair below follows one
    // change of state.
    EXPECT_FALSE(hair->activeSelf());
    EXPECT_TRUE(o->getComponent<eng::SortingGroup>()->enabled());
    putOn(w, c, crown);
    EXPECT_TRUE(hair->activeSelf());
    EXPECT_FALSE(o->getComponent<eng::SortingGroup>()->enabled());
    crown->MyOnTouchDown.invoke();
    w.step();
    EXPECT_FALSE(hair->activeSelf());
    EXPECT_TRUE(o->getComponent<eng::SortingGroup>()->enabled());
    crown->MyOnTouchUp.invoke();
}

TEST(Wings, NewWingsPushTheOldOnesOffAndSitByTheirPoint) {
    WearWorld w;
    Character* c = w.character("Tuzi", {2, -3, 0});
    CharaWingVessel* back = WearWorld::back(c);
    int added = 0;
    back->onChildAdded.addListener([&added](const eng::Handle<Goods>&) { ++added; });
    CharaWing* first = w.wings("Wings_Bat", {0, -3, 0});
    CharaWing* second = w.wings("Wings_Fairy", {0, -3, 0});
    for (CharaWing* wings : {first, second}) {
        // Both pairs are asked about while the slot is still empty, so this checks only reach and
        // kind, not replacement.
        wings->transform()->setPosition(back->transform()->position() + eng::Vector3(0, 0, -10));
        ASSERT_TRUE(back->CanInVessel(wings));
    }
    back->PutInVessel(first);
    w.seconds(0.3);
    EXPECT_EQ(first->parentVessel.get(), back);
    EXPECT_EQ(first->ThisSortingOrder(), CharaWingVessel::kWornOrder);
    EXPECT_NEAR(first->transform()->localPosition().y, 0.1f, 1e-3f) << "its Point sits on the slot";
    const float wornX = first->transform()->position().x;
    back->PutInVessel(second);
    w.seconds(1.5);
    EXPECT_EQ(second->parentVessel.get(), back);
    EXPECT_NE(first->parentVessel.get(), back);
    // Wings are pushed only 0.5 towards the middle, against 1.5 for a hat. The character stands at
    // x 2, so the push goes to the left.
    EXPECT_NEAR(first->transform()->position().x, wornX - 0.5f, 0.05f);
    EXPECT_EQ(first->ThisSortingOrder(), 0);
    EXPECT_EQ(back->itemCount, 1);
    // A lower bound, because the test needs an event for each pair of wings but does not fix how
    // many more may be sent.
    EXPECT_GE(added, 2);

    // The back rule finds the slot under the wings.
    first->transform()->setPosition(back->transform()->position() + eng::Vector3(0, 0, -10));
    // Only the item's collider is handed over, so the rule has to find the slot by itself. It then
    // goes through the same replacement as before, this time with the second pair pushed off.
    EXPECT_TRUE(HitSth::Instance()->_HitWing(first->this_Coll()));
    w.seconds(1.5);
    EXPECT_EQ(first->parentVessel.get(), back);
    EXPECT_NE(second->parentVessel.get(), back);
}

TEST(Authored, ItemsPlacedOnTheHeadAndBackEndWornListedOnce) {
    WearWorld w;
    TouShi* hat = nullptr;
    CharaWing* wings = nullptr;
    // The callback adds the items to the character's object while it is being built, as if they
    // had been placed there beforehand. It fills hat and wings by reference, and both are used
    // once character returns.
    Character* c = w.character("Houzi", {0, -3, 0}, {}, [&](eng::GameObject* object) {
        eng::GameObject* headObject = object->transform()->find("Head")->gameObject();
        // The count already includes the authored hat. If wearing it at start simply added one,
        // the total would be 2; the check below wants 1.
        headObject->getComponent<CharaTouVessel>()->itemCount = 1;  // as a scene file may say
        hat = w.wear("Cap", {0, 0, 0}, {kHat}, &WearWorld::kDefaultPoint, headObject, false);
        eng::GameObject* backObject = object->transform()->find("Back")->gameObject();
        backObject->getComponent<CharaWingVessel>()->itemCount = 1;
        wings = w.wings("Wings", {0, 0, 0}, backObject, false);
    });
    w.seconds(0.5);
    CharaTouVessel* head = WearWorld::head(c);
    EXPECT_EQ(hat->parentVessel.get(), head);
    EXPECT_TRUE(hat->IsWorn());
    EXPECT_EQ(head->wearTouShiType, std::vector<TouShiType>{kHat});
    EXPECT_EQ(head->itemCount, 1);
    EXPECT_EQ(WearWorld::parentName(hat), "HitTouPoint");
    EXPECT_EQ(wings->parentVessel.get(), WearWorld::back(c));
    EXPECT_EQ(WearWorld::back(c)->itemCount, 1);

    // Worn by a character waiting in the tray's strip, it cannot be taken off there.
    TouShi* cap = nullptr;
    w.character("Waiting", {5, -3, 0}, {}, [&](eng::GameObject* object) {
        // The character is moved under ScrollRange before the hat is added, so the hat starts out
        // inside the strip. It ends worn but with both colliders off, unlike a hat on a character
        // in the room, which keeps its worn collider.
        object->transform()->setParent(w.world().create("ScrollRange", w.floor())->transform());
        cap = w.wear("Cap2", {0, 0, 0}, {kHat}, &WearWorld::kDefaultPoint,
                     object->transform()->find("Head")->gameObject(), false);
    });
    w.seconds(0.5);
    EXPECT_TRUE(cap->IsWorn());
    EXPECT_FALSE(cap->this_Coll()->enabled());
    EXPECT_FALSE(cap->tou_Coll->enabled());
}

TEST(HeadRule, TheFrontMostUsableHeadUnderTheItemTakesIt) {
    WearWorld w;
    CharacterOptions refusing;
    refusing.canOverride = false;
    // Front has the smaller z and is therefore nearer. The heads are 0.1 apart in x and the items
    // are dropped 0.05 from the front one, halfway between them, so depth and refusal decide the
    // winner, not distance.
    Character* front = w.character("Front", {0, -3, -1}, refusing);
    Character* behind = w.character("Behind", {0.1f, -3, 0});
    putOn(w, front, w.toy("Cap", {5, -3, 0}, {0.8f, 0.8f}));
    eng::Tween a, b;
    Toys* ball = w.toy("Ball", {5, -3, 0}, {0.8f, 0.8f});
    ball->transform()->setPosition(headAt(front) + eng::Vector3(0.05f, 0, -10));
    EXPECT_TRUE(HitSth::Instance()->_HitTou(ball->this_Coll(), a, b));
    EXPECT_EQ(ball->parentVessel.get(), WearWorld::head(behind)) << "the front head wears a hat: skipped";
    EXPECT_FALSE(a.isActive());

    // The front head refuses to override, but glasses share no kind with the toy it wears, which
    // counts as a hat. The nearer head therefore takes them, showing that the earlier skip was
    // about the clash and not the head.
    TouShi* glasses = w.wear("Glasses", {5, -3, 0}, {kGlasses});
    glasses->transform()->setPosition(headAt(front) + eng::Vector3(0.05f, 0, -10));
    EXPECT_TRUE(HitSth::Instance()->_HitTou(glasses->this_Coll(), a, b));
    EXPECT_EQ(glasses->parentVessel.get(), WearWorld::head(front));

    Toys* shy = w.toy("Shy", {5, -3, 0}, {0.8f, 0.8f});
    // With canHitCharacter off the rule returns false and the toy is given to no head.
    shy->canHitCharacter = false;
    shy->transform()->setPosition(headAt(front) + eng::Vector3(0, 0, -10));
    EXPECT_FALSE(HitSth::Instance()->_HitTou(shy->this_Coll(), a, b));
}

TEST(HeadRefuses, ASecondHatGoesToAHandInstead) {
    WearWorld w;
    CharacterOptions refusing;
    refusing.canOverride = false;
    Character* c = w.character("Tuzi", {0, -3, 0}, refusing);
    TouShi* first = w.wear("Hat_Star", {5, -3, 0}, {kHat});
    putOn(w, c, first);
    TouShi* second = w.wear("Hat_Moon", {5, -3, 0}, {kHat});
    second->this_Coll()->setSize({2.0f, 1.4f, 1});  // over the head and both hands
    // The drop height is -1.65, the character's -3 plus 1.35. Unlike putOn, this does not call the
    // head directly, so the refusal can pass the hat on to a hand.
    w.carry(second, {0, -3 + 1.35f, -10});
    w.seconds(0.5);
    EXPECT_EQ(first->parentVessel.get(), WearWorld::head(c));
    // The cast gives null for a head or for no parent, so the assertion below proves that a hand
    // took the hat.
    auto* hand = dynamic_cast<CharacterHand*>(second->parentVessel.get());
    ASSERT_NE(hand, nullptr);
    EXPECT_FALSE(second->IsWorn()) << "held, it keeps its held look";
    EXPECT_EQ(WearWorld::head(c)->wearTouShiType, std::vector<TouShiType>{kHat});
}

TEST(HeadBadData, MissingPointsAreLoggedAndNothingCrashes) {
    // Created before the world so that messages logged while the character is being built are
    // captured too.
    eng::LogCapture log;
    WearWorld w;
    CharacterOptions bare;
    bare.glassesPos = false;
    bare.hitTouPoint = false;
    Character* c = w.character("Tuzi", {0, -3, 0}, bare);
    EXPECT_TRUE(log.contains("GlassesPos"));
    TouShi* glasses = w.wear("Glasses", {5, -3, 0}, {kGlasses}, nullptr);
    putOn(w, c, glasses);
    EXPECT_TRUE(log.contains("Point"));
    EXPECT_EQ(glasses->parentVessel.get(), WearWorld::head(c));
    Toys* toy = w.toy("Ball", {5, -3, 0}, {0.8f, 0.8f});
    putOn(w, c, toy);
    EXPECT_TRUE(log.contains("HitTouPoint"));
    // Without HitTouPoint the toy falls back to the head itself as its parent, so it is still
    // worn.
    EXPECT_EQ(WearWorld::parentName(toy), "Head");

    eng::GameObject* o = w.itemObject("Wings", {5, -3, 0}, {1.6f, 0.8f});
    auto* wings = o->addComponent<CharaWing>();
    // Clears the earlier messages, so the next check can only be met by what Reset logs.
    log.clear();
    wings->Reset();
    EXPECT_TRUE(log.contains("子物体需要有Point点"));
    // Reset reports the missing Point and also creates it, as the first child, so later placement
    // has something to work from.
    ASSERT_NE(o->transform()->find("Point"), nullptr);
    EXPECT_EQ(o->transform()->child(0)->gameObject()->name(), "Point");
    EXPECT_EQ(wings->hitCharaTitles.front(), _MyTitleEnum::characters_Wing);
}
