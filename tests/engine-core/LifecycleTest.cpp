// The lifecycle table: when creation, enable, start, update, disable and destroy run.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/testing/TestWorld.h"

using namespace eng;

namespace {

// Records every callback as "<object>.<callback>" into a shared journal.
struct Journal {
    std::vector<std::string> lines;
    void add(const std::string& s) { lines.push_back(s); }
    bool has(const std::string& s) const { return std::find(lines.begin(), lines.end(), s) != lines.end(); }
    // Gives the first occurrence, or -1 when the line is absent. Since -1 is less than a real
    // index, a test that one line precedes another can first assert that the earlier one is there,
    // as the start test does.
    int indexOf(const std::string& s) const {
        auto it = std::find(lines.begin(), lines.end(), s);
        return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
    }
};

// The names of the lines come from the owning object, so the callbacks need a component that is
// attached to one.
class Recorder : public Behaviour {
public:
    explicit Recorder(Journal* j = nullptr) : journal(j) {}
    // Not owned, and used by the callbacks without a null check, so a journal has to be passed in
    // and has to outlive the component.
    Journal* journal;
    std::string who() const { return gameObject()->name(); }
    void awake() override { journal->add(who() + ".awake"); }
    void onEnable() override { journal->add(who() + ".enable"); }
    void start() override { journal->add(who() + ".start"); }
    void update() override { journal->add(who() + ".update"); }
    void lateUpdate() override { journal->add(who() + ".late"); }
    void onDisable() override { journal->add(who() + ".disable"); }
    void onDestroy() override { journal->add(who() + ".destroy"); }
};

}  // namespace

// The child's own flag stays on, but its inactive parent keeps it from being active, which holds
// back even the creation callback. Activating the parent then runs creation and enable inside the
// call, with no step.
TEST(Lifecycle, CreationRunsOnlyWhenFirstActiveAndNeverForNeverActiveObjects) {
    Journal j;  // outlives the world, whose end still runs callbacks
    TestWorld world;
    GameObject* parent = world.create("P");
    parent->setActive(false);
    GameObject* child = world.create("C", parent);
    child->addComponent<Recorder>(&j);
    world.step(3);
    EXPECT_TRUE(j.lines.empty()) << "an object that was never active gets no callbacks";

    parent->setActive(true);
    ASSERT_EQ(j.lines.size(), 2u);
    EXPECT_EQ(j.lines[0], "C.awake");
    EXPECT_EQ(j.lines[1], "C.enable") << "enable runs inside the activate call";
    // Turning the parent off and on adds one disable and one enable to the first enable, while
    // creation stays at one.
    parent->setActive(false);
    parent->setActive(true);
    EXPECT_EQ(std::count(j.lines.begin(), j.lines.end(), "C.awake"), 1) << "creation runs once";
    EXPECT_EQ(std::count(j.lines.begin(), j.lines.end(), "C.enable"), 2);
    EXPECT_EQ(std::count(j.lines.begin(), j.lines.end(), "C.disable"), 1);
}

// The destroy callback is paired with creation: an object that was never created in that sense has
// nothing to undo. The step gives a deferred destroy its chance to run before the journal is
// checked.
TEST(Lifecycle, NeverActiveObjectDestroyedGetsNoDestroyCallback) {
    Journal j;  // outlives the world, whose end still runs callbacks
    TestWorld world;
    GameObject* o = world.create("O");
    o->setActive(false);
    o->addComponent<Recorder>(&j);
    destroy(o);
    world.step();
    EXPECT_TRUE(j.lines.empty());
}

TEST(Lifecycle, StartRunsInNextFramesStartPassBeforeUpdates) {
    Journal j;  // outlives the world, whose end still runs callbacks
    TestWorld world;
    // The arguments after the parent go to the component's constructor.
    world.add<Recorder>("A", nullptr, &j);
    EXPECT_FALSE(j.has("A.start")) << "start never runs inside the creating call";
    world.step();
    ASSERT_TRUE(j.has("A.start"));
    EXPECT_LT(j.indexOf("A.start"), j.indexOf("A.update"));
    EXPECT_LT(j.indexOf("A.update"), j.indexOf("A.late"));
}

TEST(Lifecycle, StartWaitsWhileDisabledAndRunsOnceEnabled) {
    Journal j;  // outlives the world, whose end still runs callbacks
    TestWorld world;
    auto* r = world.add<Recorder>("A", nullptr, &j);
    // Disabled before the first frame, so start is still pending. It is held over the two steps,
    // not lost, and runs in the first frame after enabling.
    r->setEnabled(false);
    world.step(2);
    EXPECT_FALSE(j.has("A.start"));
    r->setEnabled(true);
    world.step();
    EXPECT_TRUE(j.has("A.start"));
    EXPECT_EQ(std::count(j.lines.begin(), j.lines.end(), "A.start"), 1);
}

