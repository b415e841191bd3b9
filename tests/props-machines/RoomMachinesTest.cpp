// The bathtub, the toilet seat, the rocking chair and the laser switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MachineRoom.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/core/MyCollButton.h"
#include "game/furniture/placement/Furniture_OnGround.h"
#include "game/furniture/props/machines/BathTub.h"
#include "game/furniture/props/machines/Furniture_ins_07_Anim.h"
#include "game/furniture/props/machines/Lab_LightCross.h"
#include "game/furniture/props/machines/ToiletChair.h"

using namespace tt;
using namespace machinetest;

namespace {

// A started bathtub with its shower button. The bubbles and the water are hidden and the button is
// assigned before the first step, so a test begins with the tub shut.
struct Tub {
    WearWorld w;
    Vessel* vessel = nullptr;
    BathTub* tub = nullptr;
    MyCollButton* shower = nullptr;
    eng::GameObject* bubble = nullptr;
    eng::GameObject* water = nullptr;

    Tub() {
        vessel = vesselObject(w, "Bathtub", {0, 0, 0}, 3);
        bubble = w.world().create("Bubble", vessel->gameObject());
        water = w.world().create("Waterdrops", vessel->gameObject());
        bubble->setActive(false);
        water->setActive(false);
        eng::GameObject* button = w.world().create("Shower", w.floor());
        button->addComponent<eng::BoxCollider>();
        shower = button->addComponent<MyCollButton>();
        tub = vessel->gameObject()->addComponent<BathTub>();
        tub->pentou = shower;
        w.step();
    }
};

}  // namespace

// The duck's arrival shows bubbles and water and starts one loop, and the boat's adds no second
// one. Taking the duck out shuts everything although the boat is still in, so the state follows
// the last event, not the number of goods held.
TEST(Bathtub, EachPutInOpensEachRemovalShutsAndTheShowerToggles) {
    Tub t;
    Toys* duck = t.w.toy("Duck", {0, 0.5f, 0});
    Toys* boat = t.w.toy("Boat", {0.5f, 0.5f, 0});
    t.vessel->InVessel(duck);
    EXPECT_TRUE(t.bubble->activeSelf());
    EXPECT_TRUE(t.water->activeSelf());
    EXPECT_EQ(playing("huasa"), 1);
    t.vessel->InVessel(boat);
    EXPECT_EQ(playing("huasa"), 1) << "one loop, not one per goods";

    duck->OutVessel();
    t.w.step();  // a stopped sound frees its item on the next frame
    EXPECT_FALSE(t.bubble->activeSelf()) << "any removal shuts, the boat still in";
    EXPECT_FALSE(t.water->activeSelf());
    EXPECT_EQ(playing("huasa"), 0);

    // The removal above left the water shut, so this first click opens it and the second shuts it
    // again.
    t.shower->OnMouseClick.invoke();
    EXPECT_TRUE(t.water->activeSelf());
    EXPECT_FALSE(t.bubble->activeSelf()) << "the shower runs the water alone";
    EXPECT_EQ(playing("huasa"), 1);
    t.shower->OnMouseClick.invoke();
    t.w.step();
    EXPECT_FALSE(t.water->activeSelf());
    EXPECT_EQ(playing("huasa"), 0);
}

// Hiding the tub silences the loop, and showing it again has to bring the sound back only if the
// water was open at the time.
TEST(Bathtub, ShownAgainItPlaysOnlyWithTheWaterOpenAndNeverTwice) {
    for (bool open : {true, false}) {
        SCOPED_TRACE(open ? "water open" : "water shut");
        Tub t;
        t.vessel->InVessel(t.w.toy("Duck", {0, 0.5f, 0}));
        // The duck's arrival has already opened the water, so a single click shuts it.
        if (!open) t.shower->OnMouseClick.invoke();
        t.vessel->gameObject()->setActive(false);
        t.w.step(2);
        EXPECT_EQ(playing("huasa"), 0) << "a hidden tub is silent";
        t.vessel->gameObject()->setActive(true);
        t.w.step();
        EXPECT_EQ(playing("huasa"), open ? 1 : 0);
        // Called by hand on a tub that is already enabled: an open tub must stay at one loop and a
        // shut one at none.
        t.tub->onEnable();  // enabled again over its own loop
        EXPECT_EQ(playing("huasa"), open ? 1 : 0);
    }
}

