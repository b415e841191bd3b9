// The mouth: when it eats (a table of refusals), the eating timeline (collider off, 0.2 s to the
// mouth, the eating call, 0.2 s shrink, home again or gone), the reaction (a seeded eating sound,
// the eating face 2 s and the smile 1.5 s, none of the faces while asleep, cut by a later change,
// ended at once when the character is deactivated mid-meal), and the mouth a carried cup finds.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/framework/shell/DontDestory.h"
#include "game/play/characters/CantEatTitle.h"
#include "game/play/characters/FoodTitle.h"
#include "game/play/goods/HitSth.h"
#include "support/BodyWorld.h"

using namespace tt;
using bodytest::BodyWorld;
using bodytest::CountingFood;

namespace {

constexpr float kEps = 1e-3f;

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A kind with no entry in the registry counts as not listed. Colliders are compared by identity,
// so another item of the same kind does not match.
bool listed(const eng::Collider* coll, FoodEnum kind) {
    const auto& registry = DontDestory::Instance()->AllFoodTitleColl;
    auto it = registry.find(kind);
    if (it == registry.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [coll](const auto& h) { return h.get() == coll; });
}

}  // namespace

TEST(Mouth, EatsOnlyFoodThatCoversItWhileAwakeNotMadeUpAndNotRefused) {
    // Each case builds its scene in a new world, hands the mouth back through the reference and
    // returns the item to try. A null logged means that the log is not checked for that case.
    struct Case {
        const char* what;
        std::function<Goods*(BodyWorld&, CharaMouthVessel*&)> set;
        bool eats;
        const char* logged;
    };
    // The food is made far away, because food() steps a frame, and only then moved. At 0.1 beside
    // the mouth its box of half width 0.3 covers from -0.2 to 0.4, so the mouth is inside; the -10
    // in z shows that depth does not count.
    const auto atMouth = [](BodyWorld& w, CharaMouthVessel* mouth, FoodEnum kind = FoodEnum::other) {
        CountingFood* f = w.food("Cookie", {8, -3, 0}, kind);
        f->transform()->setPosition(mouth->transform()->position() + eng::Vector3(0.1f, 0, -10));
        return f;
    };
    const auto chara = [](BodyWorld& w, std::vector<FoodEnum> cantEat = {}) {
        return BodyWorld::mouthOf(w.character("Mao", {0, -3, 0}, std::move(cantEat))->gameObject());
    };
    const Case cases[] = {
        {"usable",
         [&](BodyWorld& w, CharaMouthVessel*& m) {
             m = chara(w);
             return atMouth(w, m);
         },
         true, nullptr},
        {"its object inactive",
         [&](BodyWorld& w, CharaMouthVessel*& m) {
             m = chara(w);
             m->gameObject()->setActive(false);
             return atMouth(w, m);
         },
         false, nullptr},
        {"switched off",
         [&](BodyWorld& w, CharaMouthVessel*& m) {
             m = chara(w);
             m->SetVesselCanUse(false);
             return atMouth(w, m);
         },
         false, nullptr},
        {"the food beside it",
         [&](BodyWorld& w, CharaMouthVessel*& m) {
             m = chara(w);
             Goods* f = atMouth(w, m);
             // Now 0.6 beside the mouth, the box covers only 0.3 to 0.9, so it misses by 0.3.
             f->transform()->setPosition(f->transform()->position() + eng::Vector3(0.5f, 0, 0));
             return f;
         },
         false, nullptr},
        {"asleep",
         [&](BodyWorld& w, CharaMouthVessel*& m) {
             m = chara(w);
             // The food still covers the mouth here, so only the face can be the ground for the
             // refusal.
             m->Chara()->ChangeFace(CharacterFace::shuijiao);
             return atMouth(w, m);
         },
         false, nullptr},
        {"made up",
         [&](BodyWorld& w, CharaMouthVessel*& m) {
             m = chara(w);
             m->Chara()->ChangeFace(CharacterFace::huazhuang);
             return atMouth(w, m);
         },
         false, nullptr},
        {"a kind it refuses",
         [&](BodyWorld& w, CharaMouthVessel*& m) {
             // The cookie's kind stands second in the list, so a check of the first entry alone
             // would let it through.
             m = chara(w, {FoodEnum::hamburger_Bread, FoodEnum::other});
             return atMouth(w, m);
         },
         false, nullptr},
        {"food without a FoodTitle",
         [&](BodyWorld& w, CharaMouthVessel*& m) {
             m = chara(w);
             Goods* f = atMouth(w, m);
             // food() gives each item a title, so it is taken away again once the item is
             // complete.
             eng::Engine::current().destroyImmediate(f->gameObject()->getComponent<FoodTitle>());
             return f;
         },
         false, "has no FoodTitle"},
        {"a mouth without CantEatTitle",
         [&](BodyWorld& w, CharaMouthVessel*& m) {
             m = chara(w);
             eng::Engine::current().destroyImmediate(m->gameObject()->getComponent<CantEatTitle>());
             // The vessel keeps its own reference to the title, so that is cleared along with the
             // component.
             m->cantEatTitle = nullptr;
             return atMouth(w, m);
         },
         false, "no CantEatTitle"},
        {"an item that is no food",
         [&](BodyWorld& w, CharaMouthVessel*& m) {
             m = chara(w);
             Toys* t = w.toy("Ball", {8, -3, 0});
             // The ball is centred on the mouth, so the refusal can't come from its position.
             t->transform()->setPosition(m->transform()->position() + eng::Vector3(0, 0, -10));
             return t;
         },
         false, "is no food"},
        {"a figure's mouth, whose owner has no face",
         [&](BodyWorld& w, CharaMouthVessel*& m) {
             m = BodyWorld::mouthOf(w.figure("Frog", {0, -3, 0})->gameObject());
             return atMouth(w, m);
         },
         true, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Made before the world, so that messages logged while the scene is built are captured
        // too.
        eng::LogCapture log;
        BodyWorld w;
        CharaMouthVessel* mouth = nullptr;
        Goods* item = k.set(w, mouth);
        EXPECT_EQ(mouth->CanInVessel(item), k.eats);
        if (k.logged) {
            EXPECT_TRUE(log.contains(k.logged));
        }
    }
}

TEST(Mouth, EatingTakesTheFoodInAndItComesBackHomeOrIsGone) {
    for (bool comesBack : {true, false}) {
        SCOPED_TRACE(comesBack ? "comes back" : "gone");
        BodyWorld w;
        Character* mao = w.character("Mao", {0, -3, 0});
        CharaMouthVessel* mouth = BodyWorld::mouthOf(mao->gameObject());
        CountingFood* cookie = w.food("Cookie", {5, -3, 0}, FoodEnum::other);
        cookie->canRebuild_Trash_Eat = comesBack;
        int fed = 0;
        mouth->onEatFood.addListener([&fed](const eng::Handle<Goods>&) { ++fed; });
        const eng::Vector3 mouthAt = mouth->transform()->position();
        // An offset of 0.2 and 0.1 is within the box's half size of 0.3, so the released cookie
        // still covers the mouth.
        w.carry(cookie, mouthAt + eng::Vector3(0.2f, 0.1f, 0));
        // No frame has run since the release: the collider is off, the listener has been called
        // and the cookie counts as eaten, all within the touch-up event.
        EXPECT_FALSE(cookie->this_Coll()->enabled());
        EXPECT_EQ(fed, 1);
        EXPECT_EQ(cookie->eaten, 1);
        // Halfway through the shrink of 0.2 s, so the scale must lie strictly between gone and
        // full.
        w.seconds(0.1);
        EXPECT_GT(cookie->transform()->localScale().x, 0.05f);
        EXPECT_LT(cookie->transform()->localScale().x, 1.0f);
        // Brings the clock to 0.22 s, just past the end of the shrink, where the two outcomes
        // part.
        w.seconds(0.12);
        if (comesBack) {
            // The clock ends at 0.22 + 1.85 = 2.07 s, a little past the 0.2 s shrink and the 1.8 s
            // respawn together.
            w.seconds(1.85);  // the respawn: 1 s hidden, 0.5 s growing, 0.3 s bounce
            EXPECT_NEAR(cookie->transform()->position().x, 5, kEps);
            EXPECT_NEAR(cookie->transform()->localScale().x, 1, kEps);
            EXPECT_TRUE(cookie->this_Coll()->enabled());
            EXPECT_TRUE(listed(cookie->this_Coll(), FoodEnum::other));
        } else {
            // Released as a binned item is: out of the room and out of the food registry.
            EXPECT_FALSE(cookie->gameObject()->activeSelf());
            EXPECT_FALSE(listed(cookie->this_Coll(), FoodEnum::other));
        }
    }
}

TEST(Mouth, TheEatingSoundIsOneOfTwoChosenByTheSeededRandom) {
    std::set<std::string> heard;
    for (unsigned long long seed = 1; seed <= 8; ++seed) {
        std::string first;
        for (int run = 0; run < 2; ++run) {
            // Seeded before the world is made, so random draws during the set-up are the same in
            // both runs and can't shift the one for the sound.
            eng::Random::seed(seed);
            BodyWorld w;
            CharaMouthVessel* mouth = BodyWorld::mouthOf(w.character("Mao", {0, -3, 0})->gameObject());
            // Raises the event directly with an empty handle, so the reaction is tested without
            // food or an eating timeline.
            mouth->onEatFood.invoke(eng::Handle<Goods>());
            const auto sounds = BodyWorld::playing();
            const std::string got = contains(sounds, "eatFood1")   ? "eatFood1"
                                    : contains(sounds, "eatFood2") ? "eatFood2"
                                                                   : "";
            ASSERT_FALSE(got.empty());
            if (run == 0) first = got;
            EXPECT_EQ(got, first) << "the same seed gives the same sound";
            heard.insert(got);
        }
    }
    // Both names must turn up over the eight seeds, so a choice that always falls on the same
    // sound fails.
    EXPECT_EQ(heard.size(), 2u);
}

// Each change is bracketed by two looks: at 1.9 and 2.1 s round the end of the eating face at 2.0,
// and at 3.4 and 3.6 s round the end of the smile at 3.5.
TEST(Mouth, TheEatingFaceLastsTwoSecondsAndTheSmileOneAndAHalf) {
    BodyWorld w;
    Character* mao = w.character("Mao", {0, -3, 0});
    BodyWorld::mouthOf(mao->gameObject())->onEatFood.invoke(eng::Handle<Goods>());
    EXPECT_EQ(mao->GetNowFace(), CharacterFace::chi);
    w.seconds(1.9);
    EXPECT_EQ(mao->GetNowFace(), CharacterFace::chi);
    w.seconds(0.2);
    EXPECT_EQ(mao->GetNowFace(), CharacterFace::xiao);
    w.seconds(1.3);
    EXPECT_EQ(mao->GetNowFace(), CharacterFace::xiao);
    w.seconds(0.2);
    EXPECT_EQ(mao->GetNowFace(), CharacterFace::moren);
}

TEST(Mouth, ASleepingFaceStaysALaterFaceChangeCutsTheMealsFacesShort) {
    BodyWorld w;
    Character* sleeper = w.character("Sleeper", {0, -3, 0});
    sleeper->ChangeFace(CharacterFace::shuijiao);
    BodyWorld::mouthOf(sleeper->gameObject())->onEatFood.invoke(eng::Handle<Goods>());
    EXPECT_EQ(sleeper->GetNowFace(), CharacterFace::shuijiao);

    Character* eater = w.character("Eater", {4, -3, 0});
    BodyWorld::mouthOf(eater->gameObject())->onEatFood.invoke(eng::Handle<Goods>());
    w.seconds(1.0);
    eater->ChangeFace(CharacterFace::huazhuang);
    // At 5.0 s after the meal both of its faces would be over, so a timeline that was not cut
    // would have replaced the made-up face by now.
    w.seconds(4.0);
    EXPECT_EQ(eater->GetNowFace(), CharacterFace::huazhuang);
    EXPECT_EQ(sleeper->GetNowFace(), CharacterFace::shuijiao);
}

TEST(Mouth, ACharacterDeactivatedMidMealEndsAtTheDefaultFaceAtOnce) {
    eng::LogCapture log;
    BodyWorld w;
    Character* mao = w.character("Mao", {0, -3, 0});
    BodyWorld::mouthOf(mao->gameObject())->onEatFood.invoke(eng::Handle<Goods>());
    w.seconds(1.0);
    // The face is checked without a step in between: the reset has to happen within the
    // deactivation, since the object gets no further frames.
    mao->gameObject()->setActive(false);
    EXPECT_EQ(mao->GetNowFace(), CharacterFace::moren);
    EXPECT_FALSE(log.contains("task not started"));
    w.seconds(1.0);
    mao->gameObject()->setActive(true);
    // Longer than the 3.5 s of both faces, so a rest of the old timeline would have run out before
    // the last look.
    w.seconds(4.0);
    EXPECT_EQ(mao->GetNowFace(), CharacterFace::moren);
}

TEST(Mouth, ACarriedCupFindsTheFrontMostUsableMouthThatDrinksItsKindWhateverTheFace) {
    BodyWorld w;
    // Made in back-to-front order, so the registry's own order is not the answer.
    Character* back = w.character("Back", {0, -3, 1});
    Character* middle = w.character("Middle", {0.1f, -3, 0});
    // Nearer than Middle and Back, as smaller z is in front, but it refuses water. Gone is nearer
    // still and is destroyed, and Middle is switched off, which leaves only Back, the farthest.
    Character* front = w.character("Front", {0.2f, -3, -1}, {FoodEnum::water});
    Character* gone = w.character("Gone", {0.15f, -3, -2});
    // CanInVessel turns food away from a made-up face; the search for a carried cup must not, so
    // Back has to be found all the same.
    back->ChangeFace(CharacterFace::huazhuang);
    BodyWorld::mouthOf(middle->gameObject())->SetVesselCanUse(false);
    eng::destroyImmediate(gone->gameObject());
    CountingFood* cup = w.food("Cup", {8, -3, 0}, FoodEnum::water);
    // The box covers x -0.2 to 0.4 at the mouths' height of -1.2, so all four places from 0 to 0.2
    // lie inside it and position rules none of them out.
    cup->transform()->setPosition({0.1f, -1.2f, -10});
    eng::Handle<eng::Transform> mouth;
    ASSERT_TRUE(HitSth::Instance()->_HitMouth_OnDrag(cup->this_Coll(), mouth));
    EXPECT_EQ(mouth.get(), BodyWorld::mouthOf(back->gameObject())->transform());
    EXPECT_EQ(back->GetNowFace(), CharacterFace::huazhuang) << "finding the mouth changes no face";

    cup->this_Coll()->setEnabled(false);
    EXPECT_FALSE(HitSth::Instance()->_HitMouth_OnDrag(cup->this_Coll(), mouth))
        << "a switched-off cup finds none";
    // The handle still held Back's mouth from the first search, so a failed search has to clear
    // it.
    EXPECT_FALSE(mouth);
    // Switched on again, so that in the next search only the distance can be the reason: at x 6
    // the box begins at 5.7.
    cup->this_Coll()->setEnabled(true);
    cup->transform()->setPosition({6, -1.2f, -10});
    EXPECT_FALSE(HitSth::Instance()->_HitMouth_OnDrag(cup->this_Coll(), mouth));
    EXPECT_TRUE(front->gameObject()->activeSelf());
}
