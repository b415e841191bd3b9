// Hands: the hover walk over the registered hands, the choice of the nearer hand of a pair, the
// pose of a held item with and without "HandPoint", an item displaced by a newer one, the taker's
// face, dropping what a hand holds, and an item authored in a hand.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/play/characters/RenModel.h"
#include "support/WearWorld.h"

using namespace tt;
using weartest::CharacterOptions;
using weartest::WearWorld;

namespace {

// Read back in the range 0 to 360, so a left arm turned to -15 appears as 345 in the expectations,
// and one at -40 as 320.
float angleZ(CharacterHand* h) {
    return h->transform()->localEulerAngles().z;
}

// Runs one frame of the hover walk for a carried item. The walk fills `found` only when a hand
// takes the hover, so null means none did.
eng::Transform* hover(Goods* item) {
    eng::Handle<eng::Transform> found;
    HitSth::Instance()->_HitHand_OnDrag(item->this_Coll(), found);
    return found.get();
}

}  // namespace

// The walk goes through the hands in order and stops at the first usable one under the item, which
// turns up. Empty raised arms it passes before that are lowered; those after it are not reached.
TEST(HandHover, OnlyTheFirstUsableHandTurnsAndEmptyRaisedArmsComeDown) {
    struct Case {
        const char* what;
        float width;   // the item's width, at the character's hand height
        float x;       // the item's x from the character
        float rightZ;  // the right arm's depth (negative: in front of the left)
        bool leftCanHold;
        float leftStart;  // the left arm's angle before the frame
        float rightStart;
        const char* want;  // the hand found, "" for none
        float leftEnd, rightEnd;
    };
    // Raised means exactly -15 for the left arm and 15 for the right. Only an arm at its raised
    // angle is brought back to 0, so one posed at -40 or 80 keeps its pose.
    const Case cases[] = {
        {"the left hand alone", 0.4f, -0.5f, 0, true, 0, 0, "LArm", 345, 0},
        {"the right hand alone", 0.4f, 0.5f, 0, true, 0, 0, "RArm", 0, 15},
        {"both, equal depth: the first listed", 2.0f, 0, 0, true, 0, 0, "LArm", 345, 0},
        {"both, the right in front", 2.0f, 0, -0.1f, true, 0, 0, "RArm", 0, 15},
        {"a hand that may not hold is passed for its sibling", 2.0f, 0, 0, false, 0, 0, "RArm", 0, 15},
        {"none: empty raised arms come down", 0.4f, 3.0f, 0, true, -15, 15, "", 0, 0},
        {"an arm held at another angle is left alone", 0.4f, 3.0f, 0, true, -40, 80, "", 320, 80},
        {"an arm met before the found hand comes down", 0.4f, 0.5f, 0, true, -15, 0, "RArm", 0, 15},
        {"an arm after the found hand is not looked at", 0.4f, -0.5f, 0, true, 0, 15, "LArm", 345, 15},
    };
    // A fresh world for each case, so that hands registered by one character cannot be found in
    // the next case.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        WearWorld w;
        Character* c = w.character("Tuzi", {0, -3, 0});
        CharacterHand* left = WearWorld::hand(c, "LArm");
        CharacterHand* right = WearWorld::hand(c, "RArm");
        left->canHold = k.leftCanHold;
        right->transform()->setLocalPosition(WearWorld::kRightArm + eng::Vector3(0, 0, k.rightZ));
        left->transform()->setLocalEulerAngles({0, 0, k.leftStart});
        right->transform()->setLocalEulerAngles({0, 0, k.rightStart});
        // Placed at hand height. A width of 0.4 reaches one hand at x -0.5 or 0.5, a width of 2.0
        // centred on the character covers both, and x 3 is clear of both.
        Toys* toy = w.toy("Ball", {k.x, -3 + 0.95f, -10}, {k.width, 0.4f});
        eng::Transform* found = hover(toy);
        EXPECT_EQ(found ? found->gameObject()->name() : "", k.want);
        // Arms turn over time, so the angles are read only once the turn has ended.
        w.seconds(0.3);
        EXPECT_NEAR(angleZ(left), k.leftEnd, 0.05f);
        EXPECT_NEAR(angleZ(right), k.rightEnd, 0.05f);
    }
}

