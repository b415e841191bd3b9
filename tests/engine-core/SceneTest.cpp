// Engine scenes: single and additive loads, held activation, unload and kept objects.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/testing/TestWorld.h"

using namespace eng;

namespace {

// Registers a scene built in code, with a single root object. The builder runs later, when the
// scene is loaded, so it captures rootName by value: a reference would dangle once this function
// returned. Returning true reports success.
void registerSimpleScene(TestWorld& world, const std::string& name, const std::string& rootName) {
    world.engine().scenes().registerScene(name, [rootName](Scene& scene, std::string&) {
        scene.addRoot(std::make_unique<GameObject>(rootName));
        return true;
    });
}

}  // namespace

TEST(Scenes, AdditiveLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    TestWorld world;
    registerSimpleScene(world, "Main", "MainRoot");
    auto op = world.engine().scenes().loadSceneAsync("Main", true);
    // Set before the first step, so the load can't activate on its own.
    op->allowSceneActivation = false;
    // Several frames pass to show that the load stays at 0.9 and waits, with its objects still out
    // of reach of find.
    world.step(5);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(world.find("MainRoot"), nullptr);
    op->allowSceneActivation = true;
    // One step after permission is enough to finish.
    world.step();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    ASSERT_NE(world.find("MainRoot"), nullptr);
    EXPECT_TRUE(world.find("MainRoot")->activeInHierarchy());
}

TEST(Scenes, SingleLoadReplacesScenesButKeptObjectsSurvive) {
    TestWorld world;
    registerSimpleScene(world, "A", "ARoot");
    registerSimpleScene(world, "B", "BRoot");
    world.engine().scenes().loadSceneNow("A");
    // Made while A is the active scene, so without the next call it would go down with A.
    GameObject* keeper = world.create("Keeper");
    dontDestroyOnLoad(keeper);
    // Handles rather than raw pointers, because one of these objects is destroyed by the load and
    // must then be safe to ask about.
    Handle<GameObject> aRoot(world.find("ARoot"));
    Handle<GameObject> kept(keeper);
    // Unlike loadSceneNow, the change is checked only after a step has run.
    world.engine().scenes().loadScene("B");
    world.step();
    EXPECT_FALSE(aRoot);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(kept->activeInHierarchy());
    EXPECT_NE(world.find("BRoot"), nullptr);
    EXPECT_EQ(world.engine().scenes().activeScene().name(), "B");
}

TEST(Scenes, UnloadDestroysTheScenesObjectsAndKillsTheirTasks) {
    TestWorld world;
    registerSimpleScene(world, "Loading", "Loader");
    Scene* scene = world.engine().scenes().loadSceneNow("Loading", true);
    ASSERT_NE(scene, nullptr);
    struct Host : Behaviour {};
    auto* host = world.find("Loader")->addComponent<Host>();
    // The loop has no end of its own, so the task can stop only by being killed along with its
    // host.
    auto forever = []() -> Task {
        for (;;) co_await nextFrame();
    };
    TaskHandle task = host->startTask(forever());
    world.engine().scenes().unloadSceneAsync("Loading");
    world.step();
    // Object and task must both be gone within the one step.
    EXPECT_EQ(world.find("Loader"), nullptr);
    EXPECT_FALSE(task.isRunning());
}

TEST(Scenes, LoadingAnUnknownSceneFailsWithALogLine) {
    TestWorld world;
    LogCapture log;
    // An unknown name still yields an operation; the outcome is read from it after a step, where
    // isDone and failed are both set.
    auto op = world.engine().scenes().loadSceneAsync("Nowhere", true);
    world.step();
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(op->failed);
    EXPECT_TRUE(log.contains("Nowhere"));
}

TEST(Scenes, ObjectsMadeWhileAnAdditiveSceneWakesBelongToIt) {
    // A loading screen stays active while the next scene loads beside it; what that scene's
    // objects make as they wake (a lazily made helper object) must not go down with the loader.
    struct MakesHelper : Behaviour {
        // createObject is given no scene, so the engine has to choose one while Main is still
        // waking.
        void awake() override { createObject("Helper"); }
    };
    TestWorld world;
    registerSimpleScene(world, "Loading", "Loader");
    world.engine().scenes().registerScene("Main", [](Scene& scene, std::string&) {
        auto root = std::make_unique<GameObject>("MainRoot");
        root->addComponent<MakesHelper>();
        scene.addRoot(std::move(root));
        return true;
    });
    world.engine().scenes().loadSceneNow("Loading");
    world.engine().scenes().loadSceneAsync("Main", true);
    world.step();
    // The additive load leaves Loading active. Placing new objects by the active scene alone would
    // therefore put the helper in Loading, and the unload below would destroy it.
    ASSERT_EQ(world.engine().scenes().activeScene().name(), "Loading");
    GameObject* helper = world.find("Helper");
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->scene()->name(), "Main");
    Handle<GameObject> kept(helper);
    world.engine().scenes().unloadSceneAsync("Loading");
    world.step();
    EXPECT_TRUE(kept);
    // With Loading gone, the remaining scene takes over as the active one.
    EXPECT_EQ(world.engine().scenes().activeScene().name(), "Main");
    // Once the load is over, new objects go to the active scene again.
    EXPECT_EQ(world.create("Later")->scene()->name(), "Main");
}
