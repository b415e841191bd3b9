// The kettle, a food's release and respawn, the recipe partners and the figures' mouths: the kettle
// fills an empty cup that stays under its spout for two looks half a second apart, once, only with
// a drink the cup can show, and only while held; a released food goes to a mouth before any vessel;
// eaten or binned food comes home at scale 1 in its first colour, telling its listeners once; the
// recipes a food joins come from the table; the statue's mouth sounds and puffs smoke at its
// collider, the dragon's plays its animation and then, later, the sound.
#include <gtest/gtest.h>

#include <algorithm>

#include "FoodWorld.h"
#include "engine/anim/Armature.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/anim/PlayAnimRandomTime.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/food/DragonMouth.h"
#include "game/play/food/DragonMouthDB.h"
#include "game/play/goods/HitSth.h"
#include "game/play/vessels/Vessel.h"

using namespace tt;
using foodtest::CountingFood;
using foodtest::FoodWorld;

namespace {

constexpr float kEps = 1e-3f;

// Counts exact matches in a list of sound names. A sound that has ended drops out of
// FoodWorld::playing(), so the result depends on when it is asked.
int count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

bool shows(const Cup* cup, const std::string& drink) {
    const eng::Transform* child = cup->transform()->find(std::string(Cup::kDrinkPrefix) + drink);
    return child && child->gameObject()->activeSelf();
}

// The kettle picked up with its spout over `at` (the spout is at (-0.5, -0.3) from the kettle).
void holdOver(FoodWorld& w, Kettle* kettle, eng::Vector3 at) {
    // Undoes the spout's offset: for a cup at (0, -3) the kettle goes to (0.5, -2.7), which puts
    // the spout at (0, -3).
    const eng::Vector3 held = at + eng::Vector3(0.5f, 0.3f, 0);
    kettle->transform()->setPosition(held);
    kettle->gameObject()->getComponent<Toys>()->MyOnTouchDown.invoke();  // the first look is now
    // The place is set on both sides of the pick-up: before it because the first look happens
    // inside the invoke, and after it so that the frame starts from the same place even if the
    // pick-up shifted the kettle.
    kettle->transform()->setPosition(held);
    w.step();
}

// Keeps the kettle where it is held for `seconds`, as a still finger would.
void keepHolding(FoodWorld& w, Kettle* kettle, double seconds) {
    const eng::Vector3 at = kettle->transform()->position();
    // The small slack absorbs rounding in the summed time. With steps of 0.02 s, 0.4 s should take
    // 20 frames; a sum landing just under 0.4 would otherwise add a 21st.
    for (double t = 0; t < seconds - 1e-9; t += FoodWorld::kStep) {
        kettle->transform()->setPosition(at);
        w.step();
    }
}

// Needs a kettle that has its "WaterColl" child, as FoodWorld::kettle builds it; the result of
// find is used unchecked.
eng::Collider* spoutOf(Kettle* kettle) {
    return kettle->transform()->find("WaterColl")->gameObject()->getComponent<eng::Collider>();
}

}  // namespace

TEST(Kettle, FillsAnEmptyCupFoundInTwoLooksHalfASecondApartOnce) {
    FoodWorld w;
    // The second drink is there to show that the kettle brings out its own one and leaves the
    // other hidden.
    Cup* empty = w.cup("Empty", {0, -3, 0}, {"water", "coffee"}, "");
    Kettle* kettle = w.kettle({6, -3, 0});
    EXPECT_FALSE(spoutOf(kettle)->enabled()) << "the spout is off while the kettle stands";
    holdOver(w, kettle, empty->transform()->position());
    EXPECT_TRUE(spoutOf(kettle)->enabled());
    // Counted from the pick-up, holdOver's frame plus this makes 0.42 s, still short of the second
    // look at 0.5 s. The next 0.2 s reach 0.62 s and pass it.
    keepHolding(w, kettle, 0.4);
    EXPECT_TRUE(empty->isEmpty) << "under half a second nothing is filled";
    keepHolding(w, kettle, 0.2);
    EXPECT_FALSE(empty->isEmpty);
    EXPECT_TRUE(shows(empty, "water"));
    EXPECT_FALSE(shows(empty, "coffee"));
    EXPECT_EQ(count(FoodWorld::playing(), "addCoffee"), 1) << "one fill, one sound";
    keepHolding(w, kettle, 0.2);
    // At most one, not exactly one, because the sound of the first fill may have finished by now.
    EXPECT_LE(count(FoodWorld::playing(), "addCoffee"), 1) << "the full cup is not filled again";

    kettle->gameObject()->getComponent<Toys>()->MyOnTouchUp.invoke();
    w.step();
    EXPECT_FALSE(spoutOf(kettle)->enabled()) << "off again when let go";
}

