// The drink machines: the fill on a stepped clock with its one sound, the goods they leave alone,
// a cup taken out or destroyed mid-fill, and a second put-in during a fill.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "MachineRoom.h"
#include "engine/core/Engine.h"
#include "game/furniture/props/machines/CoffeeMechine.h"
#include "game/furniture/props/machines/Floor_WaterMechine.h"
#include "game/furniture/props/machines/WaterMechine.h"

using namespace tt;
using namespace machinetest;

namespace {

// One row of the table that the tests run through. `stream` is the path from the machine's object
// to the part that grows while pouring, and `drink` is the full name of the cup child that has to
// appear.
struct Machine {
    const char* what;
    // Adds the machine and its parts to the object.
    std::function<FillingMachine*(WearWorld&, eng::GameObject*)> build;
    const char* stream;
    std::string drink;  // the cup's drink child
    const char* sound;  // the clip it plays, or null
    bool lever;
};

const Machine kMachines[] = {
    {"coffee machine",
     [](WearWorld& w, eng::GameObject* o) -> FillingMachine* {
         // The only machine here with a lever, the "bar" child, which is why its row ends in true.
         w.world().create("bar", o);
         w.world().create("coffee", o);
         auto* m = o->addComponent<CoffeeMechine>();
         m->soundType = SoundType::makeJuice;
         return m;
     },
     "coffee", "water_coffee", "makeJuice", true},
    {"juice dispenser",
     [](WearWorld& w, eng::GameObject* o) -> FillingMachine* {
         w.world().create("juice", o);
         auto* m = o->addComponent<Floor_WaterMechine>();
         // The name is given without the prefix, while the cup child it fills is "water_juice".
         // The water cooler below is given the full child name instead.
         m->waterName = "juice";
         return m;
     },
     "juice", "water_juice", "addCoffee", false},
    {"water cooler",
     [](WearWorld& w, eng::GameObject* o) -> FillingMachine* {
         // The inner create runs first, so the stream lies one level down, under "Spout", and not
         // directly under the machine.
         w.world().create("water_milk", w.world().create("Spout", o));
         auto* m = o->addComponent<WaterMechine>();
         m->waterName = "water_milk";
         return m;
     },
     "Spout/water_milk", "water_milk", nullptr, false},
};

// A world with one machine in it and pointers to its moving parts. The world is a member, so the
// pointers are good for as long as the rig is, and each test case gets a fresh one.
struct Rig {
    WearWorld w;
    Vessel* vessel = nullptr;
    FillingMachine* machine = nullptr;
    eng::Transform* stream = nullptr;
    eng::Transform* lever = nullptr;

    Rig(const Machine& m, int capacity = 1) {
        vessel = vesselObject(w, "Machine", {0, 0, 0}, capacity);
        vessel->Mytitle = _MyTitleEnum::cup;
        machine = m.build(w, vessel->gameObject());
        // The machine starts in this step, after its parts were created, and hides its stream. The
        // lookups below only read what is already there.
        w.step();
        stream = vessel->transform()->find(m.stream);
        // Machines without a "bar" leave the lever null, and leverZ then reports 0, so the lever
        // checks can run for each machine.
        if (eng::Transform* bar = vessel->transform()->find("bar")) lever = bar;
    }
    float streamY() const { return stream->localScale().y; }
    float leverZ() const { return lever ? angleZ(lever) : 0; }
};

// Cup children for every machine's drink.
const std::vector<std::string> kDrinks{"coffee", "juice", "milk"};

}  // namespace

TEST(Filling, EachMachinePoursOnceOnTheClockAndShowsOnlyItsDrink) {
    for (const Machine& m : kMachines) {
        SCOPED_TRACE(m.what);
        Rig r(m);
        EXPECT_FLOAT_EQ(r.streamY(), 0) << "the stream starts hidden";
        Cup* c = cup(r.w, "Cup", {0, 0.5f, 0}, kDrinks);
        r.vessel->InVessel(c);
        // All the times below count from the put-in. The pour starts at 0.5 s and the drink shows
        // 0.4 s later, at 0.9, so the looks at 0.84 and 0.94 fall on either side of it.
        r.w.seconds(0.44);
        EXPECT_FLOAT_EQ(r.streamY(), 0) << "waits 0.5 s first";
        EXPECT_TRUE(c->isEmpty);
        r.w.seconds(0.1);  // 0.54: pouring, with the machine's sound alone
        EXPECT_GT(r.streamY(), 0);
        if (m.sound) {
            EXPECT_EQ(playing(m.sound), 1);
        }
        // The machine's own sound is skipped, so the other one must be silent. For the water
        // cooler, whose sound is null, both must be.
        for (const char* other : {"makeJuice", "addCoffee"}) {
            if (!m.sound || std::string(other) != m.sound) {
                EXPECT_EQ(playing(other), 0) << other;
            }
        }
        r.w.seconds(0.3);  // 0.84: poured for 0.3 s
        EXPECT_NEAR(r.streamY(), 1, 1e-3);
        if (m.lever) {
            EXPECT_NEAR(r.leverZ(), 30, 0.1f);
        }
        EXPECT_TRUE(c->isEmpty) << "the drink shows 0.4 s after the pour starts";
        r.w.seconds(0.1);  // 0.94
        EXPECT_FALSE(c->isEmpty);
        // Goes through all the drinks the cup could hold, so a second child shown by mistake fails
        // as well as a missing one.
        for (const std::string& d : kDrinks) {
            const std::string child = Cup::kDrinkPrefix + d;
            EXPECT_EQ(shows(c, child), child == m.drink) << child;
        }
        r.w.seconds(0.2);  // 1.14: the stream is gone at once, the lever turns back
        EXPECT_FLOAT_EQ(r.streamY(), 0);
        // Brings the clock to 1.49 s, by which time the lever is back and the sound, not having
        // been started again, is over.
        r.w.seconds(0.35);
        EXPECT_NEAR(r.leverZ(), 0, 0.1f);
        if (m.sound) {
            EXPECT_EQ(playing(m.sound), 0) << "played once";
        }
    }
}

