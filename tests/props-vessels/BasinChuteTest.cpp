// The bobbing basin, the chute that passes goods on, the put-in one frame after start and the
// tag match of a drop target.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "game/furniture/props/vessels/CustomTitle.h"
#include "game/furniture/props/vessels/CustomTitleTarget.h"
#include "game/furniture/props/vessels/EndToTargetVessel.h"
#include "game/furniture/props/vessels/StartGetInVessel.h"
#include "game/furniture/props/vessels/floatVessel.h"
#include "support/WearWorld.h"

using namespace tt;
using weartest::WearWorld;

namespace {

// A started vessel of type T at `pos` with a flat two-point outline 4 wide and a 4 x 2 collider.
template <class T>
T* vessel(WearWorld& w, const std::string& name, eng::Vector3 pos, bool start = true) {
    eng::GameObject* o = w.world().create(name, w.floor());
    o->transform()->setPosition(pos);
    // The two children at x -2 and 2 are the ends of the outline, 4 wide like the collider.
    // pointCount below has to match their number.
    w.world().create("L", o)->transform()->setLocalPosition({-2, 0, 0});
    w.world().create("R", o)->transform()->setLocalPosition({2, 0, 0});
    o->addComponent<eng::BoxCollider2D>()->setSize({4, 2});
    // The fields are set between adding the component and the first step, so the vessel starts
    // with them in place.
    auto* v = o->addComponent<T>();
    v->Mytitle = _MyTitleEnum::rock;
    v->pointCount = 2;
    // Pass false when more components or fields must be set before the vessel starts; the caller
    // then has to step the world itself.
    if (start) w.step();
    return v;
}

// The highest local y the item reaches over `seconds`.
float peakY(WearWorld& w, Goods* item, double seconds) {
    // Begins with the present height, so an item that only sinks reports where it was at the call.
    float peak = item->transform()->localPosition().y;
    for (double t = 0; t < seconds; t += WearWorld::kStep) {
        w.step();
        peak = std::max(peak, item->transform()->localPosition().y);
    }
    return peak;
}

}  // namespace

TEST(FloatBasin, BobsOnlyOnceThePutInHasEnded) {
    WearWorld w;
    auto* basin = vessel<floatVessel>(w, "Basin", {0, 0, 0});
    // An ease that takes time is needed here: with Unset the put-in has no movement to wait for,
    // and the order of put-in and bob could not be seen.
    basin->putInEase = eng::Ease::OutQuad;
    basin->FloatY = 0.5f;
    basin->floatDuration = 1;
    Toys* boat = w.toy("Boat", {0, 2, 0});
    basin->InVessel(boat, {0, 2, 0});
    ASSERT_TRUE(boat->move_Tween.isActive()) << "the put-in moves the boat";
    EXPECT_FALSE(boat->moveY_Tween.isActive()) << "no bob during the put-in";
    w.seconds(3);
    ASSERT_TRUE(boat->moveY_Tween.isActive());
    // Rewinding brings the boat to the bottom of its bob, so the resting height can be read
    // exactly, whatever phase the bob had reached after 3 s.
    boat->moveY_Tween.rewind();
    const float base = boat->transform()->localPosition().y;
    boat->moveY_Tween.play();
    // With 1 s each way, 2.2 s covers a full rise and fall, so the top is passed whatever the
    // phase.
    EXPECT_NEAR(peakY(w, boat, 2.2), base + 0.5f, 0.02f);
    // At 2.2 s the boat is early in its second rise, well below the top. A bob that stopped at its
    // highest point would fail.
    EXPECT_LT(boat->transform()->localPosition().y, base + 0.5f) << "it comes back down: a yoyo";

    boat->OutVessel();
    EXPECT_FALSE(boat->moveY_Tween.isActive()) << "a pick-up ends the bob";
}

