// Sliding doors and the fountain: their timelines, their events and looks, and a tap during a
// move; each missing part logged, with the prop idle rather than stuck.
#include <gtest/gtest.h>

#include "SwitchWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/furniture/props/switch/OpenLight.h"
#include "game/furniture/props/switch/Rest_SpaceBarn.h"
#include "game/furniture/props/switch/WaterPool.h"

using namespace switchtest;
using nlohmann::json;

namespace {

// The doors' own positions, -0.5 and 0.5, are their closed places; only the open ones, -2 and 2,
// are given to the component. Its paths start at the room, Floor2, while the tests look objects up
// from below it. Keep Rest_SpaceBarn third in the components, as the missing-parts test erases a
// key from index 2.
json doors() {
    return {{"name", "Closet"},
            {"components",
             {{{"type", "BoxCollider"}},
              {{"type", "MyCollButton"}},
              {{"type", "Rest_SpaceBarn"},
               {"leftDoor", "Floor2/Closet/Left"},
               {"rightDoor", "Floor2/Closet/Right"},
               {"left_OpenPos", {-2, 0, 0}},
               {"right_OpenPos", {2, 0, 0}},
               {"openBarn_SoundType", "openDoor"}}}},
            {"children",
             {{{"name", "Left"}, {"position", {-0.5, 0, 0}}},
              {{"name", "Right"}, {"position", {0.5, 0, 0}}},
              {{"name", "Opened"}}}}};
}

// The pool's scale of 0.3 is where its growth begins, not what is seen at start: the component
// reads it and then empties the pool to zero.
json fountain() {
    return {{"name", "Fountain"},
            {"components",
             {{{"type", "BoxCollider"}},
              {{"type", "MyCollButton"}},
              {{"type", "WaterPool"}, {"water", "Floor2/Fountain/Water"}, {"pool", "Floor2/Fountain/Pool"}}}},
            {"children", {{{"name", "Water"}}, {{"name", "Pool"}, {"scale", {0.3, 0.3, 1}}}}}};
}

}  // namespace