TEST(HandHover, AHoldingArmStaysUpAndAnItemNotForCharactersFindsNothing) {
    WearWorld w;
    Character* c = w.character("Tuzi", {0, -3, 0});
    CharacterHand* left = WearWorld::hand(c, "LArm");
    Toys* held = w.toy("Held", WearWorld::tip(c, "LArm"));
    // The held item is what sets this arm apart from the empty raised ones in the test above,
    // which a hover that finds nothing would lower.
    left->PutInVessel(held);
    w.seconds(0.3);
    ASSERT_TRUE(left->isHold);
    Toys* other = w.toy("Other", {5, -2, -10});
    EXPECT_EQ(hover(other), nullptr);
    w.seconds(0.3);
    EXPECT_NEAR(angleZ(left), 345, 0.05f) << "a holding arm is not lowered";

    // Cleared before the item is moved over the empty right hand, where it would otherwise be a
    // hit. Null is then due to the flag and not to the distance.
    other->canHitCharacter = false;
    other->transform()->setPosition(WearWorld::tip(c, "RArm") + eng::Vector3(0, 0, -10));
    EXPECT_EQ(hover(other), nullptr);
}

// The hand asked compares its distance with its sibling's and keeps the item only when strictly
// nearer. On a tie the result therefore depends on which hand was asked.
TEST(HandGive, TheStrictlyNearerHandTakesAndATieGoesToTheSibling) {
    struct Case {
        const char* what;
        const char* asked;
        float x;
        bool rightCanHold;
        const char* taker;
    };
    // At x 0 both hands are equally far, so each passes the item to the other. In the last row the
    // right hand is nearer but may not hold, so the left, which was asked, keeps it.
    const Case cases[] = {
        {"nearer the right, asked the left", "LArm", 0.3f, true, "RArm"},
        {"nearer the left, asked the left", "LArm", -0.3f, true, "LArm"},
        {"a tie, asked the left", "LArm", 0, true, "RArm"},
        {"a tie, asked the right", "RArm", 0, true, "LArm"},
        {"nearer a hand that may not hold", "LArm", 0.3f, false, "LArm"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        WearWorld w;
        Character* c = w.character("Shizi", {0, -3, 0});
        WearWorld::hand(c, "RArm")->canHold = k.rightCanHold;
        Toys* toy = w.toy("Ball", {k.x, -3 + 0.95f, -10}, {2.0f, 0.4f});
        WearWorld::hand(c, k.asked)->PutInVessel(toy);
        w.seconds(0.3);
        CharacterHand* taker = WearWorld::hand(c, k.taker);
        EXPECT_EQ(toy->parentVessel.get(), taker);
        // Held items hang below the hand's holder and not directly below the arm, so the holder
        // can be mirrored or scaled without touching the arm.
        EXPECT_EQ(toy->transform()->parent(), taker->HandStuffParent());
        EXPECT_TRUE(taker->isHold);
        EXPECT_NEAR(angleZ(taker), taker->IsLeft() ? 345 : 15, 0.05f) << "the taking arm turns up";
    }
}

TEST(HandGive, AHandThatMayNotHoldRefusesAndTheReleaseFindsTheOther) {
    WearWorld w;
    Character* c = w.character("Niao", {0, -3, 0});
    CharacterHand* right = WearWorld::hand(c, "RArm");
    right->canHold = false;
    Toys* toy = w.toy("Ball", {3, -3, 0});
    EXPECT_FALSE(right->CanInVessel(toy));
    // Let go right over the hand that refuses. The checks pin only that this hand neither becomes
    // the toy's vessel nor counts as holding.
    w.carry(toy, WearWorld::tip(c, "RArm") + eng::Vector3(0, 0, -10));
    w.seconds(0.3);
    EXPECT_NE(toy->parentVessel.get(), right);
    EXPECT_FALSE(right->isHold);
}

TEST(HandPose, HandPointTurnsMovesAndMirrorsPerHand) {
    struct Case {
        const char* arm;
        float pointScaleX;
        float holderStartX, holderEndX;
    };
    // The holder's x sign is the hand's side, 1 for the left and -1 for the right, times the sign
    // of the point's x scale. A right hand with a mirrored point gives -1 * -1 = 1.
    const Case cases[] = {
        {"LArm", 1, 1, 1},
        {"RArm", 1, -1, -1},
        {"LArm", -1, -1, -1},
        {"RArm", -1, 1, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.arm) + " point x scale " + std::to_string(k.pointScaleX));
        WearWorld w;
        Character* c = w.character("Tuzi", {0, -3, 0});
        CharacterHand* h = WearWorld::hand(c, k.arm);
        Toys* balloon = w.gripToy("Balloon", WearWorld::tip(c, k.arm), {0.2f, -0.3f, 0}, 0, k.pointScaleX);
        // A y scale other than 1 shows that the holder takes its height from the point too, while
        // the hand's side affects only x.
        balloon->transform()->find("HandPoint")->setLocalScale({k.pointScaleX, 1.5f, 1});
        h->InVessel(balloon, CharacterHand::kGivenScale, false);
        // Checked before any time passes: a holder that turned gradually from 1 to -1 would show
        // the item squashed flat on the way.
        EXPECT_NEAR(h->HandStuffParent()->localScale().x, k.holderStartX, 1e-4f) << "mirrored at once";
        w.seconds(0.3);
        const eng::Vector3 p = balloon->transform()->localPosition();
        // The item is shifted by the opposite of its grip offset, so that the grip and not the
        // item's centre meets the hand. Divided by 1.2, the offset (0.2, -0.3) gives about
        // (-0.167, 0.25).
        EXPECT_NEAR(p.x, -0.2f / 1.2f, 1e-3f);
        EXPECT_NEAR(p.y, 0.3f / 1.2f, 1e-3f);
        const eng::Vector3 s = h->HandStuffParent()->localScale();
        EXPECT_NEAR(s.x, k.holderEndX, 1e-4f);
        EXPECT_NEAR(s.y, 1.5f, 1e-4f);
        EXPECT_EQ(balloon->ThisSortingOrder(), CharacterHand::kHeldOrder);
    }

    // The grip's turn is taken at once.
    WearWorld w;
    Character* c = w.character("Tuzi", {0, -3, 0});
    Toys* wand = w.gripToy("Wand", WearWorld::tip(c, "LArm"), {0, 0, 0}, 30, 1);
    WearWorld::hand(c, "LArm")->InVessel(wand, CharacterHand::kGivenScale, false);
    // No step lies between taking the wand and this check, so the 30 degrees cannot come from a
    // finished tween.
    EXPECT_NEAR(wand->transform()->localEulerAngles().z, 30, 0.05f);
}