TEST(Kettle, LeavesFullCupsCupsWithoutItsDrinkAndCupsThatMovedAway) {
    struct Case {
        const char* what;
        std::vector<std::string> drinks;
        std::string full;
        bool moves;
    };
    for (const Case& k : {Case{"a full cup", {"water", "coffee"}, "coffee", false},
                          Case{"a cup without the kettle's drink", {"coffee"}, "", false},
                          Case{"a cup gone before the second look", {"water"}, "", true}}) {
        SCOPED_TRACE(k.what);
        FoodWorld w;
        Cup* cup = w.cup("Cup", {0, -3, 0}, k.drinks, k.full);
        Kettle* kettle = w.kettle({6, -3, 0});
        holdOver(w, kettle, cup->transform()->position());
        if (k.moves) {
            // With holdOver's frame this is 0.22 s after the pick-up, so the cup leaves after the
            // first look has found it and before the second can confirm it.
            keepHolding(w, kettle, 0.2);
            cup->transform()->setPosition({-5, -3, 0});
        }
        // Longer than three half-second gaps, so a fill that merely came late would be caught as
        // well.
        keepHolding(w, kettle, 1.6);
        // The cup must end as it began: the one full of coffee stays full, the two empty ones stay
        // empty.
        EXPECT_EQ(cup->isEmpty, k.full.empty());
        EXPECT_FALSE(shows(cup, "water"));
        EXPECT_EQ(count(FoodWorld::playing(), "addCoffee"), 0);
    }
}

TEST(FoodRelease, AMouthTakesTheFoodBeforeTheVesselUnderIt) {
    FoodWorld w;
    Character* mao = w.character("Mao", {0, -3, 0});
    CountingFood* cookie = w.food("Cookie", {6, -3, 0});
    const eng::Vector3 mouth = FoodWorld::mouthOf(mao->gameObject())->transform()->position();
    // A plate right under the mouth.
    eng::GameObject* plate = w.world().create("Plate", w.floor());
    // Centred on the mouth and 2 x 2 in size, the plate lies under the very point where the cookie
    // is let go, so both could claim it.
    plate->transform()->setPosition(mouth);
    plate->addComponent<eng::BoxCollider2D>()->setSize({2, 2});
    auto* vessel = plate->addComponent<Vessel>();
    vessel->Mytitle = _MyTitleEnum::food;
    w.step();
    w.carry(cookie, mouth);
    EXPECT_EQ(cookie->eaten, 1);
    // The count of bites alone would not show whether the plate had also taken the cookie in.
    EXPECT_EQ(vessel->itemCount, 0);
}

TEST(FoodRespawn, ComesHomeAtScaleOneInItsFirstColourAndTellsItsListenersOnce) {
    FoodWorld w;
    CountingFood* cookie = w.food("Cookie", {6, -3, 0});
    auto* renderer = cookie->gameObject()->getComponent<eng::SpriteRenderer>();
    const eng::Color first = renderer->color();
    int told = 0;
    cookie->onFoodRebuild.addListener([&told](const eng::Handle<Food>&) { ++told; });
    // Scale and colour are both moved off their starting values, so that the respawn has something
    // to restore.
    cookie->transform()->setLocalScale(eng::Vector3(0.3f));
    renderer->setColor({1, 0, 0, 0.5f});
    cookie->RebuildAndInVessel();
    EXPECT_EQ(told, 1);
    // Read before any frame runs: the respawn itself must have dropped the scale from 0.3 to about
    // 0, since 0.3 would fail the 0.05 tolerance.
    EXPECT_NEAR(cookie->transform()->localScale().x, 0.0f, 0.05f) << "the pop-in starts from nothing";
    w.seconds(2.0);
    EXPECT_NEAR(cookie->transform()->localScale().x, 1.0f, kEps) << "and grows to scale 1";
    EXPECT_EQ(renderer->color(), first);
    EXPECT_NEAR(cookie->transform()->position().x, 6, kEps);
    cookie->RebuildAndInVessel();
    EXPECT_EQ(told, 1) << "the listeners were dropped after the first respawn";
}