// Activation walks down from the root and finishes creation and enable for one component before it
// goes on to the child. A creation callback in R therefore runs while A and B have not been
// created yet, but by the time of start the whole subtree is enabled.
TEST(Lifecycle, ActivatedSubtreeCreatesAndEnablesEverythingBeforeAnyStart) {
    Journal j;  // outlives the world, whose end still runs callbacks
    TestWorld world;
    GameObject* root = world.create("R");
    root->setActive(false);
    root->addComponent<Recorder>(&j);
    GameObject* a = world.create("A", root);
    a->addComponent<Recorder>(&j);
    GameObject* b = world.create("B", a);
    b->addComponent<Recorder>(&j);
    root->setActive(true);
    const std::vector<std::string> expected = {"R.awake",  "R.enable", "A.awake",
                                               "A.enable", "B.awake",  "B.enable"};
    EXPECT_EQ(j.lines, expected) << "parent before child, each component's creation then its enable";
    world.step();
    EXPECT_GT(j.indexOf("R.start"), j.indexOf("B.enable"));
}

// The child is disabled because of its parent, yet its own flag is unchanged: activeSelf stays
// true while activeInHierarchy turns false.
TEST(Lifecycle, DeactivationThroughParentDisablesChildrenAndStopsUpdates) {
    Journal j;  // outlives the world, whose end still runs callbacks
    TestWorld world;
    GameObject* root = world.create("R");
    GameObject* child = world.create("C", root);
    child->addComponent<Recorder>(&j);
    world.step();
    root->setActive(false);
    EXPECT_TRUE(j.has("C.disable"));
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    // Emptied so that a single update or late update in the next two frames would show up.
    j.lines.clear();
    world.step(2);
    EXPECT_TRUE(j.lines.empty());
}

// indexOf finds first occurrences, so one frame is enough to compare the three.
TEST(Lifecycle, UpdatesRunInCreationOrder) {
    Journal j;  // outlives the world, whose end still runs callbacks
    TestWorld world;
    world.add<Recorder>("First", nullptr, &j);
    world.add<Recorder>("Second", nullptr, &j);
    world.add<Recorder>("Third", nullptr, &j);
    world.step();
    EXPECT_LT(j.indexOf("First.update"), j.indexOf("Second.update"));
    EXPECT_LT(j.indexOf("Second.update"), j.indexOf("Third.update"));
}

TEST(Lifecycle, StartupHooksRunAfterFirstScenesCreationsAndBeforeItsStarts) {
    Journal j;  // outlives the world, whose end still runs callbacks
    TestWorld world;
    world.engine().addStartupHook([&] { j.add("hook"); });
    // The builder hands the new root to the scene, which owns it from then on, and returns true
    // for success. It captures the journal by reference, so the journal has to live until the
    // scene is loaded.
    world.engine().scenes().registerScene("First", [&](Scene& scene, std::string&) {
        auto holder = std::make_unique<GameObject>("S");
        holder->addComponent<Recorder>(&j);
        scene.addRoot(std::move(holder));
        return true;
    });
    world.engine().scenes().loadSceneNow("First");
    // The second step shows that the hook is not run again in later frames.
    world.step(2);
    ASSERT_TRUE(j.has("hook"));
    EXPECT_LT(j.indexOf("S.enable"), j.indexOf("hook"));
    EXPECT_LT(j.indexOf("hook"), j.indexOf("S.start"));
    EXPECT_EQ(std::count(j.lines.begin(), j.lines.end(), "hook"), 1);
}

TEST(Lifecycle, QuitRunsDisableThenDestroyOnEveryLiveComponentThenQuitHooks) {
    Journal j;
    {
        // Lives in an inner block so that the engine's end also runs before the last check. That
        // check then sees one destroy for both the explicit quit and the end of the world.
        TestWorld world;
        world.add<Recorder>("A", nullptr, &j);
        // Quit hooks come after the components' callbacks, so a hook has to expect components that
        // have already been through destroy.
        world.engine().addQuitHook([&] { j.add("quitHook"); });
        world.step();
        world.engine().quit();
        EXPECT_LT(j.indexOf("A.disable"), j.indexOf("A.destroy"));
        EXPECT_LT(j.indexOf("A.destroy"), j.indexOf("quitHook"));
    }
    EXPECT_EQ(std::count(j.lines.begin(), j.lines.end(), "A.destroy"), 1)
        << "quit is not repeated by the engine's end";
}

// Two enables are the one from adding the component and the one from turning it back on. Creation
// is not repeated, and disabling alone does not count as destruction, so state set up in awake is
// still there after the switch.
TEST(Lifecycle, ComponentDisableDoesNotRunDestroyAndReenableRunsEnableOnly) {
    Journal j;  // outlives the world, whose end still runs callbacks
    TestWorld world;
    auto* r = world.add<Recorder>("A", nullptr, &j);
    world.step();
    r->setEnabled(false);
    r->setEnabled(true);
    EXPECT_EQ(std::count(j.lines.begin(), j.lines.end(), "A.enable"), 2);
    EXPECT_EQ(std::count(j.lines.begin(), j.lines.end(), "A.awake"), 1);
    EXPECT_FALSE(j.has("A.destroy"));
}
