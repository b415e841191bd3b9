// Holders through the touch router: a hanger or mannequin hands its outfit to the finger as floor
// clothes (order 500, the holder lets go), an empty one hands out nothing without panning and the
// press stops counting; a rack's outfit follows the finger and dresses by the "Body" overlap or
// lands as floor clothes, two racks at once, an empty rack forwarding nothing; a dress keeps a
// carried character's legs still.
#include <gtest/gtest.h>

#include "ClothesWorld.h"
#include "engine/render/Camera.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/framework/shell/SceneProperty.h"
#include "game/play/clothes/ClothesSwap.h"

namespace clothestest {
namespace {

// Drives holders with presses, moves and lifts through the touch router and checks who owns the
// finger, what is carried and how many fingers count. Hangers and mannequins pass the finger on to
// floor clothes taken from the pool and are out of the gesture from then on. A rack keeps the
// finger and forwards it to a dragged outfit. Either way the outfit dresses a wearer on release or
// ends on the floor, and the router's count has to come back to zero. Two small helpers read the
// camera's x and the dragged outfits now in use.
float camX() {
    return tt::SceneProperty::Instance()->MainCam()->transform()->position().x;
}

std::vector<tt::DragedClothes*> carried() {
    std::vector<tt::DragedClothes*> out;
    const auto& cache = tt::GameObjectPool::Instance()->Cache();
    // Without an entry under the key there is nothing to list, so the result is empty.
    const auto it = cache.find(tt::DragedClothes::kPoolKey);
    if (it == cache.end()) return out;
    // The cache also holds outfits that are back in the pool, and those are switched off. Keeping
    // the active ones leaves what a finger carries now.
    for (const auto& h : it->second)
        if (eng::GameObject* o = h.get(); o && o->activeSelf())
            out.push_back(o->getComponent<tt::DragedClothes>());
    return out;
}

TEST(Holders, AHangerAndAMannequinHandTheirOutfitToTheFingerAndStandEmpty) {
    ClothesWorld w;
    tt::WardrobeClothes* h = w.hanger("Hanger", {-4, 1, 2}, "pyjama");
    tt::WardrobeClothes_CharacterLike* m = w.mannequin("Mannequin", {0, -3, 0}, "tutu");
    EXPECT_EQ(ClothesWorld::partSprite(m->gameObject(), "CBody"), "tutu_body");
    EXPECT_EQ(m->setclothes->clothesType, tt::clothesType::dress);
    tt::Character* c = w.character("songshu", {4, -3, 0});

    // The press lands half a unit below the hanger's own position and at its depth, on the hanging
    // outfit.
    w.press(0, {-4, 0.5f, 2});
    auto out = w.floorClothes();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->clothesName, "pyjama");
    // The finger changes owner within the press: the clothes now hold 0 and the hanger is back at
    // -1. From here the router's moves reach the clothes, not the hanger.
    EXPECT_EQ(out[0]->FingerID, 0);
    EXPECT_EQ(out[0]->ThisSortingOrder(), 500);
    EXPECT_EQ(h->FingerID, -1);
    // The hanger still refers to the clothes it gave away, though it no longer holds the finger.
    EXPECT_EQ(h->undressClothes.get(), out[0]);
    EXPECT_FALSE(h->clothes_SR->sprite());
    EXPECT_EQ(w.router()->fingerCount, 1) << "one press counts once";
    w.moveTo(0, c->setClothes->forHitPoint->position());
    EXPECT_NEAR(out[0]->transform()->position().x, 4.0f, 0.2f) << "the clothes follow the finger";
    w.lift(0);
    // No time runs after the lift, so the dressing happens within the release itself.
    EXPECT_EQ(c->setClothes->clothesName, "pyjama");
    EXPECT_EQ(w.router()->fingerCount, 0);