TEST(FloatBasin, NoBobWhenOffOrPickedUpEarly) {
    WearWorld w;
    auto* basin = vessel<floatVessel>(w, "Basin", {0, 0, 0});
    basin->putInEase = eng::Ease::OutQuad;
    // Switched off first to show that a finished put-in alone starts no bob; it is switched on
    // again for the second toy.
    basin->isFloat = false;
    Toys* still = w.toy("Still", {0, 2, 0});
    basin->InVessel(still, {0, 2, 0});
    w.seconds(2);
    EXPECT_FALSE(still->moveY_Tween.isActive()) << "isFloat off: it rests";

    basin->isFloat = true;
    Toys* early = w.toy("Early", {1, 2, 0});
    basin->InVessel(early, {1, 2, 0});
    // Two frames in, the put-in is still running, so the pick-up comes before the moment at which
    // the bob would begin.
    w.step(2);
    early->OutVessel();
    w.seconds(2);
    // Two seconds later the put-in would long have ended. A bob started by its end, despite the
    // pick-up, would show up here.
    EXPECT_FALSE(early->moveY_Tween.isActive()) << "picked up before it came to rest";
}

TEST(FloatBasin, FloatObjsTwiceKeepsOneBobAndOffRewinds) {
    WearWorld w;
    auto* basin = vessel<floatVessel>(w, "Basin", {0, 0, 0});
    basin->putInEase = eng::Ease::OutQuad;
    // Off during the put-in, so the resting height can be read before FloatObjs starts the first
    // bob.
    basin->isFloat = false;
    Toys* boat = w.toy("Boat", {0, 2, 0});
    basin->InVessel(boat, {0, 2, 0});
    w.seconds(2);
    const float base = boat->transform()->localPosition().y;
    basin->FloatObjs(true);
    // Stops part way through the bob on purpose: if the second call took the current height as its
    // base, the peak would rise above base + 0.5.
    w.seconds(0.5);
    basin->FloatObjs(true);  // over a running bob: replaced from the bob's base
    EXPECT_NEAR(peakY(w, boat, 2.2), base + 0.5f, 0.02f) << "one bob, not one bob on top of another";

    basin->FloatObjs(false);
    w.seconds(2.5);
    // The boat must return to the height it had before the bob, not stay at the height where it
    // was stopped.
    EXPECT_NEAR(boat->transform()->localPosition().y, base, 0.02f) << "rewound to rest";
    // FloatObjs also writes the setting, so goods put in later follow the last call.
    EXPECT_FALSE(basin->isFloat);
}

TEST(Chute, PassesTheGoodsOnWithItsOwnEventsAroundIt) {
    WearWorld w;
    auto* tray = vessel<Vessel>(w, "Tray", {0, -2, 0});
    // The tray gets a timed ease, so the ball travels after the hand-over and its final place is
    // checked only after a second.
    tray->putInEase = eng::Ease::Linear;
    auto* chute = vessel<EndToTargetVessel>(w, "Chute", {0, 2, 0});
    EXPECT_EQ(chute->putInEase, eng::Ease::Unset) << "its default computes without moving";
    chute->targetVessel = tray;
    std::vector<std::string> events;
    // All listeners write to one list, which shows the order across the two vessels and not just
    // the number of events.
    chute->onChildAdded.addListener([&](const eng::Handle<Goods>&) { events.push_back("chute in"); });
    chute->onChildRemoved.addListener([&](const eng::Handle<Goods>&) { events.push_back("chute out"); });
    tray->onChildAdded.addListener([&](const eng::Handle<Goods>&) { events.push_back("tray in"); });

    Toys* ball = w.toy("Ball", {1, 2.5f, 0});
    chute->InVessel(ball, {1, 2.5f, 0});
    // Checked without a step in between: the whole hand-over happens inside the InVessel call, and
    // the chute lets go before the tray takes over.
    EXPECT_EQ(events, (std::vector<std::string>{"chute in", "chute out", "tray in"}));
    EXPECT_EQ(ball->transform()->parent(), tray->transform());
    EXPECT_EQ(chute->itemCount, 0);
    // Together with the 0 above, this shows that the ball is counted by one vessel only.
    EXPECT_EQ(tray->itemCount, 1);
    w.seconds(1);
    // The ball was dropped 1 to the right of the chute's centre, and the tray is centred at the
    // same x, so it ends at x 1.
    EXPECT_NEAR(ball->transform()->position().x, 1, 0.05f) << "at the matching place of the tray";
}