// A fill needs three things together: a cup, an empty one, and the machine's own drink child on
// it. Each case below takes one of them away, and the machine must then do nothing at all.
TEST(Filling, LeavesFullCupsAndOtherGoodsAlone) {
    for (const Machine& m : kMachines) {
        SCOPED_TRACE(m.what);
        struct Case {
            const char* what;
            std::function<Goods*(WearWorld&)> make;
        };
        const std::string drink = m.drink;
        const Case cases[] = {
            {"a full cup",
             [&](WearWorld& w) {
                 Cup* c = cup(w, "Full", {0, 0.5f, 0}, kDrinks, "juice");
                 c->isEmpty = false;
                 return static_cast<Goods*>(c);
             }},
            {"a cup without the drink child",
             [](WearWorld& w) {
                 return static_cast<Goods*>(cup(w, "Tea", {0, 0.5f, 0}, {"tea"}));
             }},
            {"the drink child but no cup",
             [&](WearWorld& w) {
                 // Has the right child, hidden as on an empty cup, but the object is a toy, so the
                 // child's name alone must not start a fill.
                 eng::GameObject* o = w.itemObject("Toy", {0, 0.5f, 0}, {0.5f, 0.5f});
                 w.world().create(drink, o)->setActive(false);
                 return static_cast<Goods*>(w.finish<Toys>(o, {0.5f, 0.5f}));
             }},
        };
        for (const Case& k : cases) {
            SCOPED_TRACE(k.what);
            Rig r(m);
            Goods* g = k.make(r.w);
            // The child may be visible beforehand, since the full cup is made with juice and one
            // machine pours juice. The check is therefore that nothing changed, not that nothing
            // shows.
            const bool before = shows(g, drink);
            r.vessel->InVessel(g);
            // As long as a whole fill including the lever's return, so a fill that had started
            // would have left its mark.
            r.w.seconds(1.5);
            EXPECT_FLOAT_EQ(r.streamY(), 0);
            EXPECT_NEAR(r.leverZ(), 0, 1e-3);
            if (m.sound) {
                EXPECT_EQ(playing(m.sound), 0);
            }
            EXPECT_EQ(shows(g, drink), before);
            EXPECT_FALSE(r.machine->Filling());
        }
    }
}

TEST(Filling, ACupTakenOutOrDestroyedMidFillStopsIt) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "taken out");
        Rig r(kMachines[0]);
        Cup* c = cup(r.w, "Cup", {0, 0.5f, 0}, kDrinks);
        // The handle turns false once the cup is destroyed. In that branch the raw pointer is not
        // used again.
        eng::Handle<Cup> held(c);
        r.vessel->InVessel(c);
        // 0.1 s into the pour and 0.3 s before the drink would show, so the stream is open while
        // the cup is still empty.
        r.w.seconds(0.6);
        ASSERT_GT(r.streamY(), 0) << "pouring";
        if (destroy)
            r.w.world().engine().destroy(c->gameObject());
        else
            c->OutVessel();
        r.w.step();
        // The immediate snap back is asked only of a cup that is taken out. After a destroyed one
        // the stream just has to be gone by the later check.
        if (!destroy) {
            EXPECT_FLOAT_EQ(r.streamY(), 0) << "snaps back at once";
        }
        r.w.seconds(1.5);
        EXPECT_FLOAT_EQ(r.streamY(), 0);
        EXPECT_NEAR(r.leverZ(), 0, 0.1f) << "the lever turns back";
        EXPECT_FALSE(r.machine->Filling());
        if (!destroy) {
            EXPECT_TRUE(c->isEmpty) << "stays empty";
            EXPECT_FALSE(shows(c, "water_coffee"));
        } else {
            EXPECT_FALSE(held);
        }
    }
}

// A capacity of 2 lets both cups stand in the machine at once. The second goes in at 0.7 s, before
// the first one's drink is due at 0.9, and starts a fill of its own whose drink is due at about
// 1.6.
TEST(Filling, ASecondPutInStopsTheFillUnderWay) {
    Rig r(kMachines[0], 2);
    Cup* first = cup(r.w, "First", {-0.5f, 0.5f, 0}, kDrinks);
    Cup* second = cup(r.w, "Second", {0.5f, 0.5f, 0}, kDrinks);
    r.vessel->InVessel(first);
    r.w.seconds(0.7);
    r.vessel->InVessel(second);
    // Reaches 2.7 s, past the second fill and the lever's return, so a first fill that had merely
    // been delayed would show as well.
    r.w.seconds(2);
    EXPECT_TRUE(first->isEmpty) << "its fill was stopped";
    EXPECT_FALSE(second->isEmpty);
    EXPECT_FLOAT_EQ(r.streamY(), 0);
    EXPECT_NEAR(r.leverZ(), 0, 0.1f);
}