// Opening raises its event at the tap, closing raises its own only when the slide ends. A full
// slide fits in 0.6 s, and 0.25 s stops inside one.
TEST(Doors, SlideWithTheirEventsAndTheInsideShownOnlyWhileOpen) {
    SwitchWorld w(json::array({doors()}));
    std::vector<bool> events;
    w.get<tt::Rest_SpaceBarn>("Closet")->onOpenCloseBarn.addListener(
        [&](const bool& o) { events.push_back(o); });
    eng::Transform* right = w.find("Closet/Right")->transform();
    eng::Transform* left = w.find("Closet/Left")->transform();
    EXPECT_FALSE(w.find("Closet/Opened")->activeSelf()) << "closed at start";

    w.tap("Closet");
    EXPECT_EQ(events, (std::vector<bool>{true}));
    EXPECT_TRUE(w.find("Closet/Opened")->activeSelf()) << "shown as opening starts";
    EXPECT_EQ(w.playing("openDoor"), 1);
    w.seconds(0.6);
    EXPECT_NEAR(right->localPosition().x, 2.0f, 1e-4);
    EXPECT_NEAR(left->localPosition().x, -2.0f, 1e-4);

    w.tap("Closet");
    w.seconds(0.25);
    EXPECT_TRUE(w.find("Closet/Opened")->activeSelf()) << "still shown while closing";
    w.tap("Closet");  // reopened mid-close: the close is killed, no closing event
    w.seconds(0.6);
    // True comes twice in a row, so a listener cannot count on the values alternating: a close cut
    // short raises nothing, yet the reopening still raises its event.
    EXPECT_EQ(events, (std::vector<bool>{true, true}));
    EXPECT_TRUE(w.find("Closet/Opened")->activeSelf());
    EXPECT_NEAR(right->localPosition().x, 2.0f, 1e-4);

    w.tap("Closet");
    w.seconds(0.6);
    EXPECT_EQ(events, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(w.find("Closet/Opened")->activeSelf()) << "hidden when the right door is in";
    // Back at the x the door had in the scene, since no closed position is configured.
    EXPECT_NEAR(right->localPosition().x, 0.5f, 1e-4);
}

// From one tap the jet is part grown at 0.3 s and full at 0.6 s; the pool is past 0.3 at 1.6 s and
// full at 2.8 s. The later waits rest on these times.
TEST(Fountain, TheTimelineAndATapWhileOpeningAndWhileClosing) {
    SwitchWorld w(json::array({fountain()}));
    eng::Transform* water = w.find("Fountain/Water")->transform();
    eng::Transform* pool = w.find("Fountain/Pool")->transform();
    EXPECT_EQ(water->localScale().y, 0.0f);
    EXPECT_EQ(pool->localScale(), eng::Vector3(0));

    w.tap("Fountain");
    EXPECT_EQ(w.playing("waterPool"), 1);
    w.seconds(0.3);
    EXPECT_GT(water->localScale().y, 0.0f);
    EXPECT_EQ(pool->localScale(), eng::Vector3(0)) << "the pool waits for the jet";
    w.seconds(0.3);
    EXPECT_NEAR(water->localScale().y, 1.0f, 1e-4);
    w.seconds(1.0);
    EXPECT_GT(pool->localScale().x, 0.3f) << "from its start scale toward full";
    w.seconds(1.2);
    EXPECT_NEAR(pool->localScale().x, 1.0f, 1e-4);

    w.tap("Fountain");  // off: sound and jet at once, the pool back to its start scale, then gone
    EXPECT_EQ(w.playing("waterPool"), 0);
    EXPECT_EQ(water->localScale().y, 0.0f);
    w.seconds(1.0);
    EXPECT_GT(pool->localScale().x, 0.3f);
    w.tap("Fountain");  // on again while the pool shrinks: the shrink is killed
    // This wait and the next add up to 2.7 s, past the end of the old shrink, so had it lived on
    // it would have emptied the pool.
    w.seconds(0.6);
    EXPECT_NEAR(water->localScale().y, 1.0f, 1e-4);
    w.seconds(2.1);
    EXPECT_NEAR(pool->localScale().x, 1.0f, 1e-4);

    w.tap("Fountain");
    w.seconds(2.1);
    EXPECT_EQ(pool->localScale(), eng::Vector3(0));
    w.tap("Fountain");  // on, then off again while the jet still grows
    w.seconds(0.2);
    w.tap("Fountain");
    EXPECT_EQ(water->localScale().y, 0.0f);
    // Long enough for the jet to finish and the pool to grow, had the opening not been stopped.
    w.seconds(2.5);
    EXPECT_EQ(pool->localScale(), eng::Vector3(0)) << "the pool never started; it stays empty";
    EXPECT_EQ(w.playing("waterPool"), 0);

    w.tap("Fountain");
    EXPECT_EQ(w.playing("waterPool"), 1);
    // Hidden while still switched on, so showing it again has to restart the loop without a tap.
    w.find("Fountain")->setActive(false);
    EXPECT_EQ(w.playing("waterPool"), 0) << "its loop stops when it is hidden";
    w.find("Fountain")->setActive(true);
    EXPECT_EQ(w.playing("waterPool"), 1) << "and comes back once, not twice";
}

// Seven props, each lacking something different, share one world, so a prop that failed to start
// would also disturb the others.
TEST(MissingParts, EachIsLoggedAndThePropStaysIdle) {
    // Must exist before the world, because the messages are logged while the props start.
    eng::LogCapture log;
    json bareDoors = doors();
    bareDoors["components"][2].erase("rightDoor");
    json bareFountain = {{"name", "Bare"},
                         {"components", {{{"type", "MyCollButton"}}, {{"type", "WaterPool"}}}}};
    // Names neither water nor pool but has two children, so W is taken as the water and P as the
    // pool; it is the one prop here that still works in full.
    json childFountain = {{"name", "ByChildren"},
                          {"components", {{{"type", "MyCollButton"}}, {{"type", "WaterPool"}}}},
                          {"children", {{{"name", "W"}}, {{"name", "P"}}}}};
    json bareLamp = {{"name", "NoLight"},
                     {"components", {{{"type", "BoxCollider"}}, {{"type", "OpenLight"}}}}};
    json bareCabinet = {{"name", "Cab"},
                        {"components", {{{"type", "MyCollButton"}}, {{"type", "OpenCloseShelf_Coll"}}}},
                        {"children", {{{"name", "Opened"}}}}};
    json bareDrawer = {{"name", "NoDrawer"},
                       {"components", {{{"type", "MyCollButton"}}, {{"type", "OpenCloseDrawer"}}}},
                       {"children", {{{"name", "Opened"}}, {{"name", "Closed"}}}}};
    json bareDB = {{"name", "NoArmature"},
                   {"components", {{{"type", "MyCollButton"}}, {{"type", "OpenLightDB"}}}}};
    SwitchWorld w(
        json::array({bareDoors, bareFountain, childFountain, bareLamp, bareCabinet, bareDrawer, bareDB}));
    // Fragments in the order of the props above, one for each.
    for (const char* line :
         {"no right door", "no water or no pool", "taking children 0 and 1", "no light child",
          "needs both 'Opened' and 'Closed'", "no child 'Drawer'", "no armature"})
        EXPECT_TRUE(log.contains(line)) << line;
    // ByChildren is left out, because a tap here would turn it on and the later one would then
    // turn it off.
    for (const char* prop : {"Closet", "Bare", "NoLight", "Cab", "NoDrawer", "NoArmature"}) w.tap(prop);
    w.seconds(1.0);
    EXPECT_FALSE(w.get<tt::Rest_SpaceBarn>("Closet")->isOpened) << "taps ignored, nothing busy";
    // A single step would read 0.05, far outside the tolerance.
    EXPECT_NEAR(w.dark(), 0.0f, 1e-5) << "neither lamp stepped the darkness";
    // The drawer without its box swaps its looks at once.
    EXPECT_TRUE(w.find("NoDrawer/Opened")->activeSelf());
    // The fountain that took its children works.
    w.tap("ByChildren");
    // The same 0.6 s the jet needs in the fountain's own test.
    w.seconds(0.6);
    EXPECT_NEAR(w.find("ByChildren/W")->transform()->localScale().y, 1.0f, 1e-4);
}
