// Floor clothes released near wearers: the reach of the body hit point, the front one of two,
// the old outfit dropped toward the middle (none from an undressed wearer), a full seat skipped,
// the smile and the sound, a swap on a full hanger, the name rule, and what the pool hands out.
#include <gtest/gtest.h>

#include <cmath>

#include "ClothesWorld.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/play/clothes/ClothesSwap.h"

namespace clothestest {
namespace {

// Lets floor clothes go near wearers and checks who ends up dressed and what is left lying. The
// drop helper goes through a whole touch: it takes clothes from the pool, presses, waits for the
// lift, moves them so that their collider's centre is at a chosen point, and releases. Tests aim
// at a wearer's hit point, then run the world on so that whatever falls can land. Used clothes
// return to the pool, so the list of lying names holds just what was dropped or missed.
int playingCount(const std::string& name) {
    int n = 0;
    for (const auto& h : tt::AudioManager::Instance()->SourceItems)
        if (const tt::AudioSourceItem* item = h.get(); item && !item->IsFree() && item->audioname == name)
            ++n;
    return n;
}

// Picks floor clothes of `outfit` up, brings the centre of their collider to `centre` and lets go.
tt::UndressedClothes* drop(ClothesWorld& w, const std::string& outfit, eng::Vector3 centre) {
    tt::UndressedClothes* c = tt::ClothesSwap::TakeFloorClothes(outfit, {0, 2, 0});
    // The ASSERT macros return without a value and cannot be used in a function that returns one,
    // so a null is reported here and handed back by hand.
    EXPECT_TRUE(c);
    if (!c) return nullptr;
    w.step();
    c->MyOnTouchDown.invoke();
    w.seconds(0.3);  // lifted and upright
    // The offset is measured after the lift, because the pose changes the collider's bounds. With
    // an offset of (0, -0.5, 0) and a target of (2, 0, 0), the object itself goes to (2, 0.5, 0).
    const eng::Vector3 off = c->clothesColl->bounds().center - c->transform()->position();
    c->transform()->setPosition(centre - off);
    // No step runs between the move and the release, so the clothes are let go exactly at the
    // chosen centre.
    c->MyOnTouchUp.invoke();
    return c;
}

// Reads where the point is now, so it has to be asked again after a wearer has moved.
eng::Vector3 hitPoint(tt::SetClothes* s) {
    return s->forHitPoint->position();
}

// Comparing the result with a list of one name checks the count and the outfit together.
std::vector<std::string> lying(ClothesWorld& w) {
    std::vector<std::string> out;
    for (tt::UndressedClothes* c : w.floorClothes()) out.push_back(c->clothesName);
    return out;
}

TEST(FloorClothes, TheyDressWithinReachOfTheBodyHitPointAndLandAsGoodsBeyond) {
    struct Case {
        float distance;
        float angle;
        bool dresses;
    };
    // The distances 0.69 and 0.71 sit just inside and just outside the reach. The slanted angles
    // show that true distance counts: 0.71 at 135 degrees is about (-0.50, 0.50), which a test of
    // x and y on their own would accept.
    for (const Case& k : {Case{0.69f, 0, true}, Case{0.71f, 0, false}, Case{0.69f, 45, true},
                          Case{0.71f, 135, false}, Case{0.69f, 270, true}}) {
        SCOPED_TRACE(std::to_string(k.distance) + " at " + std::to_string(k.angle));
        // Each case gets a fresh world, so clothes lying or worn from the last one cannot sway the
        // next.
        ClothesWorld w;
        tt::Character* c = w.character("songshu", {3, -3, 0});
        const float a = k.angle * 3.14159265f / 180.0f;
        const eng::Vector3 at = hitPoint(c->setClothes.get()) +
                                eng::Vector3(k.distance * std::cos(a), k.distance * std::sin(a), 0);
        tt::UndressedClothes* f = drop(w, "pyjama", at);
        w.seconds(1.5);
        EXPECT_EQ(c->setClothes->clothesName, k.dresses ? "pyjama" : "");
        EXPECT_EQ(f->gameObject()->activeSelf(), !k.dresses) << "used clothes go back to the pool";
        if (k.dresses) {
            // Clothes that were used are moved to the parking place as well as switched off, so
            // they do not stay beside the wearer.
            EXPECT_EQ(f->transform()->position(), tt::ClothesSwap::kParkedAt);
        } else {
            EXPECT_NEAR(f->transform()->position().y, -3.0f, 0.3f) << "it lies on the floor";
        }
    }
}

TEST(FloorClothes, TheFrontWearerOfTwoIsDressedAndItsOldOutfitDropsTowardTheMiddle) {
    ClothesWorld w;
    // Both wearers share x and y, so depth decides: z -2 is in front of z -1.
    tt::Character* front = w.character("yang", {3, -3, -2}, "sailor");
    tt::Character* back = w.character("songshu", {3, -3, -1});
    // The front one comes last in the hierarchy, so hierarchy order alone would not pick it.
    front->transform()->setSiblingIndex(w.floor()->transform()->childCount() - 1);
    drop(w, "pyjama", hitPoint(front->setClothes.get()));
    w.seconds(1.5);
    EXPECT_EQ(front->setClothes->clothesName, "pyjama");
    EXPECT_EQ(back->setClothes->clothesName, "");
    // The pyjama that dressed the wearer no longer counts as lying. The assertion also guards the
    // index on the next line.
    ASSERT_EQ(lying(w), std::vector<std::string>{"sailor"});
    const tt::UndressedClothes* old = w.floorClothes()[0];
    // The drop goes one unit toward the middle: a wearer at 3 leaves its outfit at 2, and the one
    // at -4 below leaves it at -3.
    EXPECT_NEAR(old->transform()->position().x, 2.0f, 0.01f) << "1 toward x = 0";
    EXPECT_NEAR(old->transform()->position().y, -3.0f, 0.3f) << "on the floor";
    EXPECT_EQ(old->gameObject()->getComponent<eng::SpriteRenderer>()->sprite()->name(), "sailor_hold");

    // Undressed wearers drop nothing; a wearer left of the middle drops to its right.
    tt::Character* left = w.character("tuzi", {-4, -3, -3});
    drop(w, "hero", hitPoint(left->setClothes.get()));
    w.seconds(1.5);
    EXPECT_EQ(left->setClothes->clothesName, "hero");
    // The sailor outfit from before is still the only one lying, since this wearer had nothing on
    // to drop.
    EXPECT_EQ(lying(w).size(), 1u);
    drop(w, "tutu", hitPoint(left->setClothes.get()));
    w.seconds(1.5);
    ASSERT_EQ(lying(w).size(), 2u);
    // Two outfits lie here and their order in the list is not relied on, so the hero is searched
    // for by name.
    for (tt::UndressedClothes* c : w.floorClothes()) {
        if (c->clothesName == "hero") {
            EXPECT_NEAR(c->transform()->position().x, -3.0f, 0.01f);
        }
    }
}

TEST(FloorClothes, TheOldOutfitOfASeatedWearerSkipsItsFullSeat) {
    ClothesWorld w;
    tt::Vessel* seat = w.seat("Chair", {3, -1, 0});
    tt::Character* c = w.character("yang", {3, -1, 0}, "sailor");
    // The wearer is seated by hand, so its parent and the seat's count are set together. Without
    // the count the seat would look free and could take the dropped outfit.
    c->transform()->setParent(seat->transform());
    seat->itemCount = 1;
    drop(w, "pyjama", hitPoint(c->setClothes.get()));
    w.seconds(1.5);
    EXPECT_EQ(c->setClothes->clothesName, "pyjama");
    EXPECT_EQ(c->transform()->parent(), seat->transform()) << "the wearer keeps its seat";
    // The count stays at 1: the old outfit did not take a place and the wearer did not lose its
    // own.
    EXPECT_EQ(seat->itemCount, 1);
    ASSERT_EQ(lying(w), std::vector<std::string>{"sailor"});
    EXPECT_NE(w.floorClothes()[0]->transform()->parent(), seat->transform());
    EXPECT_NEAR(w.floorClothes()[0]->transform()->position().y, -3.0f, 0.3f) << "it falls to the floor";
}

TEST(FloorClothes, ADressedCharacterHearsItTwiceAndSmilesUnlessAsleepOrMadeUp) {
    struct Case {
        tt::CharacterFace before;
        tt::CharacterFace during;
    };
    // The table holds the face before the drop and the face half a second after it. Two faces must
    // stay as they are; the default one changes.
    for (const Case& k : {Case{tt::CharacterFace::moren, tt::CharacterFace::xiao},
                          Case{tt::CharacterFace::shuijiao, tt::CharacterFace::shuijiao},
                          Case{tt::CharacterFace::huazhuang, tt::CharacterFace::huazhuang}}) {
        SCOPED_TRACE(static_cast<int>(k.before));
        ClothesWorld w;
        tt::Character* c = w.character("yang", {3, -3, 0});
        c->ChangeFace(k.before);
        // Raised by hand beforehand, so that finding it down later proves the dressing cleared it.
        c->clothesHitBody = true;
        drop(w, "pyjama", hitPoint(c->setClothes.get()));
        // Counted right after the release, while the sounds still play. A change through the
        // character's slot alone plays one, so the second comes with the drop.
        EXPECT_EQ(playingCount("ChangeClothes"), 2);
        EXPECT_FALSE(c->clothesHitBody);
        w.seconds(0.5);
        EXPECT_EQ(c->GetNowFace(), k.during);
        w.seconds(0.7);
        // About 1.2 seconds after the release the smile is over. The return is checked for the one
        // face that changed.
        if (k.before == tt::CharacterFace::moren) {
            EXPECT_EQ(c->GetNowFace(), tt::CharacterFace::moren);
        }
    }
}

TEST(FloorClothes, AFullHangerSwapsAndAWearerNamedLikeTheOutfitIsPassedOver) {
    ClothesWorld w;
    tt::WardrobeClothes* h = w.hanger("Hanger", {-3, 1, 0}, "pyjama");
    ASSERT_TRUE(h->clothes_SR && h->clothes_SR->sprite());
    // A hanger shows the outfit's "_jia" look, while clothes on the floor use "_hold".
    EXPECT_EQ(h->clothes_SR->sprite()->name(), "pyjama_jia");
    drop(w, "sailor", hitPoint(h->setclothes.get()));
    w.seconds(1.5);
    EXPECT_EQ(h->setclothes->clothesName, "sailor");
    ASSERT_TRUE(h->clothes_SR->sprite());
    EXPECT_EQ(h->clothes_SR->sprite()->name(), "sailor_jia");
    // A full hanger does not refuse: its old outfit lands on the floor, as a wearer's does.
    EXPECT_EQ(lying(w), std::vector<std::string>{"pyjama"});

    // The wearer test compares object and outfit names.
    tt::Character* named = w.character("hero", {4, -3, 0});
    drop(w, "hero", hitPoint(named->setClothes.get()));
    w.seconds(1.5);
    EXPECT_EQ(named->setClothes->clothesName, "");
}

TEST(FloorClothes, NoWearerWithoutAHitPointAndAnUndrawableOutfitLandsAsGoods) {
    // With its record gone, "tutu" cannot be drawn, though floor clothes of that name can still be
    // taken and dropped.
    ClothesWorld w([](nlohmann::json& l) { l["AllClothesData"].erase("tutu"); });
    tt::SetClothes* stand = w.world().create("Stand", w.floor())->addComponent<tt::SetClothes>();
    stand->transform()->setPosition({2, 0, 0});
    tt::Character* c = w.character("yang", {-2, -3, 0}, "sailor");
    // The clothes are let go exactly where the stand is, so distance cannot be why it stays bare.
    // It has a slot but no hit point.
    drop(w, "pyjama", {2, 0, 0});
    w.seconds(1.5);
    EXPECT_EQ(stand->clothesName, "");
    drop(w, "tutu", hitPoint(c->setClothes.get()));
    w.seconds(1.5);
    EXPECT_EQ(c->setClothes->clothesName, "sailor") << "an outfit that cannot be drawn dresses nobody";
    EXPECT_EQ(lying(w).size(), 2u);

    // Nor is one dropped: a wearer in an outfit the layout cannot draw changes, dropping nothing.
    c->setClothes->clothesName = "tutu";
    drop(w, "hero", hitPoint(c->setClothes.get()));
    w.seconds(1.5);
    EXPECT_EQ(c->setClothes->clothesName, "hero");
    // Still the pyjama and the tutu from before: the hero went back to the pool and the undrawable
    // old outfit did not appear.
    EXPECT_EQ(lying(w).size(), 2u);
}

TEST(FloorClothes, ThePoolHandsThemOutWithoutTheContainersOfTheirLastUse) {
    ClothesWorld w;
    tt::Vessel* seat = w.seat("Shelf", {0, 0, 0});
    // Released just above the shelf, so that the clothes settle on it and gain a real parent.
    tt::UndressedClothes* f = drop(w, "pyjama", {0, 0.5f, 0});
    w.seconds(1.0);
    ASSERT_EQ(f->transform()->parent(), seat->transform());
    f->MyOnTouchDown.invoke();
    // Both container fields are filled by hand after the pick-up, so there is surely something to
    // clear when the clothes are handed out again.
    f->wasInVessels.push_back(seat->this_Coll());
    f->parentVessel = seat;
    tt::GameObjectPool::Instance()->MyDestory(f->gameObject());
    w.step();
    tt::UndressedClothes* again = tt::ClothesSwap::TakeFloorClothes("hero", {5, 0, 0});
    // If the pool gave out another object, the empty fields below would prove nothing, so the test
    // stops here.
    ASSERT_EQ(again, f) << "the same pooled object";
    EXPECT_TRUE(again->wasInVessels.empty());
    EXPECT_FALSE(again->parentVessel);
    EXPECT_EQ(again->clothesName, "hero");
}

}  // namespace
}  // namespace clothestest