TEST(FoodRecipes, PartnersComeFromTheRecipeTable) {
    FoodWorld w;
    // The table is filled before the foods are made, because their own partner maps are compared
    // right after they are built.
    MyGlobal::Instance()->compoundTarget = {
        {{FoodEnum::hamburger_Piece, FoodEnum::hamburger_Bread}, FoodEnum::stackFood},
        {{FoodEnum::hamburger_Piece, FoodEnum::hamburger_Piece}, FoodEnum::other},
        {{FoodEnum::water, FoodEnum::hamburger_Bread}, FoodEnum::other}};
    CountingFood* piece = w.food("Piece", {0, -3, 0}, FoodEnum::hamburger_Piece);
    CountingFood* bread = w.food("Bread", {2, -3, 0}, FoodEnum::hamburger_Bread);
    // Each entry maps a partner to the result. The piece gets bread from the first recipe and
    // itself from the second; the third does not name it and must add nothing.
    const std::map<FoodEnum, FoodEnum> wantPiece{{FoodEnum::hamburger_Bread, FoodEnum::stackFood},
                                                 {FoodEnum::hamburger_Piece, FoodEnum::other}};
    EXPECT_EQ(piece->compoundTarget, wantPiece);
    // The bread stands second in both of its recipes, so a food has to be matched from either side
    // of the pair.
    const std::map<FoodEnum, FoodEnum> wantBread{{FoodEnum::hamburger_Piece, FoodEnum::stackFood},
                                                 {FoodEnum::water, FoodEnum::other}};
    EXPECT_EQ(bread->compoundTarget, wantBread);
}

TEST(FigureMouths, TheStatueSoundsAndPuffsSmokeAtItsColliderTheDragonAnimatesThenSounds) {
    FoodWorld w;
    RenModel* statue = w.figure("Frog", {0, -3, 0});
    CharaMouthVessel* statueMouth = FoodWorld::mouthOf(statue->gameObject());
    auto* box = statueMouth->gameObject()->addComponent<eng::BoxCollider2D>();
    box->setSize({0.4f, 0.2f});
    // The offset moves the collider's centre away from the mouth's own origin, so smoke placed at
    // the origin would fail the position checks below.
    box->setOffset({0.3f, 0.1f});
    statueMouth->gameObject()->addComponent<DragonMouth>();

    RenModel* dragon = w.figure("Dragon", {6, -3, 0});
    // The last argument is a throwaway string that lives until the end of this statement, so
    // nothing parse writes into it can be read later.
    auto data = eng::ArmatureData::parse(nlohmann::json::parse(R"({"name": "D", "bones": [{"name": "root"}],
        "slots": [], "animations": [{"name": "idle", "duration": 1.0, "playTimes": 0},
                                    {"name": "eat", "duration": 0.8, "playTimes": 1}]})"),
                                         *std::make_unique<std::string>());
    dragon->gameObject()->addComponent<eng::Armature>()->setData(data);
    auto* player = dragon->gameObject()->addComponent<PlayAnimRandomTime>();
    player->startAnimName = "idle";
    CharaMouthVessel* dragonMouth = FoodWorld::mouthOf(dragon->gameObject());
    auto* db = dragonMouth->gameObject()->addComponent<DragonMouthDB>();
    db->playAnimRandom = player;
    db->eatAnimName = "eat";
    db->delayTime = 0.5f;
    // Lets the components added above go through two frames before the first bite is announced.
    w.step(2);

    // The event is fired by hand with an empty handle, so the mouth's reaction must not depend on
    // there being a food.
    statueMouth->onEatFood.invoke(eng::Handle<Goods>());
    EXPECT_EQ(count(FoodWorld::playing(), "CEEat"), 1);
    eng::GameObject* smoke = nullptr;
    eng::Transform* room = w.floor()->transform();
    // Matches names that begin with "Smoke_Food", whatever follows; if several do, the last child
    // wins.
    for (int i = 0; i < room->childCount(); ++i)
        if (room->child(i)->gameObject()->name().rfind("Smoke_Food", 0) == 0)
            smoke = room->child(i)->gameObject();
    ASSERT_NE(smoke, nullptr) << "smoke under the room";
    EXPECT_NEAR(smoke->transform()->position().x, box->bounds().center.x, kEps);
    EXPECT_NEAR(smoke->transform()->position().y, box->bounds().center.y, kEps);
    EXPECT_EQ(statue->ChildCharaVesselDic().count(_MyTitleEnum::character_Mouth), 1u);

    // Both mouths use the same sound name, so the statue's sound has to end first or the zero
    // expected below would count it.
    w.seconds(1.0);
    dragonMouth->onEatFood.invoke(eng::Handle<Goods>());
    EXPECT_EQ(dragon->gameObject()->getComponent<eng::Armature>()->lastAnimationName(), "eat");
    EXPECT_EQ(count(FoodWorld::playing(), "CEEat"), 0) << "the sound waits";
    // The delay is 0.5 s, so 0.6 s leaves about five frames to spare for the sound to begin.
    w.seconds(0.6);
    EXPECT_EQ(count(FoodWorld::playing(), "CEEat"), 1);
}