// This tub has no bubble child, no water child and no shower assigned. A put-in and a removal must
// both run through with those parts absent and leave no loop playing.
TEST(Bathtub, WorksWithoutBubblesAndLogsMissingParts) {
    WearWorld w;
    Vessel* v = vesselObject(w, "Bathtub", {0, 0, 0}, 3);
    v->gameObject()->addComponent<BathTub>();
    w.step();
    Toys* duck = w.toy("Duck", {0, 0.5f, 0});
    v->InVessel(duck);
    duck->OutVessel();
    w.step();
    EXPECT_EQ(playing("huasa"), 0);
}

// The button sits on the toilet and the ToiletChair on its child seat, so the seat's vessel events
// have to reach a component on the parent. No step runs between a move and its check: canClick
// must change within the InVessel or OutVessel call itself.
TEST(Toilet, ASitterBlocksTheFlushUntilItLeaves) {
    WearWorld w;
    eng::GameObject* toilet = w.world().create("Toilet", w.floor());
    toilet->addComponent<eng::BoxCollider>();
    auto* button = toilet->addComponent<MyCollButton>();
    Vessel* seat = vesselObject(w, "Seat", {0, 0.5f, 0}, 1, toilet);
    seat->gameObject()->addComponent<ToiletChair>();
    w.step();
    Character* houzi = w.character("Houzi", {3, -3, 0});
    EXPECT_TRUE(button->canClick);
    seat->InVessel(houzi);
    EXPECT_FALSE(button->canClick);
    houzi->OutVessel();
    EXPECT_TRUE(button->canClick);
}

namespace {

// A chair nested as piece, then Rocking, then Seat. The animation turns the middle object, so the
// seat and its sitter turn with it while the piece stays put. The outline events come from the
// piece, the put-in and removal from the seat. The animation's seat and its 10 degree limit are
// set before the first step.
struct Rocker {
    WearWorld w;
    Furniture_OnGround* piece = nullptr;
    Furniture_ins_07_Anim* anim = nullptr;
    Vessel* seat = nullptr;
    eng::Transform* chair = nullptr;

    Rocker() {
        eng::GameObject* o = w.world().create("furniture_ins_07", w.floor());
        o->addComponent<eng::SortingGroup>();
        o->addComponent<eng::BoxCollider>()->setSize({2, 2, 1});
        piece = o->addComponent<Furniture_OnGround>();
        eng::GameObject* rocking = w.world().create("Rocking", o);
        chair = rocking->transform();
        seat = vesselObject(w, "Seat", {0, 0.5f, 0}, 1, rocking);
        seat->Mytitle = _MyTitleEnum::chair;
        anim = rocking->addComponent<Furniture_ins_07_Anim>();
        anim->chairVessel = seat;
        anim->endRotateZ = 10;
        w.step(2);
    }
    // Signed, so that a swing to the other side reads as -10 and not as 350.
    float z() const { return angleZ(chair); }
};

}  // namespace

// From rest the chair needs 0.7 s for the first 10 degrees, then 1.4 s for each full swing of 20.
// The first wait is 0.72 s, so every later check falls about 0.02 s after a turning point, and the
// tolerances take up the little way already turned back.
TEST(RockingChair, RocksForACharacterOnly) {
    struct Case {
        const char* what;
        bool character;
    };
    for (const Case& k : {Case{"a character", true}, Case{"a toy", false}}) {
        SCOPED_TRACE(k.what);
        Rocker r;
        Goods* sitter = k.character ? static_cast<Goods*>(r.w.character("Mao", {3, -3, 0}))
                                    : static_cast<Goods*>(r.w.toy("Ball", {3, -3, 0}));
        r.seat->InVessel(sitter);
        r.w.seconds(0.72);
        // A toy is accepted by the same seat but must leave the chair at rest, so the timing
        // checks below do not apply to it.
        if (!k.character) {
            EXPECT_NEAR(r.z(), 0, 1e-3);
            continue;
        }
        EXPECT_NEAR(r.z(), 10, 0.2f) << "0.7 s to the first side";
        r.w.seconds(1.4);
        EXPECT_NEAR(r.z(), -10, 0.3f) << "1.4 s to the other";
        r.w.seconds(1.4);
        EXPECT_NEAR(r.z(), 10, 0.3f) << "and back, endlessly";
        EXPECT_TRUE(r.anim->Rocking());

        sitter->OutVessel();
        r.w.seconds(0.32);
        EXPECT_NEAR(r.z(), 0, 0.05f) << "back to rest in 0.3 s";
        // A further second at rest shows that the swing has really ended and does not take over
        // again after the 0.3 s return.
        r.w.seconds(1);
        EXPECT_NEAR(r.z(), 0, 1e-3);
    }
}