TEST(HandPose, WithoutHandPointTheItemSitsBelowTheTipAndOnlyBigOnesShrink) {
    struct Case {
        eng::Vector2 size;
        float carriedScale;  // its scale when let go
        float want;
    };
    // An item shrinks to 0.7 only when both its sides are big. At 0.9 by 1.5, or 1.5 by 0.9, one
    // side is small enough and the scale settles at 1, whatever it was when let go.
    const Case cases[] = {
        {{1.5f, 1.5f}, 1.2f, 0.7f},
        {{0.9f, 1.5f}, 1.2f, 1.0f},
        {{1.5f, 0.9f}, 1.0f, 1.0f},
        {{0.6f, 0.6f}, 1.2f, 1.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.size.x) + " x " + std::to_string(k.size.y));
        WearWorld w;
        Character* c = w.character("Tuzi", {0, -3, 0});
        Toys* toy = w.toy("Toy", {4, -3, 0}, k.size);
        // The touch events drive the real carry, from picking up to letting go, so the hand is
        // found by the release and not called directly.
        toy->MyOnTouchDown.invoke();
        w.seconds(0.3);
        toy->transform()->setPosition(WearWorld::tip(c, "LArm") + eng::Vector3(0, 0, -10));
        // Scale and tilt are set as a carry might leave them, so the checks show that the hand
        // replaces both: the tilt of 10 has to end at 0.
        toy->transform()->setLocalScale({k.carriedScale, k.carriedScale, 1});
        toy->transform()->setLocalEulerAngles({0, 0, 10});
        toy->MyOnTouchUp.invoke();
        w.seconds(0.5);
        ASSERT_EQ(toy->parentVessel.get(), WearWorld::hand(c, "LArm"));
        const eng::Vector3 p = toy->transform()->localPosition();
        EXPECT_NEAR(p.x, 0, 1e-3f);
        // The toy has no "HandPoint", so it gets a fixed offset from the holder, a little below
        // the tip and slightly in front, whatever its size.
        EXPECT_NEAR(p.y, -0.34f, 1e-3f);
        EXPECT_NEAR(p.z, -0.01f, 1e-3f);
        EXPECT_NEAR(toy->transform()->localScale().x, k.want, 1e-3f);
        EXPECT_NEAR(toy->transform()->localEulerAngles().z, 0, 0.05f);
        EXPECT_EQ(toy->ThisSortingOrder(), CharacterHand::kHeldOrder);
    }
}

