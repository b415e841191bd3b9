// Drawers and cupboards: the drawer's looks and move, a tap during its close; cupboards by their
// own button and by their looks' buttons; the glass cabinet closed and opened with a toy inside.
#include <gtest/gtest.h>

#include "SwitchWorld.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/furniture/props/switch/OpenCloseDrawer.h"
#include "game/furniture/props/switch/OpenCloseShelf.h"
#include "game/furniture/props/switch/OpenCloseShelf_Coll.h"
#include "game/play/vessels/Vessel.h"

using namespace switchtest;
using nlohmann::json;

namespace {

// The dresser carries the collider and the button, and the sliding box is the separate child
// Drawer, one unit lower when open. Both looks are listed without an active flag, so the component
// has to hide Opened itself at start for the test's first checks to hold.
json drawer() {
    return {{"name", "Dresser"},
            {"components",
             {{{"type", "BoxCollider"}},
              {{"type", "MyCollButton"}},
              {{"type", "OpenCloseDrawer"},
               {"openStateLocalPos", {0, -1, 0}},
               {"closeStateLocalPos", {0, 0, 0}}}}},
            {"children", {{{"name", "Drawer"}}, {{"name", "Opened"}}, {{"name", "Closed"}}}}};
}

}  // namespace

TEST(Drawer, OpensAtOnceClosesAtTheEndAndATapMidCloseWins) {
    SwitchWorld w(json::array({drawer()}));
    auto* d = w.get<tt::OpenCloseDrawer>("Dresser");
    eng::Transform* box = w.find("Dresser/Drawer")->transform();
    // Looked up anew on each call, and by a path that must also find hidden objects, since one of
    // the two looks is inactive whenever these are read.
    auto opened = [&] { return w.find("Dresser/Opened")->activeSelf(); };
    auto closed = [&] { return w.find("Dresser/Closed")->activeSelf(); };
    EXPECT_FALSE(opened());
    EXPECT_TRUE(closed());
    EXPECT_EQ(w.playing("closeChouTi"), 0) << "the start state plays no sound";

    w.tap("Dresser");
    EXPECT_TRUE(opened());
    EXPECT_FALSE(closed());
    EXPECT_EQ(w.playing("openChouTi"), 1);
    w.seconds(0.3);
    EXPECT_NEAR(box->localPosition().y, -1.0f, 1e-4);

    w.tap("Dresser");  // closing: the open look stays until the drawer is in
    w.seconds(0.1);
    EXPECT_TRUE(opened());
    // Strictly above -1 proves the close is already moving the box while the open look is still
    // shown.
    EXPECT_GT(box->localPosition().y, -1.0f);
    w.tap("Dresser");  // opened again mid-close: the close is killed without its ending
    EXPECT_TRUE(d->isOpened);
    // Longer than a whole move, so an ending left over from the killed close would have run by now
    // and swapped the looks.
    w.seconds(0.4);
    EXPECT_TRUE(opened()) << "the old close never hides the open look";
    EXPECT_FALSE(closed());
    EXPECT_NEAR(box->localPosition().y, -1.0f, 1e-4);

    w.tap("Dresser");
    w.seconds(0.3);
    EXPECT_FALSE(opened());
    EXPECT_TRUE(closed());
    EXPECT_NEAR(box->localPosition().y, 0.0f, 1e-4);
}

