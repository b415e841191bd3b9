// Seats and beds: a chair bends a character's legs (not in a dress) and setting it free resets
// them; a bed lays a character at its lying point (or at the bed's own place and angle), puts it
// to sleep with its slots refusing everything and the sleep particles on, and undoes all of it
// when the character leaves, by a finger or straight to the tray; a tray round trip brings it back
// asleep. Its quilt opens and closes on a tap, ignoring taps while it moves.
#include <gtest/gtest.h>

#include <cmath>

#include "ContainersWorld.h"
#include "game/play/characters/CharaVessel.h"
#include "game/play/characters/CharacterHand.h"
#include "game/play/characters/SetClothes.h"
#include "game/play/containers/Bed_Vessel.h"
#include "game/play/containers/Chair.h"
#include "game/play/goods/HitSth.h"
#include "game/play/goods/Toys.h"

using namespace tt;
using namespace containerstest;
using traytest::TrayWorld;

namespace {

constexpr float kEps = 2e-3f;

int frames(double seconds) {
    return static_cast<int>(std::lround(seconds / TrayWorld::kStep));
}

const eng::Vector3 kBedAt{4, -2, 0};

// pointCount selects the behaviour under test: with 1 a character lies at LiePoint, with 0 at the
// bed's own place, and with 2 goods are placed on the outline. LiePoint stays the first child, and
// the particles start inactive so that sleep has to switch them on.
json bed(const std::string& name, eng::Vector3 pos, int pointCount, float angle = 0) {
    json b = container(name, pos, {{"type", "Bed_Vessel"}, {"pointCount", pointCount}}, {3, 1},
                       {{{"name", "LiePoint"}, {"position", {0.5, 0.3, 0}}, {"rotation", {0, 0, 90}}},
                        at("FootEnd", {1.5f, 0, 0}),
                        {{"name", "Z_Particle"}, {"active", false}}});
    // Set afterwards because container() takes no rotation.
    b["rotation"] = {0, 0, angle};
    return b;
}

TrayWorld seatWorld() {
    return TrayWorld({}, [](json& d) {
        json quilted = bed("Bed", kBedAt, 1);
        // Index 1 is the Bed_Vessel, since container() lists the box collider first; changing that
        // order would write the quilt's fields into the collider.
        quilted["components"][1]["quilt"] = "Floor1/Bed/Quilt";
        quilted["components"][1]["openScale"] = {1, 0.3, 1};
        quilted["components"].push_back({{"type", "MyCollButton"}});
        // Appended at the end, which leaves LiePoint as the first child.
        quilted["children"].push_back(at("Quilt", {0, 0.2f, 0}));
        for (json o : {quilted, bed("Cot", {-6, -2, 0}, 0, 10), bed("Bench", {-10, -2, 0}, 2),
                       container("Chair", {9, -2, 0}, {{"type", "Chair"}}, {1, 1}, {at("Seat", {0, 0, 0})})})
            TrayWorld::addTo(d, SceneNameType::Floor1, o);
        TrayWorld::addTo(d, SceneNameType::Floor1, TrayWorld::roomCharacter("xiongmao", {0, -3.6f, 0}));
        TrayWorld::addTo(d, SceneNameType::Floor1, item("Cube", {-14, 0, 0}, {0.6f, 0.6f}));
    });
}

// An empty slot list gives false here and in slotsOff, so a character without slots cannot pass
// either check. The two are not opposites: with some slots on and some off, both return false.
bool slotsOn(Character* c) {
    for (const auto& slot : c->charaVessels)
        if (!slot->canHitVessel) return false;
    return !c->charaVessels.empty();
}
bool slotsOff(Character* c) {
    for (const auto& slot : c->charaVessels)
        if (slot->canHitVessel) return false;
    return !c->charaVessels.empty();
}

struct Sleeper {
    TrayWorld& w;
    Character* c = w.chara("xiongmao");
    Bed_Vessel* bedNamed(const std::string& name) {
        return w.find("Floor1/" + name)->getComponent<Bed_Vessel>();
    }
    // Drops the character half a unit above the vessel, then waits 16 frames, one more than 0.3 s,
    // so callers can check the settled pose at once.
    void putTo(Vessel* v) {
        c->transform()->setPosition(v->transform()->position() + eng::Vector3(0, 0.5f, 0));
        v->InVessel(c);
        w.step(frames(0.3) + 1);
    }
    // A toy held right at its left hand is offered to the slots, as a release there would.
    bool handTakesAToy() {
        // This makes a real offer, not just a query: a slot that accepts may keep the toy, so a
        // later call in the same world need not start from the same state.
        auto* toy = w.find("Floor1/Cube")->getComponent<Toys>();
        toy->canHitCharacter = true;
        toy->transform()->setPosition(c->lArm_Hand->transform()->position());
        return HitSth::Instance()->HitCharaVessel(toy);
    }
};

TEST(Chair, BendsTheLegsUnlessADressAndResetsThemOnStandingUp) {
    // Each case gets a fresh world, so legs bent in the first cannot affect the second.
    for (bool dress : {false, true}) {
        SCOPED_TRACE(dress ? "dress" : "trousers");
        TrayWorld w = seatWorld();
        Sleeper s{w};
        // Has to be set before the character sits down, as the legs are bent, or left alone, on
        // the way into the chair.
        s.c->setClothes->clothesType = dress ? clothesType::dress : clothesType::normal;
        s.putTo(w.find("Floor1/Chair")->getComponent<Chair>());
        EXPECT_NEAR(localZ(s.c->LLeg_Tf.get()), dress ? 0.0f : -20.0f, 0.05f);
        EXPECT_NEAR(localZ(s.c->RLeg_Tf.get()), dress ? 0.0f : 20.0f, 0.05f);
        // A finger's touch is what frees it from the seat. With the dress the legs were never
        // bent, and the reset must leave them at 0.
        s.c->MyOnTouchDown.invoke();
        w.step(frames(Character::kLimbResetSeconds) + 1);
        EXPECT_NEAR(localZ(s.c->LLeg_Tf.get()), 0.0f, 0.05f);
        EXPECT_NEAR(localZ(s.c->RLeg_Tf.get()), 0.0f, 0.05f);
    }
}

TEST(Bed, LaysItAtTheLyingPointAsleepWithItsSlotsRefusingUntilItIsTakenOut) {
    {
        // The control for the refusal below: it shows that the toy's place and flag suit the hand,
        // so a false result later can only come from sleep. It has its own world because the toy
        // ends up taken.
        TrayWorld awake = seatWorld();
        Sleeper s{awake};
        EXPECT_TRUE(s.handTakesAToy()) << "awake, its hand takes a toy";
    }
    TrayWorld w2 = seatWorld();
    Sleeper s2{w2};
    Bed_Vessel* b = s2.bedNamed("Bed");
    eng::GameObject* z = w2.find("Floor1/Bed/Z_Particle");
    s2.putTo(b);
    eng::Transform* tf = s2.c->transform();
    EXPECT_EQ(tf->parent(), b->transform());
    EXPECT_NEAR(tf->localPosition().x, 0.5f, kEps);
    EXPECT_NEAR(tf->localPosition().y, 0.3f, kEps);
    EXPECT_NEAR(localZ(tf), 90.0f, 0.05f);
    EXPECT_EQ(s2.c->GetNowFace(), CharacterFace::shuijiao);
    EXPECT_TRUE(slotsOff(s2.c));
    EXPECT_TRUE(z->activeSelf());
    EXPECT_FALSE(s2.handTakesAToy()) << "asleep, its hands take nothing";

    b->GetOutVessel(s2.c);  // taken out (a finger's touch would smile at once)
    // A single step is enough; face, slots and particles must not wait for any tween.
    w2.step();
    EXPECT_EQ(s2.c->GetNowFace(), CharacterFace::moren);
    EXPECT_TRUE(slotsOn(s2.c));
    EXPECT_FALSE(z->activeSelf());
}

TEST(Bed, WithoutALyingPointItLiesAtTheBedsPlaceAndAngle) {
    TrayWorld w = seatWorld();
    Sleeper s{w};
    s.putTo(s.bedNamed("Cot"));
    eng::Transform* tf = s.c->transform();
    EXPECT_NEAR(tf->localPosition().x, 0.0f, kEps);
    EXPECT_NEAR(tf->localPosition().y, 0.0f, kEps);
    // The angle is local to the bed, which is itself turned by 10, so in the world the character
    // lies at 20 degrees.
    EXPECT_NEAR(localZ(tf), 10.0f, 0.05f) << "the bed's own local angles";
    EXPECT_EQ(s.c->GetNowFace(), CharacterFace::shuijiao);
}

TEST(Bed, WithAWholeOutlineOrForOtherGoodsItPlacesOnTheOutline) {
    TrayWorld w = seatWorld();
    Sleeper s{w};
    Bed_Vessel* bench = s.bedNamed("Bench");
    const eng::Vector3 dropAt = bench->transform()->position() + eng::Vector3(0.7f, 1.5f, 0);
    s.c->transform()->setPosition(dropAt);
    // The landing point is asked for before InVessel, from the same drop position, so the test
    // follows the outline instead of repeating its numbers.
    const eng::Vector3 end = bench->InVesselEndPos(s.c, dropAt);
    bench->InVessel(s.c, dropAt);
    w.step(frames(1.5));
    EXPECT_NEAR(s.c->transform()->localPosition().y, end.y, kEps)
        << "it lands instead of hanging where dropped";

    // The same bed that lays a character down at 90 degrees must leave a toy upright and put it on
    // the outline.
    Bed_Vessel* b = s.bedNamed("Bed");
    auto* cube = w.find("Floor1/Cube")->getComponent<Toys>();
    const eng::Vector3 cubeDrop = kBedAt + eng::Vector3(-0.5f, 1.0f, 0);
    cube->transform()->setPosition(cubeDrop);
    const eng::Vector3 cubeEnd = b->InVesselEndPos(cube, cubeDrop);
    b->InVessel(cube, cubeDrop);
    w.step(frames(1.5));
    EXPECT_NEAR(localZ(cube->transform()), 0.0f, 0.05f) << "a non-character does not lie down";
    EXPECT_NEAR(cube->transform()->localPosition().y, cubeEnd.y, kEps);
}

TEST(Bed, ARoundTripThroughTheTrayBringsItBackAsleep) {
    TrayWorld w = seatWorld();
    Sleeper s{w};
    Bed_Vessel* b = s.bedNamed("Bed");
    s.putTo(b);
    // Leaving the room moves the sleeper into the tray, and it has to wake on the way: slots that
    // stayed off would refuse items there.
    w.go(SceneNameType::Floor2, true);
    ASSERT_TRUE(s.c->InStrip());
    EXPECT_TRUE(slotsOn(s.c)) << "in the tray it takes items";
    EXPECT_EQ(s.c->GetNowFace(), CharacterFace::moren);
    // Coming back must put it to sleep again, not merely return it to its parent, so face, slots,
    // particles and lying angle are all checked anew.
    w.go(SceneNameType::Floor1, false);
    EXPECT_EQ(s.c->transform()->parent(), b->transform());
    EXPECT_EQ(s.c->GetNowFace(), CharacterFace::shuijiao);
    EXPECT_TRUE(slotsOff(s.c));
    EXPECT_TRUE(w.find("Floor1/Bed/Z_Particle")->activeSelf());
    EXPECT_NEAR(localZ(s.c->transform()), 90.0f, 0.05f);
}

TEST(Bed, ACharacterPackedStraightFromTheBedWakesUp) {
    TrayWorld w = seatWorld();
    Sleeper s{w};
    s.putTo(s.bedNamed("Bed"));
    // No touch and no GetOutVessel from the test: the bed's changes have to be undone although the
    // character leaves by another way.
    s.c->PutInBanShi();  // as a deleted bed sends its sleeper
    w.step();
    ASSERT_TRUE(s.c->InStrip());
    EXPECT_TRUE(slotsOn(s.c));
    EXPECT_EQ(s.c->GetNowFace(), CharacterFace::moren);
    EXPECT_FALSE(w.find("Floor1/Bed/Z_Particle")->activeSelf());
}

TEST(Bed, TheQuiltOpensAndClosesOnATapAndIsLockedWhileItMoves) {
    TrayWorld w = seatWorld();
    Bed_Vessel* b = w.find("Floor1/Bed")->getComponent<Bed_Vessel>();
    ASSERT_TRUE(b->myCollButton);
    eng::Transform* quilt = b->quilt.get();
    // The tap flips isOpened and locks the button within the call, while the quilt itself needs 25
    // more frames. So isOpened tells where the quilt is heading, not where it is.
    b->myCollButton->OnMouseClick.invoke();
    EXPECT_TRUE(b->isOpened);
    EXPECT_FALSE(b->myCollButton->canClick);
    w.step(frames(0.5) - 2);
    EXPECT_FALSE(b->myCollButton->canClick) << "locked until the quilt has moved";
    // 23 + 3 makes 26 frames, one past the 0.5 s move, when the lock must be gone and the quilt's
    // y scale at the openScale value of 0.3.
    w.step(3);
    EXPECT_TRUE(b->myCollButton->canClick);
    EXPECT_NEAR(quilt->localScale().y, 0.3f, kEps);
    // Sent only once canClick is true again, as a tap during the move is ignored. It runs the move
    // in reverse, back to a y scale of 1.
    b->myCollButton->OnMouseClick.invoke();
    EXPECT_FALSE(b->isOpened);
    w.step(frames(0.5) + 1);
    EXPECT_NEAR(quilt->localScale().y, 1.0f, kEps);
    EXPECT_TRUE(b->myCollButton->canClick);
}

}  // namespace
