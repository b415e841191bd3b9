// The offer of a released item to the body slots: the front-most owner wins (equal depth keeps the
// engine's order), within an owner the item's own title order decides, only the owner's direct
// slots count, no slot means false (and the item lands by its own rule), an odd title is logged,
// and an item not meant for characters is not offered.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/play/goods/HitSth.h"
#include "support/BodyWorld.h"

using namespace tt;
using bodytest::BodyWorld;
using bodytest::CountingFood;

// The cookie's count and the listener's record are read straight after HitCharaVessel with no
// world step, so the search and the eating must both finish inside that call.
TEST(SlotSearch, TheFrontMostOwnerGetsTheItemAndEqualDepthsKeepTheirOrder) {
    struct Case {
        const char* what;
        float zA, zB;
        const char* want;
    };
    // A smaller z is nearer the front: with A at 1 and B at 0 the cookie goes to B, with A at -1
    // and B at 0 it goes to A. In the tie A wins, being created first.
    for (const Case& k : {Case{"B in front", 1, 0, "B"}, Case{"A in front", -1, 0, "A"},
                          Case{"the same depth: the first in the hierarchy", 0, 0, "A"}}) {
        SCOPED_TRACE(k.what);
        BodyWorld w;
        Character* a = w.character("A", {0, -3, k.zA});
        Character* b = w.character("B", {0.2f, -3, k.zB});
        CountingFood* cookie = w.food("Cookie", {5, -3, 0});
        std::string eater;
        // Each mouth appends its owner's name, so a cookie eaten by both would read "AB" or "BA"
        // and fail; a plain assignment would hide the first eater.
        for (Character* c : {a, b})
            BodyWorld::mouthOf(c->gameObject())
                ->onEatFood.addListener(
                    [&eater, name = c->gameObject()->name()](const eng::Handle<Goods>&) { eater += name; });
        cookie->transform()->setPosition({0.1f, -1.2f, -10});  // over both mouths
        EXPECT_TRUE(HitSth::Instance()->HitCharaVessel(cookie));
        EXPECT_EQ(cookie->eaten, 1);
        EXPECT_EQ(eater, k.want) << "only the front-most mouth eats";
    }
}

TEST(SlotSearch, WithinAnOwnerTheItemsTitleOrderDecidesAndOnlyDirectSlotsCount) {
    struct Case {
        std::vector<_MyTitleEnum> titles;
        const char* want;
    };
    // Both rows hold the same two titles and the ball drops at the same spot, so a search by
    // distance or hierarchy order would fail one row.
    const Case cases[] = {
        {{_MyTitleEnum::characters_hand, _MyTitleEnum::characters_Tou}, "LArm"},
        {{_MyTitleEnum::characters_Tou, _MyTitleEnum::characters_hand}, "Hat"},
    };
    for (const Case& k : cases) {
        BodyWorld w;
        w.character("Mao", {0, -3, 0});
        Toys* toy = w.toy("Ball", {5, -3, 0});
        toy->hitCharaTitles = k.titles;
        toy->this_Coll()->setSize({2, 2, 1});  // covers the hand and the head slot
        toy->transform()->setPosition({0.25f, -1.35f, -10});
        ASSERT_TRUE(HitSth::Instance()->HitCharaVessel(toy));
        // Taking an item parents it to the slot, so the parent's name tells which slot won.
        EXPECT_EQ(toy->transform()->parent()->gameObject()->name(), k.want);
    }

    // A slot two levels down is no slot of the owner.
    BodyWorld w;
    Character* c = w.character("Mao", {0, -3, 0});
    BodyWorld::slotOf(c->gameObject(), "LArm")->transform()->setParent(c->transform()->find("Body"));
    // The hat is still a direct slot within the ball's reach. Left on, it could take the ball, and
    // the result would say nothing about the moved hand.
    BodyWorld::slotOf(c->gameObject(), "Hat")->canHitVessel = false;
    Toys* toy = w.toy("Ball", {5, -3, 0});
    toy->this_Coll()->setSize({2, 2, 1});
    toy->transform()->setPosition({0.25f, -1.35f, -10});
    EXPECT_FALSE(HitSth::Instance()->HitCharaVessel(toy));
}

TEST(SlotSearch, NoSlotUnderTheItemMeansFalseAndNoSlotIsTouched) {
    BodyWorld w;
    Character* c = w.character("Mao", {0, -3, 0});
    Toys* toy = w.toy("Ball", {5, -3, 0});
    toy->transform()->setPosition({6, 0, -10});
    EXPECT_FALSE(HitSth::Instance()->HitCharaVessel(toy));
    // The refused offer must also leave no trace: a slot that counted the ball before the search
    // gave up would show 1 here.
    EXPECT_EQ(BodyWorld::slotOf(c->gameObject(), "LArm")->itemCount, 0);
    EXPECT_EQ(BodyWorld::slotOf(c->gameObject(), "Hat")->itemCount, 0);
}

TEST(SlotSearch, AnOddTitleIsLoggedAndTheSearchGoesOn) {
    BodyWorld w;
    Character* c = w.character("Mao", {0, -3, 0});
    Toys* toy = w.toy("Ball", {5, -3, 0});
    // The chair is not a character slot title and stands first, so the search has to get past it
    // to reach the hand.
    toy->hitCharaTitles = {_MyTitleEnum::chair, _MyTitleEnum::characters_hand};
    toy->transform()->setPosition(BodyWorld::slotOf(c->gameObject(), "LArm")->transform()->position());
    eng::LogCapture log;
    EXPECT_TRUE(HitSth::Instance()->HitCharaVessel(toy));
    EXPECT_TRUE(log.contains("charaVesselTypes 含有除小人容器外其他容器"));
}

TEST(SlotSearch, AnItemNotMeantForCharactersIsNotOffered) {
    BodyWorld w;
    Character* c = w.character("Mao", {0, -3, 0});
    Toys* toy = w.toy("Ball", {5, -3, 0});
    toy->canHitCharacter = false;
    // The ball lies exactly on the hand slot, so a false result comes from the canHitCharacter
    // flag and not from a miss.
    toy->transform()->setPosition(BodyWorld::slotOf(c->gameObject(), "LArm")->transform()->position());
    EXPECT_FALSE(HitSth::Instance()->HitCharaVessel(toy));
}

TEST(SlotSearch, FindAllTypesTakesInterfacesAndComponentsOfActiveEnabledObjectsOnly) {
    BodyWorld w;
    Character* a = w.character("A", {0, -3, 0});
    RenModel* figure = w.figure("Frog", {4, -3, 0});
    Character* off = w.character("Off", {8, -3, 0});
    off->gameObject()->setActive(false);
    const std::vector<ICharaVesselPar*> owners = HitSth::FindAllTypes<ICharaVesselPar>();
    // This has to be an ASSERT, because the lines below index the list and a shorter one would be
    // read out of range.
    ASSERT_EQ(owners.size(), 2u);
    EXPECT_EQ(owners[0], static_cast<ICharaVesselPar*>(a));
    EXPECT_EQ(owners[1], static_cast<ICharaVesselPar*>(figure));
    // Only A is left: the figure is an owner but no Character, and the third character is
    // inactive.
    EXPECT_EQ(HitSth::FindAllTypes<Character>().size(), 1u);
}
