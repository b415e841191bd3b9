// Drinking from a carried cup: on the first drag frame over a usable mouth that takes water the cup
// empties, once, whatever the face; an empty cup, a mouth that refuses water and a switched-off
// mouth drink nothing; a respawned cup stays empty. Let go, the cup is offered to the body slots
// before its own drop rule.
#include <gtest/gtest.h>

#include <algorithm>

#include "FoodWorld.h"
#include "game/play/goods/HitSth.h"

using namespace tt;
using foodtest::FoodWorld;

namespace {

// False for a drink the cup has no child for as well as for one that is hidden. Only the child's
// own switch is read, so a shown drink still counts if the cup itself is switched off.
bool shows(const Cup* cup, const std::string& drink) {
    const eng::Transform* child = cup->transform()->find(std::string(Cup::kDrinkPrefix) + drink);
    return child && child->gameObject()->activeSelf();
}

int count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// Picks the cup up and runs drag frames with it at `at`.
void dragOver(FoodWorld& w, Cup* cup, eng::Vector3 at, int frames) {
    // The pick-up comes first and gets a frame of its own. After that the position is set again
    // before each drag call, so every OnTouchDrag sees the cup at `at` whatever the step before it
    // did to the cup.
    cup->MyOnTouchDown.invoke();
    w.step();
    for (int i = 0; i < frames; ++i) {
        cup->transform()->setPosition(at);
        cup->OnTouchDrag();
        w.step();
    }
}

}  // namespace

TEST(CupDrinking, OnceOnTheFirstFrameOverAMouthWhateverTheFace) {
    struct Case {
        const char* what;
        CharacterFace face;
    };
    // The world, the character and the `drunk` counter are all made inside the loop, so no face
    // inherits an emptied cup or a count from the one before.
    for (const Case& k : {Case{"awake", CharacterFace::moren}, Case{"made up", CharacterFace::huazhuang},
                          Case{"asleep", CharacterFace::shuijiao}}) {
        SCOPED_TRACE(k.what);
        FoodWorld w;
        Character* mao = w.character("Mao", {0, -3, 0});
        mao->ChangeFace(k.face);
        int drunk = 0;
        FoodWorld::mouthOf(mao->gameObject())->onEatFood.addListener([&drunk](const eng::Handle<Goods>&) {
            ++drunk;
        });
        Cup* cup = w.cup("Cup", {6, -3, 0}, {"water"}, "water");
        const eng::Vector3 mouth = FoodWorld::mouthOf(mao->gameObject())->transform()->position();
        cup->MyOnTouchDown.invoke();
        w.step();
        // The cup is 10 away from the mouth in z, so it only counts as over the mouth if depth is
        // ignored.
        cup->transform()->setPosition(mouth + eng::Vector3(0, 0, -10));
        // No step runs between this call and the checks below, so the drinking has to happen
        // inside OnTouchDrag itself and not in a later update.
        cup->OnTouchDrag();
        EXPECT_EQ(drunk, 1) << "drunk on the first frame over the mouth";
        EXPECT_TRUE(cup->isEmpty);
        EXPECT_FALSE(shows(cup, "water"));
        EXPECT_EQ(count(FoodWorld::playing(), "drink"), 1);
        for (int i = 0; i < 5; ++i) {
            cup->OnTouchDrag();
            w.step();
        }
        EXPECT_EQ(drunk, 1) << "an empty cup is not drunk again";
        // Only the sleeper's face is checked afterwards; the test leaves open what the other two
        // faces turn into.
        if (k.face == CharacterFace::shuijiao) {
            EXPECT_EQ(mao->GetNowFace(), CharacterFace::shuijiao) << "a sleeper drinks but stays asleep";
        }
    }
}

TEST(CupDrinking, NotWhenEmptyRefusedSwitchedOffOrNotOverTheMouth) {
    FoodWorld w;
    Character* pig = w.character("Pig", {0, -3, 0}, {FoodEnum::water});
    Character* off = w.character("Off", {4, -3, 0});
    FoodWorld::mouthOf(off->gameObject())->SetVesselCanUse(false);
    Character* mao = w.character("Mao", {8, -3, 0});
    int drunk = 0;
    // One counter serves all three mouths, so a single zero at the end clears every one of them.
    for (Character* c : {pig, off, mao})
        FoodWorld::mouthOf(c->gameObject())->onEatFood.addListener([&drunk](const eng::Handle<Goods>&) {
            ++drunk;
        });

    Cup* full = w.cup("Full", {12, -3, 0}, {"water"}, "water");
    for (Character* c : {pig, off}) {
        dragOver(w, full,
                 FoodWorld::mouthOf(c->gameObject())->transform()->position() + eng::Vector3(0, 0, -10), 3);
        // Letting go over the mouth is part of the check too: `drunk` is read only after both
        // rounds, so a drink on release would show. The second that follows lets the release play
        // out before the next pick-up.
        full->MyOnTouchUp.invoke();
        w.seconds(1.0);
    }
    // This mouth is usable and takes water, so the cup's place, 2 units too high, is the only
    // thing that stops the drink.
    dragOver(w, full,
             FoodWorld::mouthOf(mao->gameObject())->transform()->position() + eng::Vector3(0, 2, -10), 3);
    EXPECT_EQ(drunk, 0);
    EXPECT_FALSE(full->isEmpty);

    // Now the place and the mouth are right and only the missing drink is left as the reason.
    Cup* empty = w.cup("Empty", {14, -3, 0}, {"water"}, "");
    dragOver(w, empty,
             FoodWorld::mouthOf(mao->gameObject())->transform()->position() + eng::Vector3(0, 0, -10), 3);
    EXPECT_EQ(drunk, 0);
}

TEST(CupDrinking, ARespawnedCupIsNotRefilled) {
    FoodWorld w;
    Character* mao = w.character("Mao", {0, -3, 0});
    Cup* cup = w.cup("Cup", {6, -3, 0}, {"water"}, "water");
    dragOver(w, cup, FoodWorld::mouthOf(mao->gameObject())->transform()->position() + eng::Vector3(0, 0, -10),
             1);
    // Stops here if nothing was drunk, since the checks after the respawn mean something only for
    // a cup that was emptied.
    ASSERT_TRUE(cup->isEmpty);
    cup->MyOnTouchUp.invoke();
    w.seconds(1.0);
    cup->RebuildAndInVessel();
    w.seconds(2.0);
    EXPECT_TRUE(cup->isEmpty);
    EXPECT_FALSE(shows(cup, "water"));
}

TEST(CupRelease, AMouthOrSlotIsOfferedTheCupBeforeItsOwnDropRule) {
    FoodWorld w;
    Character* mao = w.character("Mao", {0, -3, 0});
    // The cup is empty, so no drink can get mixed up with the release being tested.
    Cup* cup = w.cup("Cup", {6, -3, 0}, {"water"}, "");
    const eng::Vector3 hand = FoodWorld::slotOf(mao->gameObject(), "LArm")->transform()->position();
    w.carry(cup, hand + eng::Vector3(0, 0, -10));
    EXPECT_EQ(cup->transform()->parent()->gameObject()->name(), "LArm") << "the (stand-in) hand took it";
}