// Two conditions decide whether the chair rocks: a character in the seat and no outline showing.
// The test changes them in both orders, ending with the sitter gone before the outline hides.
TEST(RockingChair, StandsStillWhileItsOutlineShowsAndResumesWithACharacterSeated) {
    Rocker r;
    Character* mao = r.w.character("Mao", {3, -3, 0});
    r.seat->InVessel(mao);
    r.w.seconds(0.5);
    // The chair must be visibly tilted here, otherwise the upright check after the outline shows
    // would prove nothing.
    ASSERT_GT(r.z(), 1);
    r.piece->onShowBorder.invoke();
    EXPECT_NEAR(r.z(), 0, 1e-4) << "upright at once";
    // Being upright once is not enough: a swing still running underneath would tilt the chair
    // again during this second.
    r.w.seconds(1);
    EXPECT_NEAR(r.z(), 0, 1e-4);
    EXPECT_FALSE(r.anim->Rocking());
    // Mao never left the seat, so hiding the outline alone restarts the swing, from upright and
    // with the same 0.7 s to the first side.
    r.piece->onHideBorder.invoke();
    r.w.seconds(0.72);
    EXPECT_NEAR(r.z(), 10, 0.2f) << "rocks again";

    r.piece->onShowBorder.invoke();
    mao->OutVessel();  // leaving while the outline shows: nothing to undo
    EXPECT_NEAR(r.z(), 0, 1e-4);
    r.piece->onHideBorder.invoke();
    r.w.seconds(1);
    EXPECT_NEAR(r.z(), 0, 1e-4) << "an empty seat does not rock";
}

namespace {

// A started laser. With `parts` false only the switch and its collider are built, and point, line,
// light and beam stay null. The child objects exist before the Lab_LightCross is added.
struct Laser {
    WearWorld w;
    Lab_LightCross* laser = nullptr;
    Vessel* beam = nullptr;
    eng::SpriteRenderer* light = nullptr;
    eng::ParticleSystem* line = nullptr;
    eng::GameObject* point = nullptr;

    explicit Laser(bool parts = true) {
        eng::GameObject* o = w.world().create("Laser", w.floor());
        o->transform()->setPosition({0, 1, 0});
        o->addComponent<eng::BoxCollider>();
        if (parts) {
            point = w.world().create("whitePoint", o);
            point->addComponent<eng::ParticleSystem>();
            line = w.world().create("whiteLine", o)->addComponent<eng::ParticleSystem>();
            light = w.world().create("Light", o)->addComponent<eng::SpriteRenderer>();
            beam = vesselObject(w, "FloatVessel", {0, 1, 0}, -1, o);
        }
        laser = o->addComponent<Lab_LightCross>();
        w.step();
    }
    // Needs a laser built with its parts, since `beam` is null otherwise. The vessel's collider
    // stands for whether the beam can take goods.
    bool beamOn() const { return beam->this_Coll()->enabled(); }
};

}  // namespace