TEST(HandGive, ASecondItemDisplacesTheFirstToTheHandsSide) {
    for (const char* arm : {"LArm", "RArm"}) {
        SCOPED_TRACE(arm);
        WearWorld w;
        Character* c = w.character("Tuzi", {0, -3, 0});
        CharacterHand* h = WearWorld::hand(c, arm);
        Toys* first = w.toy("First", WearWorld::tip(c, arm));
        Toys* second = w.toy("Second", WearWorld::tip(c, arm));
        h->InVessel(first, CharacterHand::kGivenScale, false);
        w.seconds(0.3);
        // Shrunk by hand, so that the scale of 1 expected at the end proves the displaced item is
        // restored on its way out.
        first->transform()->setLocalScale({0.5f, 0.5f, 1});
        // Read before the second item arrives, because the sideways move is measured from where
        // the first one was held.
        const float heldX = first->transform()->position().x;
        h->InVessel(second, CharacterHand::kGivenScale, false);
        EXPECT_NE(first->parentVessel.get(), h);
        const auto& was = first->wasInVessels;
        EXPECT_TRUE(std::any_of(was.begin(), was.end(), [h](const auto& coll) {
            return coll.get() == h->gameObject()->getComponent<eng::BoxCollider2D>();
        })) << "the hand's collider is in its list, so it does not drop back in";
        w.seconds(1.5);
        // One unit outwards on the hand's own side: to the left of the left hand, to the right of
        // the right.
        EXPECT_NEAR(first->transform()->position().x, heldX + (h->IsLeft() ? -1.0f : 1.0f), 0.05f);
        EXPECT_LT(first->transform()->position().y, -2.5f) << "dropped from the character's height";
        EXPECT_NEAR(first->transform()->localScale().x, 1.0f, 1e-3f);
        EXPECT_NE(first->transform()->parent(), h->HandStuffParent());
        EXPECT_EQ(second->transform()->parent(), h->HandStuffParent());
        EXPECT_TRUE(h->isHold);
        // The first item's leaving and the second's arrival balance out, so the count must not
        // climb to 2.
        EXPECT_EQ(h->itemCount, 1);
    }
}

TEST(HandFace, TheTakerSmilesForASecondUnlessAsleepOrMadeUp) {
    struct Case {
        CharacterFace before;
        CharacterFace during;
    };
    const Case cases[] = {
        {CharacterFace::moren, CharacterFace::xiao},
        {CharacterFace::shuijiao, CharacterFace::shuijiao},
        {CharacterFace::huazhuang, CharacterFace::huazhuang},
    };
    for (const Case& k : cases) {
        WearWorld w;
        Character* c = w.character("Tuzi", {0, -3, 0});
        c->ChangeFace(k.before);
        Toys* toy = w.toy("Ball", WearWorld::tip(c, "LArm"));
        WearWorld::hand(c, "LArm")->PutInVessel(toy);
        // Half a second falls within the one-second smile. The 0.7 s that follow bring the total
        // to 1.2 s, by when the earlier face has to be back.
        w.seconds(0.5);
        EXPECT_EQ(c->GetNowFace(), k.during);
        w.seconds(0.7);
        if (k.before == CharacterFace::moren) {
            EXPECT_EQ(c->GetNowFace(), CharacterFace::moren);
        }
    }
}

TEST(HandEmpty, SetEmptyDropsTheHeldItemBesideAndFreesTheHand) {
    WearWorld w;
    Character* c = w.character("Tuzi", {0, -3, 0});
    CharacterHand* right = WearWorld::hand(c, "RArm");
    // An empty hand must ignore the call; lowering the count regardless would leave it at -1.
    right->SetEmpty();  // nothing held: nothing happens
    EXPECT_EQ(right->itemCount, 0);
    Toys* toy = w.toy("Ball", WearWorld::tip(c, "RArm"));
    right->PutInVessel(toy);
    w.seconds(0.3);
    ASSERT_TRUE(right->isHold);
    const float heldX = toy->transform()->position().x;
    right->SetEmpty();
    // The hand is free as soon as the call returns, before the toy has finished falling, so
    // another item could be taken at once.
    EXPECT_FALSE(right->isHold);
    EXPECT_EQ(right->itemCount, 0);
    EXPECT_NE(toy->parentVessel.get(), right);
    w.seconds(1.5);
    EXPECT_NEAR(toy->transform()->position().x, heldX + 1.0f, 0.05f);
    EXPECT_EQ(toy->ThisSortingOrder(), 0);
}

