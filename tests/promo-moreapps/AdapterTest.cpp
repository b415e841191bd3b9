// The list adapter: each reload kind against the last list, the batches of a pass spread over
// frames, the names after every pass, and the ways a reload finds nothing to work with.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"
#include "game/promo/moreapps/BaseAdapter.h"

namespace moreappstest {
namespace {

// An item equal to every item of the same value.
class Num final : public tt::AdapterItem {
public:
    explicit Num(int v) : value(v) {}
    // Equality goes by value, not by object, so lists built separately can still match item by
    // item. The pointer cast gives null for another item type, which then counts as unequal.
    bool Equals(const tt::AdapterItem& other) const override {
        const auto* n = dynamic_cast<const Num*>(&other);
        return n && n->value == value;
    }
    int value;
};

std::vector<tt::AdapterItemPtr> nums(std::initializer_list<int> values) {
    std::vector<tt::AdapterItemPtr> out;
    for (int v : values) out.push_back(std::make_shared<Num>(v));
    return out;
}

// The end is left out: range(0, 5) holds 0 to 4, so in a list from 0 each value equals its
// position.
std::vector<tt::AdapterItemPtr> range(int from, int to) {
    std::vector<tt::AdapterItemPtr> out;
    for (int v = from; v < to; ++v) out.push_back(std::make_shared<Num>(v));
    return out;
}

std::shared_ptr<eng::Template> viewTemplate(const std::string& name) {
    return std::make_shared<eng::Template>(nlohmann::json{{"name", name}}, "test:" + name);
}

// A host behaviour for the passes.
class Host final : public eng::Behaviour {};

// Sets up an adapter whose own object is the container of the views, with a separate host object
// to run its passes. The callbacks record what was bound and how often a pass finished, and a log
// sink keeps the lines, so tests can check a refusal by its message. Tests clear the records
// between reloads to see the second one alone.
class AdapterTest : public ::testing::Test {
protected:
    AdapterTest() {
        host = world.add<Host>("Host");
        adapter = world.add<tt::BaseAdapter>("List");
        // A handle, not a bare pointer, so a destroyed host can be told from a live one.
        adapter->CoroutineFactory = eng::Handle<eng::Behaviour>(host);
        adapter->adaptView = viewTemplate("View");
        // The cast is unchecked, so lists given to this adapter must hold Num items only.
        adapter->callback = [this](eng::GameObject& view, const tt::AdapterItemPtr& item, int position) {
            bound.push_back({view.name(), position, std::static_pointer_cast<Num>(item)->value});
        };
        adapter->CreateInstanceFinishHandle = [this] { ++finished; };
        sink = eng::Log::addSink([this](eng::LogLevel, std::string_view line) { logged.emplace_back(line); });
    }
    // The sink captures this object and must go before the members do; the world's own teardown
    // then no longer writes into the list.
    ~AdapterTest() override { eng::Log::removeSink(sink); }