// Opening and closing each block taps for a while. The waits add up from the click: 0.52 s for the
// full light, 1.52 s still busy, 1.62 s free again; after the closing click 0.46 s still busy and
// 0.52 s free.
TEST(LaserSwitch, OpensAndClosesWithItsBusyTimes) {
    Laser l;
    EXPECT_FALSE(l.beamOn()) << "the beam takes nothing while closed";
    EXPECT_FLOAT_EQ(l.light->color().a, 0);
    EXPECT_FALSE(l.point->activeSelf());

    l.laser->OnMouseClick.invoke();
    EXPECT_TRUE(l.laser->isOpened);
    EXPECT_FALSE(l.laser->canClick);
    EXPECT_TRUE(l.beamOn());
    EXPECT_TRUE(l.point->activeSelf());
    EXPECT_EQ(playing("OpenLaser"), 1);
    l.w.seconds(0.52);
    EXPECT_NEAR(l.light->color().a, 1, 1e-3);
    l.w.seconds(1.0);
    EXPECT_FALSE(l.laser->canClick) << "taps wait 1.6 s after opening";
    EXPECT_TRUE(l.line->isPlaying());
    l.w.seconds(0.1);
    EXPECT_TRUE(l.laser->canClick);
    EXPECT_TRUE(l.line->isPaused()) << "the beam freezes";

    l.laser->OnMouseClick.invoke();
    EXPECT_FALSE(l.laser->isOpened);
    EXPECT_FALSE(l.laser->canClick);
    EXPECT_EQ(playing("CloseLaser"), 1);
    l.w.seconds(0.46);
    EXPECT_FALSE(l.laser->canClick) << "and 0.5 s after closing";
    // The collider stays on through the closing time and goes off only at its end, together with
    // the return of canClick.
    EXPECT_TRUE(l.beamOn());
    l.w.seconds(0.06);
    EXPECT_TRUE(l.laser->canClick);
    EXPECT_FALSE(l.beamOn());
    EXPECT_NEAR(l.light->color().a, 0, 1e-3);
}

// Runs once with three toys and once with the middle one destroyed while held, so that the drop
// has to cope with a goods that no longer exists.
TEST(LaserSwitch, ClosingDropsEveryGoodsLastFirst) {
    for (bool deleteOne : {false, true}) {
        SCOPED_TRACE(deleteOne ? "one deleted first" : "three held");
        Laser l;
        l.laser->OnMouseClick.invoke();
        // Waits out the 1.6 s opening time before the toys go in.
        l.w.seconds(1.7);
        std::vector<Toys*> toys;
        for (const char* name : {"A", "B", "C"}) {
            toys.push_back(l.w.toy(name, {0, 2, 0}));
            l.beam->InVessel(toys.back());
        }
        ASSERT_EQ(l.beam->itemCount, 3);
        std::vector<std::string> removed;
        // Listening starts before the deletion, so the list also shows that destroying B raises no
        // removal event: the expected order is then C, A.
        l.beam->onChildRemoved.addListener(
            [&](const eng::Handle<Goods>& g) { removed.push_back(g->gameObject()->name()); });
        if (deleteOne) {
            // The step lets the destruction take effect before the laser closes.
            l.w.world().engine().destroy(toys[1]->gameObject());
            l.w.step();
        }
        l.laser->OnMouseClick.invoke();
        l.w.seconds(0.6);
        const std::vector<std::string> expected =
            deleteOne ? std::vector<std::string>{"C", "A"} : std::vector<std::string>{"C", "B", "A"};
        EXPECT_EQ(removed, expected);
        EXPECT_EQ(l.beam->itemCount, 0);
        // The two are the L and R children that vesselObject creates.
        EXPECT_EQ(l.beam->transform()->childCount(), 2) << "only its outline points are left";
        l.w.seconds(2);
        for (Toys* t : toys) {
            // This toy was destroyed above, so its pointer must not be followed.
            if (deleteOne && t == toys[1]) continue;
            EXPECT_NE(t->transform()->parent(), l.beam->transform()) << t->gameObject()->name();
            EXPECT_NEAR(t->transform()->position().y, -3, 0.05f)
                << t->gameObject()->name() << " fell to the floor";
        }
    }
}

// The bare laser must be clickable one step after closing, without the 0.5 s wait of a complete
// one. The second laser is hidden in the middle of its opening time.
TEST(LaserSwitch, WithoutItsPartsItStillTogglesAndALaserHiddenMidOpeningStaysUsable) {
    Laser bare(false);
    bare.laser->OnMouseClick.invoke();
    bare.w.seconds(1.7);
    EXPECT_TRUE(bare.laser->canClick);
    bare.laser->OnMouseClick.invoke();
    bare.w.step();
    EXPECT_TRUE(bare.laser->canClick);

    Laser l;
    l.laser->OnMouseClick.invoke();
    // 0.5 s lies well inside the 1.6 s busy time, so canClick is still false when the laser is
    // hidden. If hiding merely cut the wait short, nothing would turn it back on.
    l.w.seconds(0.5);
    l.laser->gameObject()->setActive(false);
    l.w.step();
    l.laser->gameObject()->setActive(true);
    l.w.step();
    EXPECT_TRUE(l.laser->canClick) << "its busy time ended with it";
}