TEST(HandAuthored, AnItemPlacedInTheHandIsHeldWithoutAFace) {
    struct Case {
        const char* what;
        bool nested;        // below a plain grouping child of the hand
        bool hitPointLast;  // "HitArmPoint" after the item
    };
    for (const Case& k : {Case{"a direct child", false, false}, Case{"below a plain child", true, false},
                          Case{"hit point last", false, true}}) {
        SCOPED_TRACE(k.what);
        WearWorld w;
        Toys* toy = nullptr;
        // The callback puts the bear in the arm while the character is being built, so the hand
        // has to find the item by itself; nothing here calls InVessel or PutInVessel.
        Character* c = w.character("Shizi", {0, -3, 0}, {}, [&](eng::GameObject* object) {
            eng::GameObject* arm = object->transform()->find("RArm")->gameObject();
            eng::GameObject* parent = k.nested ? w.world().create("Grip", arm) : arm;
            eng::GameObject* o = w.itemObject("Bear", {0, 0, 0}, {1.5f, 1.5f}, parent);
            toy = o->addComponent<Toys>();
            toy->Reset();
            toy->this_Coll()->setSize({1.5f, 1.5f, 1});
            // Moves the hit point behind the bear among the arm's children. A lookup that relied
            // on child order would then take the wrong one.
            if (k.hitPointLast) arm->transform()->find("HitArmPoint")->setAsLastSibling();
        });
        w.seconds(0.5);
        CharacterHand* right = WearWorld::hand(c, "RArm");
        // In the nested case too the bear leaves its "Grip" parent, so authored and given items
        // end up in the same place.
        EXPECT_EQ(toy->transform()->parent(), right->HandStuffParent());
        EXPECT_TRUE(right->isHold);
        EXPECT_EQ(right->itemCount, 1);
        EXPECT_NEAR(angleZ(right), 15, 0.05f);
        EXPECT_NEAR(toy->transform()->localScale().x, CharacterHand::kAuthoredScale, 1e-3f);
        // Taking an item during play makes the character smile, as the face test shows. One that
        // was there from the start must leave the face alone.
        EXPECT_EQ(c->GetNowFace(), CharacterFace::moren);
        // Without a hit point the hand falls back on its own transform, so a different transform
        // here means the real one was found.
        EXPECT_NE(right->HitPointTf(), right->transform()) << "the hit point is still found";
    }
}

TEST(HandBadData, NoHitPointAndAFigureWithoutACharacterDoNotCrash) {
    WearWorld w;
    // A figure's hand: no character, no face, its own canHold.
    eng::GameObject* figure = w.world().create("Statue", w.floor());
    figure->transform()->setPosition({3, -3, 0});
    eng::GameObject* arm = w.world().create("LArm", figure);
    arm->transform()->setLocalPosition({0, 1, 0});
    arm->setActive(false);  // its title is set before it wakes and registers
    auto* h = arm->addComponent<CharacterHand>();
    h->Reset();
    arm->setActive(true);
    figure->addComponent<RenModel>();
    w.step();
    // This arm was built without a "HitArmPoint" child, so the hand uses its own transform for
    // hits.
    EXPECT_EQ(h->HitPointTf(), h->transform()) << "logged; the arm stands in";
    // The figure's y of -3 plus the arm's local 1 is -2, so the toy lies right over the arm.
    Toys* toy = w.toy("Ball", {3, -2, -10});
    EXPECT_EQ(hover(toy), arm->transform());
    EXPECT_TRUE(HitSth::Instance()->HitCharaVessel(toy));
    w.seconds(0.3);
    EXPECT_EQ(toy->parentVessel.get(), h);
    // With no character to ask, the hand's own flag decides, and clearing it is enough to stop the
    // hover.
    h->canHold = false;
    Toys* other = w.toy("Other", {3, -2, -10});
    EXPECT_EQ(hover(other), nullptr);
    // Emptying has to work without a character as well, both when the item is let go and during
    // its fall.
    h->SetEmpty();
    w.seconds(1.5);
    EXPECT_FALSE(h->isHold);
}
