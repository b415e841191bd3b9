// Taking and releasing items: the order of the take pipeline, the full-vessel policies with the
// oldest item pushed out, a capacity of 0, the hover countdown, and an item that is a vessel itself.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GoodsWorld.h"
#include "engine/core/Log.h"
#include "game/play/goods/HitSth.h"

using namespace tt;
using goodstest::GoodsWorld;

namespace {

constexpr float kEps = 1e-3f;

// Records its placement and hover hooks.
class RecordingVessel : public Vessel {
public:
    // Stays null unless a test points it at its own vector, so the hover tests can use this class
    // without recording any placements.
    std::vector<std::string>* log = nullptr;
    int hoverIn = 0, hoverOut = 0;
    // Logs before calling the base, so "place" comes ahead of anything the base call raises. The
    // base call has to stay: without it the item would be recorded but not placed.
    void HowDoInVessel(Goods* g, eng::Vector3 dropPos) override {
        if (log) log->push_back("place " + g->gameObject()->name());
        Vessel::HowDoInVessel(g, dropPos);
    }
    // Neither hover hook calls the base, so these vessels only count. The `counting` flag still
    // changes in the tests below, which shows that it is kept outside these hooks.
    void InHitSth_Drag() override { ++hoverIn; }
    void RemoveHitSth_Drag() override { ++hoverOut; }
};

// Outline points two units either side of the vessel's centre. They become the children "p0" and
// "p1", ahead of any toy added later, so a child index is not an item index.
const std::vector<eng::Vector3> kShelf{{-2, 0, 0}, {2, 0, 0}};

TEST(TakePipeline, AFullVesselReleasesTheOldItemBeforeTakingTheNewOne) {
    GoodsWorld w;
    std::vector<std::string> events;
    auto* v = w.vessel<RecordingVessel>("Shelf", {0, 1, 0}, kShelf, {6, 2});
    v->log = &events;
    v->maxCount = 1;
    v->howDoWenSetFull = SetFull::noMove;
    Toys* oldToy = w.toy("Old", {-1, 1, 0}, {0.6f, 0.6f}, v->gameObject());
    // Set by hand because the old toy was parented directly to the shelf and did not go through
    // InVessel. With maxCount 1 the shelf now counts as full.
    v->itemCount = 1;
    Toys* newToy = w.toy("New", {1, 3, 0});
    // A non-zero order, so that the 0 expected after the release can only come from a reset.
    oldToy->SetThisSortingOrder(40);
    // The bag keeps the handlers subscribed for the whole test. It is declared after `events`,
    // which they capture by reference, so it is destroyed first.
    eng::SubscriptionBag subs;
    subs += oldToy->onOutVessel.subscribe([&](const eng::Handle<Vessel>& from) {
        EXPECT_EQ(from.get(), v);
        events.push_back("old out");
    });
    subs += v->onChildRemoved.subscribe(
        [&](const eng::Handle<Goods>& g) { events.push_back("removed " + g->gameObject()->name()); });
    subs += newToy->onInVessel.subscribe([&](const eng::Handle<Vessel>&) { events.push_back("new in"); });
    subs += v->onChildAdded.subscribe(
        [&](const eng::Handle<Goods>& g) { events.push_back("added " + g->gameObject()->name()); });
    subs += v->onVesselFull.subscribe(
        [&](const eng::Handle<eng::Transform>& t) { events.push_back("full " + t->gameObject()->name()); });
    subs += v->onChildAddedTween.subscribe(
        [&](const eng::Handle<Goods>& g) { events.push_back("tween " + g->gameObject()->name()); });

    // No time is stepped between this call and the checks, so the whole sequence, the tween event
    // included, has to happen inside the call.
    v->InVessel(newToy, {1, 3, 0});
    // Each item hears of its move before its vessel announces it. The full event carries the item
    // pushed out, not the new one, and comes once the new item is added but before it is placed.
    EXPECT_EQ(events, (std::vector<std::string>{"old out", "removed Old", "new in", "added New", "full Old",
                                                "place New", "tween New"}));
    EXPECT_EQ(oldToy->transform()->parent(), w.floor()->transform());
    EXPECT_EQ(oldToy->ThisSortingOrder(), 0);
    EXPECT_FALSE(oldToy->parentVessel);
    EXPECT_EQ(newToy->parentVessel.get(), v);
    EXPECT_EQ(newToy->transform()->parent(), v->transform());
    // One held, less the old toy, plus the new one: 1 - 1 + 1 = 1.
    EXPECT_EQ(v->itemCount, 1);
    ASSERT_FALSE(newToy->wasInVessels.empty());
    EXPECT_EQ(newToy->wasInVessels.back().get(), v->this_Coll());
}

struct PolicyCase {
    const char* name;
    SetFull policy;
    // In world space: the shelf stands at y 2, yet {-6, -2, 0} is expected to land at (-6, -2).
    // The rows whose policy has no end position in its name leave it at zero.
    eng::Vector3 endPos;
    // Where the pushed-out item should end, and in which vessel ("" for none).
    eng::Vector2 at;
    const char* landsIn;
};

class FullPolicy : public ::testing::TestWithParam<PolicyCase> {};

TEST_P(FullPolicy, PushesOutTheOldestItem) {
    const PolicyCase& c = GetParam();
    GoodsWorld w;
    // A full shelf at y 2 holding two items, a box below it and a box far right.
    Vessel* shelf = w.vessel("Shelf", {0, 2, 0}, kShelf, {6, 1});
    // Capacity 2 with two items already held, so the incoming toy is a third and one must leave.
    // The count therefore ends at 2 again.
    shelf->maxCount = 2;
    shelf->howDoWenSetFull = c.policy;
    shelf->endPos = c.endPos;
    Vessel* below = w.vessel("Below", {0, 0, 0}, kShelf, {6, 0.5f});
    Vessel* right = w.vessel("Right", {8, 0, 0}, kShelf, {6, 0.5f});
    // Created before "Second", so it is the earlier item among the shelf's children, and that
    // order is what makes it the oldest.
    Toys* oldest = w.toy("Oldest", {-1, 2, 0}, {0.6f, 0.6f}, shelf->gameObject());
    w.toy("Second", {1, 2, 0}, {0.6f, 0.6f}, shelf->gameObject());
    shelf->itemCount = 2;
    Toys* incoming = w.toy("Incoming", {0.5f, 2.2f, 0});
    shelf->InVessel(incoming, {0.5f, 2.2f, 0});
    // Long enough for the move to the end position, and any drop into another box, to finish
    // before positions are read.
    w.seconds(2.5);

    // Holds for noMove as well: that item keeps its place at (-1, 2) but no longer belongs to the
    // shelf.
    EXPECT_NE(oldest->transform()->parent(), shelf->transform()) << c.name;
    EXPECT_EQ(shelf->itemCount, 2) << c.name;
    EXPECT_NEAR(oldest->transform()->position().x, c.at.x, kEps) << c.name;
    EXPECT_NEAR(oldest->transform()->position().y, c.at.y, kEps) << c.name;
    const std::string in = c.landsIn;
    Vessel* expected = in == "Below" ? below : in == "Right" ? right : nullptr;
    EXPECT_EQ(oldest->parentVessel.get(), expected) << c.name;
    EXPECT_EQ(incoming->parentVessel.get(), shelf) << c.name;
}

// The policies that drop the item keep its x. toOtherBox goes straight down from x -1 into "Below"
// at y 0, while endPosOtherBox first takes x 8.5 from endPos and then drops from y 3 into "Right"
// at y 0.
INSTANTIATE_TEST_SUITE_P(
    Policies, FullPolicy,
    ::testing::Values(
        PolicyCase{"noMove", SetFull::noMove, {0, 0, 0}, {-1, 2}, ""},
        PolicyCase{"useGroundLine", SetFull::useGroundLine, {0, 0, 0}, {-1, GoodsWorld::kGroundY}, ""},
        PolicyCase{"useEndPos below", SetFull::useEndPos, {-6, -2, 0}, {-6, -2}, ""},
        PolicyCase{"useEndPos above", SetFull::useEndPos, {-6, 4, 0}, {-6, 4}, ""},
        PolicyCase{"toOtherBox", SetFull::toOtherBox, {0, 0, 0}, {-1, 0}, "Below"},
        PolicyCase{"endPosOtherBox", SetFull::endPosOtherBox, {8.5f, 3, 0}, {8.5f, 0}, "Right"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in parameter names, and they
        // must be unique. "useEndPos below" becomes "useEndPos_below", and the suffix keeps the
        // two useEndPos rows apart.
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST(TakePipeline, UseEndPosSetsDepthAndBouncesDownWithFallDown) {
    GoodsWorld w;
    Vessel* shelf = w.vessel("Shelf", {0, 2, 0}, kShelf, {6, 1});
    shelf->maxCount = 1;
    shelf->howDoWenSetFull = SetFull::useEndPos;
    shelf->endPos = {-6, -2, 0};
    Toys* oldest = w.toy("Oldest", {-1, 2, 0}, {0.6f, 0.6f}, shelf->gameObject());
    shelf->itemCount = 1;
    int touched = 0;
    auto sub = oldest->OnFallDown.subscribe([&] { ++touched; });
    shelf->InVessel(w.toy("Incoming", {0.5f, 2.2f, 0}), {0.5f, 2.2f, 0});
    // Read before any time passes, so the depth is set at once. It matches the y of endPos, -2,
    // and not its z, which is 0.
    EXPECT_NEAR(oldest->transform()->position().z, -2, kEps);
    // The drop is 4 units, so the duration is sqrt(4) * 0.5 = 1 s. First contact is expected at
    // 30% of it: the checks at 0.28 s and 0.32 s bracket that moment, and the touch must be
    // reported exactly once.
    const float duration = std::sqrt(2.0f + 2.0f) * 0.5f;  // from y 2 to -2
    w.seconds(0.3 * duration - 0.02);
    EXPECT_EQ(touched, 0);
    w.seconds(0.04);
    EXPECT_EQ(touched, 1);
}

TEST(TakePipeline, ACapacityOfZeroPassesTheItemOnWithoutPlacingIt) {
    GoodsWorld w;
    std::vector<std::string> events;
    auto* chute = w.vessel<RecordingVessel>("Chute", {0, 2, 0}, kShelf, {6, 1});
    chute->log = &events;
    // With no room at all, the incoming toy itself is what the full policy sends on, here by way
    // of endPos into "Right".
    chute->maxCount = 0;
    chute->howDoWenSetFull = SetFull::endPosOtherBox;
    chute->endPos = {8.5f, 3, 0};
    Vessel* right = w.vessel("Right", {8, 0, 0}, kShelf, {6, 0.5f});
    Toys* toy = w.toy("Toy", {0.5f, 2.2f, 0});
    chute->InVessel(toy, {0.5f, 2.2f, 0});
    w.seconds(1.5);
    EXPECT_TRUE(events.empty());  // never placed on the chute
    EXPECT_EQ(chute->itemCount, 0);
    EXPECT_EQ(toy->parentVessel.get(), right);
    EXPECT_EQ(toy->transform()->parent(), right->transform());
    EXPECT_NEAR(toy->transform()->position().x, 8.5f, kEps);
    EXPECT_NEAR(toy->transform()->position().y, 0, kEps);
}

TEST(TakePipeline, ACountOutOfStepPushesOutTheFirstItemNotAnOutlinePoint) {
    // Created before the world so that it is already capturing when the shelf reports the bad
    // count.
    eng::LogCapture log;
    GoodsWorld w;
    Vessel* shelf = w.vessel("Shelf", {0, 2, 0}, kShelf, {6, 1});
    shelf->maxCount = 1;
    shelf->howDoWenSetFull = SetFull::noMove;
    Toys* held = w.toy("Held", {-1, 2, 0}, {0.6f, 0.6f}, shelf->gameObject());
    // The children are p0, p1 and "Held". Counting three items back from the end would land on p0,
    // so the shelf has to notice that this is no item and look for the first real one.
    shelf->itemCount = 3;  // wrong in the scene data
    Toys* incoming = w.toy("Incoming", {0.5f, 2.2f, 0});
    shelf->InVessel(incoming, {0.5f, 2.2f, 0});
    EXPECT_EQ(shelf->transform()->child(0)->gameObject()->name(), "p0");
    EXPECT_EQ(shelf->transform()->child(1)->gameObject()->name(), "p1");
    EXPECT_NE(held->transform()->parent(), shelf->transform());
    EXPECT_EQ(incoming->parentVessel.get(), shelf);
    EXPECT_TRUE(log.contains("is not an item"));
}

TEST(Hover, EndsHalfASecondAfterTheLastReportAndSurvivesDeactivation) {
    GoodsWorld w;
    auto* bin = w.vessel<RecordingVessel>("Bin", {0, 0, 0}, {}, {2, 2});
    for (int i = 0; i < 10; ++i) {
        // Ten reports, one per step, make a single hover: only the first calls the hover-in hook,
        // and later ones just put off its end.
        bin->HitSth_Drag();
        w.step();
    }
    EXPECT_EQ(bin->hoverIn, 1);
    EXPECT_TRUE(bin->counting);
    // A step is 0.01 s. The loop's last step plus these 47 make 0.48 s, and the next four reach
    // 0.52 s, past the half second.
    w.step(47);  // 0.48 s after the last report
    EXPECT_EQ(bin->hoverOut, 0);
    w.step(4);
    EXPECT_EQ(bin->hoverOut, 1);
    EXPECT_FALSE(bin->counting);

    // Deactivated mid-hover: the hover ends there, and a later hover begins afresh.
    bin->HitSth_Drag();
    bin->gameObject()->setActive(false);
    EXPECT_EQ(bin->hoverOut, 2);
    EXPECT_FALSE(bin->counting);
    bin->gameObject()->setActive(true);
    bin->HitSth_Drag();
    EXPECT_EQ(bin->hoverIn, 3);
}

TEST(Hover, ACarriedItemHoversOnlyVesselsOfTheTitleUnderIt) {
    GoodsWorld w;
    auto* bin = w.vessel<RecordingVessel>("Bin", {0, 0, 0}, {}, {2, 2});
    bin->Mytitle = _MyTitleEnum::trash;
    auto* shelf = w.vessel<RecordingVessel>("Shelf", {0, -1, 0}, {}, {2, 1});
    shelf->Mytitle = _MyTitleEnum::shelf;
    Toys* toy = w.toy("Toy", {0, 3, 0});
    HitSth::Instance()->_HitVessel_OnDrag(toy->this_Coll(), _MyTitleEnum::trash);
    EXPECT_EQ(bin->hoverIn, 1);
    EXPECT_EQ(shelf->hoverIn, 0);
    toy->transform()->setPosition({5, 3, 0});
    // While a hover is being counted, a repeated report does not raise hoverIn. Clearing the flag
    // makes a wrong hit at x 5 visible as a 2.
    bin->counting = false;
    HitSth::Instance()->_HitVessel_OnDrag(toy->this_Coll(), _MyTitleEnum::trash);
    EXPECT_EQ(bin->hoverIn, 1);
}

TEST(TakePipeline, AnItemThatIsAVesselIsNotInsideItself) {
    GoodsWorld w;
    Vessel* shelf = w.vessel("Shelf", {0, 2, 0}, kShelf, {6, 1});
    Toys* plate = w.toy("Plate", {0, 2, 0}, {0.6f, 0.6f}, shelf->gameObject(), false);
    // The plate now carries a Vessel on its own object. The search for its containing vessel must
    // pass over that one and find the shelf above it.
    plate->gameObject()->addComponent<eng::BoxCollider2D>();
    plate->gameObject()->addComponent<Vessel>();
    // Has no vessel above it, so a search that began at the item's own object would wrongly report
    // the toy as being inside itself.
    Toys* loose = w.toy("Loose", {5, 2, 0}, {0.6f, 0.6f}, nullptr, false);
    loose->gameObject()->addComponent<Vessel>();
    w.step();
    EXPECT_EQ(plate->parentVessel.get(), shelf);
    EXPECT_FALSE(loose->parentVessel);
    EXPECT_TRUE(loose->wasInVessels.empty());
}

}  // namespace