// Covers both places a button can sit: on the prop itself, or one on each look, where the prop has
// no collider of its own.
TEST(Cupboards, ByTheirOwnButtonOrByTheirLooksButtons) {
    json own = {{"name", "Wardrobe"},
                {"components",
                 {{{"type", "BoxCollider"}},
                  {{"type", "MyCollButton"}},
                  {{"type", "OpenCloseShelf"}, {"openShlf_Sound", "openClothesShelf"}}}},
                {"children", {{{"name", "Opened"}}, {{"name", "Closed"}}}}};
    // Starts from isOpened true, so the first tap has to go to the button on Opened.
    json byLooks = {
        {"name", "Cupboard"},
        {"components", {{{"type", "OpenCloseShelf"}, {"isOpened", true}}}},
        {"children",
         {{{"name", "Opened"}, {"components", {{{"type", "BoxCollider"}}, {{"type", "MyCollButton"}}}}},
          {{"name", "Closed"}, {"components", {{{"type", "BoxCollider"}}, {{"type", "MyCollButton"}}}}}}}};
    SwitchWorld w(json::array({own, byLooks}));
    std::vector<bool> events;
    // Added after the world is built, so the list holds only what the taps raise; each value is
    // the state just entered, hence true and then false.
    w.get<tt::OpenCloseShelf>("Wardrobe")->onOpenCloseShelf.addListener([&](const bool& o) {
        events.push_back(o);
    });
    EXPECT_FALSE(w.find("Wardrobe/Opened")->activeSelf());
    w.tap("Wardrobe");
    EXPECT_TRUE(w.find("Wardrobe/Opened")->activeSelf());
    EXPECT_FALSE(w.find("Wardrobe/Closed")->activeSelf());
    EXPECT_EQ(w.playing("openClothesShelf"), 1);
    w.tap("Wardrobe");
    EXPECT_EQ(events, (std::vector<bool>{true, false}));

    EXPECT_TRUE(w.find("Cupboard/Opened")->activeSelf()) << "the scene's open state";
    w.tap("Cupboard/Opened");
    EXPECT_TRUE(w.find("Cupboard/Closed")->activeSelf());
    // The tap goes to the other look this time, because the first tap hid Opened together with its
    // button.
    w.tap("Cupboard/Closed");
    EXPECT_TRUE(w.find("Cupboard/Opened")->activeSelf());
}

TEST(Cupboards, TheGlassCabinetKeepsItsToyInPlaceAndUntouchableWhileClosed) {
    // The toy sits inside the shelf vessel, which sits inside Opened. Switching Opened off would
    // take both with it, so closing has to work on the renderer and the colliders instead.
    json cabinet = {
        {"name", "Cabinet"},
        {"components",
         {{{"type", "BoxCollider"}}, {{"type", "MyCollButton"}}, {{"type", "OpenCloseShelf_Coll"}}}},
        {"children",
         {{{"name", "Opened"},
           {"components", {{{"type", "SpriteRenderer"}}}},
           {"children",
            {{{"name", "ShelfVessel"},
              {"components", {{{"type", "BoxCollider2D"}, {"size", {2, 0.5}}}, {{"type", "Vessel"}}}},
              {"children",
               {{{"name", "Toy"},
                 {"position", {0, 0.3, 0}},
                 {"components", {{{"type", "BoxCollider"}}, {{"type", "TouchItem"}}}}}}}}}}},
          {{"name", "Closed"}}}}};
    SwitchWorld w(json::array({cabinet}));
    auto* toyColl = w.find("Cabinet/Opened/ShelfVessel/Toy")->getComponent<eng::BoxCollider>();
    auto* vesselColl = w.find("Cabinet/Opened/ShelfVessel")->getComponent<eng::Collider2D>();
    auto* glass = w.find("Cabinet/Opened")->getComponent<eng::SpriteRenderer>();
    // A copy taken before the first tap, so each pass compares with the starting place and not
    // with the pass before.
    const eng::Vector3 toyAt = w.find("Cabinet/Opened/ShelfVessel/Toy")->transform()->position();
    // The value is the state expected at the top of the pass, and the tap at the bottom leads to
    // the next one: closed at start, open after one tap, closed after two. The third pass shows
    // that closing again switches off what opening switched on.
    for (bool open : {false, true, false}) {
        SCOPED_TRACE(open ? "open" : "closed");
        EXPECT_TRUE(w.find("Cabinet/Opened")->activeSelf()) << "the contents stay active";
        EXPECT_EQ(w.find("Cabinet/Closed")->activeSelf(), !open);
        EXPECT_EQ(glass->enabled(), open);
        EXPECT_EQ(toyColl->enabled(), open) << "the toy can be dragged only when open";
        EXPECT_EQ(vesselColl->enabled(), open) << "the shelf takes goods only when open";
        EXPECT_EQ(w.find("Cabinet/Opened/ShelfVessel/Toy")->transform()->position(), toyAt);
        w.tap("Cabinet");
    }
}