    // A different finger is used, so a holder that worked for finger 0 alone would fail here.
    w.press(1, {0, -2, 0});
    // The flag tells that this press found an outfit to hand over; an empty mannequin leaves it
    // false in the next test.
    EXPECT_TRUE(m->haveClothes);
    EXPECT_EQ(ClothesWorld::partSprite(m->gameObject(), "CBody"), "");
    // The pyjama was used on the character and no longer counts, so the single entry is the
    // mannequin's dress.
    ASSERT_EQ(w.floorClothes().size(), 1u);
    EXPECT_EQ(w.floorClothes()[0]->clothesName, "tutu");
    w.moveTo(1, {8, 0, 0});
    w.lift(1);
    w.seconds(1.5);
    EXPECT_NEAR(w.floorClothes()[0]->transform()->position().y, -3.0f, 0.3f) << "on the floor";
    EXPECT_EQ(w.router()->fingerCount, 0);
}

TEST(Holders, AnEmptyHolderHandsOutNothingDoesNotPanAndTheCountGoesBackToZero) {
    ClothesWorld w;
    w.hanger("Hanger", {-4, 1, 2}, "");
    tt::WardrobeClothes_CharacterLike* m = w.mannequin("Mannequin", {0, -3, 0}, "");
    // An outfit the layout cannot draw is never handed out either.
    tt::WardrobeClothes* ghost = w.hanger("Ghost", {-7, 1, 2}, "ghost");
    // The holder keeps the name it was given even though the layout cannot draw it. The press
    // below therefore meets a holder that is named but has nothing to hand out.
    EXPECT_EQ(ghost->setclothes->clothesName, "ghost");
    w.seconds(2);  // the camera settles at the left end
    for (eng::Vector3 at : {eng::Vector3(-4, 0.5f, 2), eng::Vector3(0, -2, 0), eng::Vector3(-7, 0.5f, 2)}) {
        // Read anew in each pass, after the camera has settled, so a difference can come from
        // nothing but the drag.
        const float x0 = camX();
        w.press(0, at);
        EXPECT_TRUE(w.floorClothes().empty());
        // The count is already back to 0 while the finger is still down. The lift must not take it
        // down a second time, which the check after it would show as -1.
        EXPECT_EQ(w.router()->fingerCount, 0);
        w.moveTo(0, at + eng::Vector3(5, 0, 0));
        EXPECT_FLOAT_EQ(camX(), x0) << "the holder's touch does not pan";
        w.lift(0);
        EXPECT_EQ(w.router()->fingerCount, 0);
    }
    EXPECT_FALSE(m->haveClothes);
}

TEST(Holders, ARacksOutfitDressesByTheBodyOverlapOrLandsAsFloorClothes) {
    ClothesWorld w;
    tt::YijiaClothes* r = w.rack("Rack", {-4, -3, 0}, "hero");
    int undressed = 0;
    // Counts the event so that the test can tell one firing from none or two.
    r->onUndressClothes.addListener([&] { ++undressed; });
    EXPECT_EQ(ClothesWorld::partSprite(r->gameObject(), "Cape"), "hero_cape");
    // The wearer stands at z -3 and the rack at z 0, so the release works only if depth does not
    // keep the box and the body apart.
    tt::Character* c = w.character("yang", {4, -3, -3}, "sailor");

    w.press(0, {-4, -2, 0});
    ASSERT_EQ(carried().size(), 1u);
    tt::DragedClothes* d = carried()[0];
    EXPECT_EQ(d->clothesName, "hero");
    EXPECT_EQ(ClothesWorld::partSprite(d->gameObject(), "Cape"), "hero_cape") << "the whole outfit is drawn";
    EXPECT_EQ(ClothesWorld::partSprite(r->gameObject(), "Cape"), "");
    EXPECT_EQ(undressed, 1);
    // Unlike a hanger, the rack stays the touched object, and the outfit moves because the rack
    // passes the finger's moves on.
    EXPECT_EQ(r->FingerID, 0) << "the rack keeps the finger";
    EXPECT_EQ(w.router()->fingerCount, 1);
    w.moveTo(0, {4, -2, 0});
    w.lift(0);
    EXPECT_EQ(c->setClothes->clothesName, "hero") << "its box meets the body at another depth";
    // The dragged outfit is switched off, parked and freed of its finger in the same release, so
    // the pool can hand it out again.
    EXPECT_FALSE(d->gameObject()->activeSelf());
    EXPECT_EQ(d->transform()->position(), tt::ClothesSwap::kParkedAt);
    EXPECT_EQ(d->FingerID, -1);
    EXPECT_EQ(w.router()->fingerCount, 0);
    w.seconds(1.5);
    ASSERT_EQ(w.floorClothes().size(), 1u);
    EXPECT_EQ(w.floorClothes()[0]->clothesName, "sailor") << "the old outfit drops beside the wearer";

    // Back on the rack, then off into empty room past an outfit slot without a "Body" collider:
    // floor clothes that land as goods.
    w.floorClothes()[0]->transform()->setPosition({20, 20, 0});
    eng::GameObject* stand = w.world().create("Stand", w.floor());
    stand->transform()->setPosition({0, 1, 0});
    stand->addComponent<tt::SetClothes>();
    // This child has the name "Body" but no collider. The name alone must not turn the stand into
    // a wearer.
    w.world().create("Body", stand);
    // The rack is filled again through the same dressing call, without a touch.
    tt::ClothesSwap::Dress(*r->gameObject()->getComponent<tt::SetClothes>(), "pyjama");
    w.press(1, {-4, -2, 0});
    w.moveTo(1, {0, 2, 0});
    w.lift(1);
    w.seconds(1.5);
    // The sailor outfit is still in the list, so the pyjama is found by name. Without the flag an
    // absent pyjama would pass the loop unchecked.
    bool found = false;
    for (tt::UndressedClothes* f : w.floorClothes())
        if (f->clothesName == "pyjama") {
            found = true;
            EXPECT_NEAR(f->transform()->position().y, -3.0f, 0.3f) << "on the floor";
        }
    EXPECT_TRUE(found);
    EXPECT_EQ(stand->getComponent<tt::SetClothes>()->clothesName, "");
    EXPECT_EQ(w.router()->fingerCount, 0);
}

TEST(Holders, ARacksOutfitOnASeatedWearerDropsTheOldOnePastItsFullSeat) {
    ClothesWorld w;
    w.rack("Rack", {-4, -3, 0}, "hero");
    tt::Vessel* seat = w.seat("Chair", {3, -1, 0});
    tt::Character* c = w.character("yang", {3, -1, 0}, "sailor");
    c->transform()->setParent(seat->transform());
    // Parent and count are set by hand together, which makes the seat full before the old outfit
    // is dropped.
    seat->itemCount = 1;
    w.press(0, {-4, -2, 0});
    // The finger goes to one unit above the seated wearer's position, where the outfit's box meets
    // the body.
    w.moveTo(0, {3, 0, 0});
    w.lift(0);
    w.seconds(1.5);
    EXPECT_EQ(c->setClothes->clothesName, "hero");
    EXPECT_EQ(c->transform()->parent(), seat->transform()) << "the wearer keeps its seat";
    ASSERT_EQ(w.floorClothes().size(), 1u);
    EXPECT_NE(w.floorClothes()[0]->transform()->parent(), seat->transform());
}

TEST(Holders, TwoRacksAtOnceAndAnEmptyRackForwardsNothing) {
    ClothesWorld w;
    tt::YijiaClothes* rackA = w.rack("RackA", {-6, -3, 0}, "hero");
    w.rack("RackB", {-2, -3, 0}, "sailor");
    tt::YijiaClothes* rackC = w.rack("RackC", {-9, -3, 0}, "");
    tt::Character* a = w.character("yang", {3, -3, 0});
    tt::Character* b = w.character("songshu", {7, -3, 0});
    w.press(0, {-6, -2, 0});
    w.press(1, {-2, -2, 0});
    ASSERT_EQ(carried().size(), 2u);
    EXPECT_EQ(w.router()->fingerCount, 2);
    // The fingers cross: finger 0 carries the hero outfit to the wearer at x 7 and finger 1 the
    // sailor to the one at x 3. Mixed-up fingers would dress the wrong wearer.
    w.moveTo(0, {7, -2, 0});
    w.moveTo(1, {3, -2, 0});
    w.lift(1);
    EXPECT_EQ(a->setClothes->clothesName, "sailor");
    // The first lift leaves the other outfit in the air: its wearer is still bare until finger 0
    // lets go.
    EXPECT_EQ(b->setClothes->clothesName, "");
    w.lift(0);
    EXPECT_EQ(b->setClothes->clothesName, "hero");
    EXPECT_TRUE(carried().empty());
    EXPECT_EQ(w.router()->fingerCount, 0);

    // Rack A's last outfit goes back to the pool and out again on rack B's next touch; a touch on
    // the empty rack A ends without letting go of it, and one on a rack that never handed anything
    // out ends quietly.
    tt::ClothesSwap::Dress(*w.world().find("Floor1/RackB")->getComponent<tt::SetClothes>(), "pyjama");
    w.press(1, {-2, -2, 0});
    ASSERT_EQ(carried().size(), 1u);
    // Rack A still refers to the outfit that rack B now has in use. Forwarding A's next touch to
    // it would take it away from finger 1, which the presses below try out.
    EXPECT_EQ(carried()[0], rackA->dragClothes_Obj.get()) << "the pool handed out the same outfit";
    w.press(2, {-6, -2, 0});
    w.lift(2);
    w.press(3, {-9, -2, 0});
    w.lift(3);
    EXPECT_FALSE(rackC->dragClothes_Obj);
    ASSERT_EQ(carried().size(), 1u) << "still carried by finger 1";
    // Fingers 2 and 3 came and went on empty racks, so finger 1 is the one left in the count.
    EXPECT_EQ(w.router()->fingerCount, 1);
    w.moveTo(1, {3, -2, 0});
    w.lift(1);
    // The outfit still follows finger 1 and dresses on its lift, so the touches on the empty racks
    // did not disturb it.
    EXPECT_EQ(a->setClothes->clothesName, "pyjama");
    EXPECT_EQ(w.router()->fingerCount, 0);
}

TEST(Holders, ADressKeepsACarriedCharactersLegsStill) {
    // The sailor is the control: the same drag must move its legs, or the still legs under the
    // dress would prove nothing.
    for (const char* outfit : {"tutu", "sailor"}) {
        SCOPED_TRACE(outfit);
        ClothesWorld w;
        tt::Character* c = w.character("yang", {0, -3, 0});
        ASSERT_TRUE(c->setClothes->ChangeClothes(outfit));
        w.seconds(1.5);
        w.press(0, {0, -2, 0});
        // Five moves take the finger from (0, -2) to (3, -0.5) in even slanted steps, 0.6 across
        // and 0.3 up each time.
        for (int i = 1; i <= 5; ++i) w.moveTo(0, {0.6f * i, -2.0f + 0.3f * i, 0});
        // Read before the lift, while the character is still being carried.
        const float leg = c->transform()->find("LLeg")->localEulerAngles().z;
        if (std::string(outfit) == "tutu")
            EXPECT_FLOAT_EQ(leg, 0.0f);
        else
            EXPECT_NE(leg, 0.0f);
        w.lift(0);
    }
}

}  // namespace
}  // namespace clothestest