TEST(Chute, RefusesAMissingTargetItselfOrALoop) {
    struct Case {
        const char* what;
        int loop;  // 0: no target, 1: itself, 2: two chutes pointing at each other
    };
    // Each case gets a new world, so vessels and counts from one cannot affect the next.
    for (const Case& k : {Case{"no target", 0}, Case{"itself", 1}, Case{"a loop of two", 2}}) {
        SCOPED_TRACE(k.what);
        WearWorld w;
        auto* chute = vessel<EndToTargetVessel>(w, "Chute", {0, 2, 0});
        auto* other = vessel<EndToTargetVessel>(w, "Other", {6, 2, 0});
        if (k.loop == 1) chute->targetVessel = chute;
        if (k.loop == 2) {
            chute->targetVessel = other;
            // Each chute passes on to the other, so without a refusal the hand-over would go round
            // without end.
            other->targetVessel = chute;
        }
        Toys* ball = w.toy("Ball", {1, 2.5f, 0});
        chute->InVessel(ball, {1, 2.5f, 0});
        w.seconds(0.5);
        EXPECT_EQ(ball->transform()->parent(), chute->transform()) << "stays where it was dropped";
        // Compared exactly: refusing also means that the ball is not nudged towards an outline.
        EXPECT_EQ(ball->transform()->position(), eng::Vector3(1, 2.5f, 0));
        // The chute keeps the ball as an ordinary vessel would, counted once, and in the loop case
        // the other chute never sees it.
        EXPECT_EQ(chute->itemCount, 1);
        EXPECT_EQ(other->itemCount, 0);
    }
}

TEST(StartGetIn, PutsTheGoodsInItsHomeOnceAFrameAfterStart) {
    WearWorld w;
    auto* box = vessel<Vessel>(w, "Box", {0, 0, 0});
    box->putInEase = eng::Ease::Linear;
    // The crate is made as a child of the box from the beginning, so being parented must not count
    // as a put-in by itself.
    eng::GameObject* o = w.itemObject("Crate", {0.5f, 1, 0}, {0.6f, 0.6f}, box->gameObject());
    o->addComponent<StartGetInVessel>();
    int added = 0;
    // Attached before the crate is finished, so that an early or doubled put-in would be counted
    // too.
    box->onChildAdded.addListener([&](const eng::Handle<Goods>&) { ++added; });
    Toys* crate = w.finish<Toys>(o, {0.6f, 0.6f});
    w.seconds(1);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(box->itemCount, 1) << "counted once";
    // The crate must also know its vessel, as being a child in the hierarchy does not set that
    // link by itself.
    EXPECT_EQ(crate->parentVessel.get(), box);
}

TEST(TitleTags, OnlyAnExactTagRaisesInAndOut) {
    WearWorld w;
    // Not started yet, so the tag target can be added and given its title before the vessel's
    // first frame.
    auto* box = vessel<Vessel>(w, "Box", {0, 0, 0}, false);
    // Unset puts the goods in without a movement, so InVessel and OutVessel can follow each other
    // below with no step between.
    box->putInEase = eng::Ease::Unset;
    auto* target = box->gameObject()->addComponent<CustomTitleTarget>();
    target->thisTitle = "Boat";
    std::vector<bool> raised;
    target->isTitleIn.addListener([&](bool in) { raised.push_back(in); });
    w.step();
    struct Case {
        const char* tag;  // null: untagged
        bool raises;
    };
    int n = 0;
    // The near misses differ in one respect each: letter case, a trailing space, or no tag at all.
    // Any loose comparison would let one of them through.
    for (const Case& k :
         {Case{"Boat", true}, Case{"boat", false}, Case{"Boat ", false}, Case{nullptr, false}}) {
        SCOPED_TRACE(k.tag ? k.tag : "untagged");
        raised.clear();
        eng::GameObject* o = w.itemObject("Item" + std::to_string(n++), {0, 1, 0}, {0.6f, 0.6f});
        // The tag goes on before the item is finished, so it is there when the item starts.
        if (k.tag) o->addComponent<CustomTitle>()->thisTitle = k.tag;
        Toys* item = w.finish<Toys>(o, {0.6f, 0.6f});
        box->InVessel(item, {0, 1, 0});
        item->OutVessel();
        // A match gives true on the way in and false on the way out, in that order; otherwise the
        // list must stay empty for both moves.
        const std::vector<bool> expected = k.raises ? std::vector<bool>{true, false} : std::vector<bool>{};
        EXPECT_EQ(raised, expected);
    }
}