    // Counts what is in the container now: a view that was taken out but is not yet destroyed is
    // not counted.
    int children() const { return adapter->gameObject()->transform()->childCount(); }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        eng::Transform* t = adapter->gameObject()->transform();
        for (int i = 0; i < t->childCount(); ++i) out.push_back(t->child(i)->gameObject()->name());
        return out;
    }
    void expectNamesInOrder() const {
        const auto n = names();
        for (std::size_t i = 0; i < n.size(); ++i) EXPECT_EQ(n[i], "item_" + std::to_string(i));
    }
    // Searches the lines since the fixture was made, so a message from an earlier reload in the
    // same test also matches.
    bool loggedWith(const std::string& part) const {
        for (const auto& line : logged)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // The value bound to the view at child index i, read from its creation record.
    eng::GameObject* childAt(int i) const {
        return adapter->gameObject()->transform()->child(i)->gameObject();
    }

    struct Bound {
        std::string name;
        int position;
        int value;
    };
    eng::TestWorld world;
    Host* host = nullptr;
    tt::BaseAdapter* adapter = nullptr;
    std::vector<Bound> bound;
    int finished = 0;
    std::vector<std::string> logged;
    int sink = 0;
};

// With rate 10 the pass waits when the views made reach 9 and 19, one short of each multiple. The
// first batch is therefore 9, the second 10, and the last takes the 6 that are left of 25.
TEST_F(AdapterTest, ConstantlyMakesBatchesOfRateAndFinishesAfterTheFramesEnd) {
    adapter->type = tt::CreateType::Constantly;
    adapter->rate = 10;
    adapter->Init(range(0, 25), tt::AdapterReloadType::Clear);
    EXPECT_EQ(children(), 9) << "the first wait comes after the 9th view";
    EXPECT_EQ(finished, 0);
    world.step();
    EXPECT_EQ(children(), 19);
    EXPECT_EQ(finished, 0);
    world.step();
    EXPECT_EQ(children(), 25);
    EXPECT_EQ(finished, 1) << "raised at the end of the frame that made the last views";
    expectNamesInOrder();
    ASSERT_EQ(bound.size(), 25u);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(bound[static_cast<std::size_t>(i)].value, i);
}

TEST_F(AdapterTest, RateOneWaitsAfterEveryViewAndRateZeroOrImmediatelyNever) {
    struct Case {
        tt::CreateType type;
        int rate;
        std::vector<int> perFrame;  // children after Init, then after each step
    };
    // Rate 1 gives one view in Init and one more per frame. A rate of 0 or below means no waits,
    // as does Immediately whatever its rate, so all four views stand when Init returns.
    const Case cases[] = {{tt::CreateType::Constantly, 1, {1, 2, 3, 4}},
                          {tt::CreateType::Constantly, 0, {4}},
                          {tt::CreateType::Constantly, -3, {4}},
                          {tt::CreateType::Immediately, 1, {4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("rate " + std::to_string(c.rate));
        adapter->type = c.type;
        adapter->rate = c.rate;
        // The cases share one adapter, so the count starts again for each.
        finished = 0;
        adapter->Init(range(0, 4), tt::AdapterReloadType::Clear);
        for (std::size_t i = 0; i < c.perFrame.size(); ++i) {
            EXPECT_EQ(children(), c.perFrame[i]) << "frame " << i;
            // The step after the last count matters for rate 1: that pass also waits after its
            // fourth view, and finishes only once it has resumed.
            world.step();
        }
        EXPECT_EQ(finished, 1);
        world.step();  // the replaced views leave at the frame's end
    }
}

TEST_F(AdapterTest, AddMakesOnlyTheNewItemsAtTheirPositions) {
    const auto first = range(0, 5);
    adapter->Init(first, tt::AdapterReloadType::Clear);
    world.step();
    // Bare pointers are enough here: comparing them later shows that the same objects are still in
    // place, not equal copies.
    std::vector<eng::GameObject*> before;
    for (int i = 0; i < 5; ++i) before.push_back(childAt(i));
    bound.clear();
    // The new list starts with the same items, so only positions 5 and 6 differ. The checks come
    // before any step, which means the views must exist when Init returns.
    auto next = first;
    next.push_back(std::make_shared<Num>(5));
    next.push_back(std::make_shared<Num>(6));
    adapter->Init(next, tt::AdapterReloadType::Add);
    ASSERT_EQ(bound.size(), 2u);
    EXPECT_EQ(bound[0].position, 5);
    EXPECT_EQ(bound[1].position, 6);
    ASSERT_EQ(children(), 7);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(childAt(i), before[static_cast<std::size_t>(i)]) << "old views kept";
    expectNamesInOrder();
}

// The 9 is new at position 2, so its view goes to child 2 and the old view there moves to 3.
// viewList must shift in the same way, or later reloads would reach the wrong view.
TEST_F(AdapterTest, AddInTheMiddleInsertsThere) {
    adapter->Init(nums({0, 1, 2}), tt::AdapterReloadType::Clear);
    world.step();
    eng::GameObject* last = childAt(2);
    adapter->Init(nums({0, 1, 9, 2}), tt::AdapterReloadType::Add);
    ASSERT_EQ(children(), 4);
    EXPECT_EQ(childAt(3), last);
    EXPECT_EQ(adapter->viewList[2].get(), childAt(2));
    expectNamesInOrder();
}

TEST_F(AdapterTest, RemoveDestroysExactlyTheViewsOfTheVanishedItems) {
    adapter->Init(range(0, 6), tt::AdapterReloadType::Clear);
    world.step();
    // Handles show when an object is really destroyed. Leaving the container and being destroyed
    // are two moments: the first is checked before the step, the second after it.
    std::vector<eng::Handle<eng::GameObject>> views;
    for (int i = 0; i < 6; ++i) views.emplace_back(childAt(i));
    bound.clear();
    // Values 2 and 3 are missing from the new list, and their views are at positions 2 and 3.
    adapter->Init(nums({0, 1, 4, 5}), tt::AdapterReloadType::Remove);
    EXPECT_TRUE(bound.empty()) << "a remove makes no views";
    ASSERT_EQ(children(), 4) << "the removed views leave the container at once";
    expectNamesInOrder();
    world.step();
    EXPECT_FALSE(views[2]);
    EXPECT_FALSE(views[3]);
    for (int i : {0, 1, 4, 5}) EXPECT_TRUE(views[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(adapter->viewList.size(), 4u);
}

// Lists are compared position by position: 1 became 7 and 3 became 8. Positions 0, 2 and 4 hold
// new objects of equal value, so they are left alone.
TEST_F(AdapterTest, ModifyRebindsOnlyTheChangedPositions) {
    adapter->Init(range(0, 5), tt::AdapterReloadType::Clear);
    world.step();
    bound.clear();
    adapter->Init(nums({0, 7, 2, 8, 4}), tt::AdapterReloadType::Modify);
    ASSERT_EQ(bound.size(), 2u);
    EXPECT_EQ(bound[0].position, 1);
    EXPECT_EQ(bound[0].value, 7);
    EXPECT_EQ(bound[1].position, 3);
    EXPECT_EQ(children(), 5) << "no views made";
}

// Position 1 goes from 1 to 5 and has a view to bind again. Position 2 lies past the old list of
// two, so it needs a new view.
TEST_F(AdapterTest, ModifyWithALongerListMakesViewsForTheNewPositions) {
    adapter->Init(range(0, 2), tt::AdapterReloadType::Clear);
    world.step();
    bound.clear();
    adapter->Init(nums({0, 5, 6}), tt::AdapterReloadType::Modify);
    ASSERT_EQ(bound.size(), 2u);
    EXPECT_EQ(bound[0].position, 1);
    EXPECT_EQ(bound[1].position, 2);
    EXPECT_EQ(children(), 3);
    expectNamesInOrder();
}

TEST_F(AdapterTest, ClearReplacesEveryViewAtOnce) {
    adapter->Init(range(0, 4), tt::AdapterReloadType::Clear);
    world.step();
    eng::Handle<eng::GameObject> old(childAt(0));
    adapter->Init(range(10, 12), tt::AdapterReloadType::Clear);
    EXPECT_EQ(children(), 2) << "the old views are out of the container before the renaming";
    expectNamesInOrder();
    world.step();
    EXPECT_FALSE(old);
}

// Left running, the first pass would add 16 views within two frames; four steps give it ample time
// to show up. A single finish means that the stopped pass raises none.
TEST_F(AdapterTest, AReloadMidPassStopsThatPassFirst) {
    adapter->type = tt::CreateType::Constantly;
    adapter->rate = 10;
    adapter->Init(range(0, 25), tt::AdapterReloadType::Clear);
    ASSERT_EQ(children(), 9);
    adapter->Init(range(100, 103), tt::AdapterReloadType::Clear);
    for (int i = 0; i < 4; ++i) world.step();
    EXPECT_EQ(children(), 3) << "the first pass made no more views";
    EXPECT_EQ(finished, 1);
    expectNamesInOrder();
}

TEST_F(AdapterTest, WithoutALiveHostTheWorkIsPreparedAndNoViewMade) {
    // The data is still recorded without a host, so the next reload is compared with a list that
    // has no views behind it.
    adapter->CoroutineFactory = {};
    adapter->Init(range(0, 3), tt::AdapterReloadType::Clear);
    world.step();
    EXPECT_EQ(children(), 0);
    EXPECT_EQ(adapter->lastDataList.size(), 3u);
    EXPECT_EQ(adapter->modifyList.size(), 3u);
    EXPECT_TRUE(loggedWith("no views are made"));

    // A host that is gone reads as none; a later Add still inserts within the views there are.
    Host* second = world.add<Host>("Second");
    adapter->CoroutineFactory = eng::Handle<eng::Behaviour>(second);
    // Destroyed at once, so the handle is already dead when Init looks at it, without a step
    // between.
    world.engine().destroyImmediate(second->gameObject());
    adapter->Init(range(0, 5), tt::AdapterReloadType::Add);
    EXPECT_EQ(children(), 0);
    adapter->CoroutineFactory = eng::Handle<eng::Behaviour>(host);
    // The previous Add recorded five items although it made no views, so only the item at position
    // 5 is new. The view list is empty, so the place is cut to 0 and the view is named item_0.
    adapter->Init(range(0, 6), tt::AdapterReloadType::Add);
    EXPECT_EQ(children(), 1) << "position 5 of an empty view list goes first";
    EXPECT_TRUE(loggedWith("past its 0 views"));
    expectNamesInOrder();
}

// Positions 1 and 2 both changed. The dead view keeps its slot in the list, so position 1 is
// logged and skipped while position 2 still reaches its own view.
TEST_F(AdapterTest, AViewDestroyedFromOutsideIsNeverRebound) {
    adapter->Init(range(0, 3), tt::AdapterReloadType::Clear);
    world.step();
    world.engine().destroyImmediate(childAt(1));
    bound.clear();
    adapter->Init(nums({0, 8, 9}), tt::AdapterReloadType::Modify);
    ASSERT_EQ(bound.size(), 1u);
    EXPECT_EQ(bound[0].position, 2);
    EXPECT_TRUE(loggedWith("no live view at position 1"));
}

// A refusal must come before the list is recorded. Otherwise a later Add would be compared with
// items that never got a view. This differs from a missing host, where the list is recorded.
TEST_F(AdapterTest, InitRefusesWhatCannotWork) {
    adapter->adaptView = nullptr;
    adapter->Init(range(0, 3), tt::AdapterReloadType::Clear);
    EXPECT_TRUE(adapter->lastDataList.empty());
    EXPECT_TRUE(loggedWith("no view template"));
    adapter->adaptView = viewTemplate("View");
    adapter->callback = {};
    adapter->Init(range(0, 3), tt::AdapterReloadType::Clear);
    EXPECT_TRUE(adapter->lastDataList.empty());
    world.step();
    EXPECT_EQ(children(), 0);
}

// Keys and templates are matched by index, so the two tables must have the same length and order.
// The base constructor has already made the adapter by the time this one fills them.
class MultipleAdapterTest : public AdapterTest {
protected:
    MultipleAdapterTest() {
        adapter->aType = tt::AdapterType::Multiple;
        adapter->adapterKeys = {"big", "small"};
        adapter->adapterValues = {viewTemplate("Big"), viewTemplate("Small")};
        adapter->multiCallback = [this](const std::string& key, eng::GameObject& view,
                                        const tt::AdapterItemPtr& item, int position) {
            keys.push_back(key);
            bound.push_back({view.name(), position, std::static_pointer_cast<Num>(item)->value});
        };
    }
    std::vector<std::string> keys;
};

// The item at position 1 is left out, yet the other views are named item_0 to item_2 without a
// gap: names follow the place in the container, not the position in the data.
TEST_F(MultipleAdapterTest, EachKeyPicksItsTemplateAndAnUnknownKeyMakesNoView) {
    adapter->Init(range(0, 4), {"big", "nope", "small", "big"}, tt::AdapterReloadType::Clear);
    world.step();
    EXPECT_EQ((std::vector<std::string>{"big", "small", "big"}), keys) << "n counts only the views made";
    EXPECT_EQ(children(), 3);
    EXPECT_TRUE(loggedWith("no template for the key 'nope'"));
    expectNamesInOrder();
}

TEST_F(MultipleAdapterTest, TooFewKeysOrAnIncompleteTableMakeInitDoNothing) {
    adapter->Init(range(0, 3), {"big", "small"}, tt::AdapterReloadType::Clear);
    EXPECT_TRUE(loggedWith("fewer keys than items"));
    adapter->Init(range(0, 1), {}, tt::AdapterReloadType::Clear);
    EXPECT_TRUE(loggedWith("no keys"));
    // This leaves "small" without a template. The reload asks for "big" alone and is still
    // refused, so the table is judged as a whole and not by the keys in use.
    adapter->adapterValues.pop_back();
    adapter->Init(range(0, 1), {"big"}, tt::AdapterReloadType::Clear);
    EXPECT_TRUE(loggedWith("key table is incomplete"));
    world.step();
    EXPECT_EQ(children(), 0);
    EXPECT_TRUE(adapter->lastDataList.empty());
}

}  // namespace
}  // namespace moreappstest
