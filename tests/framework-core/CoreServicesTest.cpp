// Singletons, the event hub, delayed actions, the object pool, descendant look-up and the small
// collection and enum helpers.
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/math/QuaternionMath.h"
#include "engine/testing/TestWorld.h"
#include "game/framework/core/CoroutineUtils.h"
#include "game/framework/core/DelayToInvoke.h"
#include "game/framework/core/EnumHelper.h"
#include "game/framework/core/Extensions.h"
#include "game/framework/core/FindHelper.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/framework/core/KelvoEvent_Rect.h"
#include "game/framework/core/KelvoEvent_TimeSpan.h"
#include "game/framework/core/KelvoEvent_bool.h"
#include "game/framework/core/MyEnum.h"
#include "game/framework/core/MyEvent.h"

using namespace tt;

namespace {

// Checks the shared services and helpers of the framework, with an engine test world wherever
// objects, tasks or timers are involved. A test makes the world first, since singletons belong to
// the running engine, then fetches the service and moves time on by frames or seconds to see when
// callbacks run and objects go. The small components declared here are the tools for that: they
// count initialisations, host tasks and subscriptions, and record poses. The helpers for
// collections, enums and serial events are tested without a world.
class Counted final : public MonoSingleton<Counted> {
public:
    void Init() override { ++inits; }
    int inits = 0;
};

// Has no behaviour of its own. It runs tasks, owns subscriptions and serves as the component type
// that FindChild looks up or adds.
class Host final : public eng::Behaviour {};

// Notes the world pose its object has when it wakes and each time it is enabled, as effects and
// goods that read their place in those callbacks do.
class WakePoseProbe final : public eng::Behaviour {
public:
    // Kept apart from the enable poses because waking happens once, whereas enabledAt grows with
    // each reuse: entry 0 is the creation and entry 1 the first reuse.
    void awake() override { awakeAt = {transform()->position(), transform()->rotation()}; }
    void onEnable() override { enabledAt.push_back({transform()->position(), transform()->rotation()}); }
    std::pair<eng::Vector3, eng::Quaternion> awakeAt;
    std::vector<std::pair<eng::Vector3, eng::Quaternion>> enabledAt;
};
// Lets template data create the probe by its type name; without the registration the "Spark"
// template below could not refer to it.
const auto wakePoseProbeRegistration = eng::ComponentRegistration<WakePoseProbe>("WakePoseProbe");

}  // namespace

TEST(Singleton, FindsAnActiveComponentAndRunsInitOnceUntilItIsDestroyed) {
    eng::TestWorld world;
    // Added before the active one, so a search that ignored the active state could come upon it
    // first.
    world.add<Counted>("Inactive")->gameObject()->setActive(false);
    Counted* placed = world.add<Counted>("Placed");
    EXPECT_EQ(Counted::Instance(), placed);
    EXPECT_EQ(Counted::Instance(), placed);
    EXPECT_EQ(placed->inits, 1);

    eng::destroyImmediate(placed->gameObject());
    // The remembered instance has been destroyed, so this call must notice that and look again
    // instead of returning the old pointer.
    Counted* made = Counted::Instance();
    ASSERT_NE(made, nullptr);
    // The inactive one is not taken: a new object is made and initialised.
    EXPECT_EQ(made->gameObject()->name(), "Singleton of (anonymous namespace)::Counted");
    EXPECT_EQ(made->inits, 1);
}

TEST(Singleton, RegisteredTypesNameTheirObjectByTheRegisteredName) {
    eng::TestWorld world;
    // These types are registered under a name, which is used for the object. Counted is not
    // registered, so its object shows the C++ type name with its namespace.
    EXPECT_EQ(MyEvent::Instance()->gameObject()->name(), "Singleton of MyEvent");
    EXPECT_EQ(GameObjectPool::Instance()->gameObject()->name(), "Singleton of GameObjectPool");
}

TEST(Singleton, EachEngineStartsWithoutInstances) {
    Counted* first = nullptr;
    {
        eng::TestWorld world;
        first = Counted::Instance();
        // Marks the first instance with a count that Init alone would not give. If it were carried
        // into the next world, the check would not read 1.
        first->inits = 5;
    }
    eng::TestWorld world;
    EXPECT_EQ(Counted::Instance()->inits, 1);
}

TEST(MyEventHub, RaisesInOrderAndStopsCallingWhenTokenOrOwnerGoes) {
    eng::TestWorld world;
    MyEvent* hub = MyEvent::Instance();
    std::vector<std::string> calls;
    hub->_LoadSceneDone(SceneNameType::Floor1);  // no subscriber: nothing happens

    auto owner = world.add<Host>("Owner");
    eng::Subscription a =
        hub->LoadSceneDone.subscribe([&](SceneNameType s) { calls.push_back("a" + sceneName(s)); });
    eng::Subscription b =
        hub->LoadSceneDone.subscribe(owner, [&](SceneNameType s) { calls.push_back("b" + sceneName(s)); });
    // Declared outside the callback that fills it, so the token is still held when the event is
    // raised again.
    eng::Subscription late;
    eng::Subscription adder = hub->GetMyData.subscribe([&] {
        calls.push_back("data");
        late = hub->GetMyData.subscribe([&] { calls.push_back("late"); });
    });

    hub->_LoadSceneDone(SceneNameType::Floor2);
    hub->_GetMyData();
    // "late" subscribed while _GetMyData was being raised and is not in the list: a raise does not
    // reach listeners added during it.
    EXPECT_EQ(calls, (std::vector<std::string>{"aFloor2", "bFloor2", "data"}));

    calls.clear();
    eng::destroyImmediate(owner->gameObject());  // its token is kept elsewhere, still alive
    a.reset();
    hub->_LoadSceneDone(SceneNameType::Floor3);
    // With the adder gone, only the listener it added earlier is left to hear the next raise, so
    // the list holds a single "late".
    adder.reset();
    hub->_GetMyData();
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST(MyEventHub, KeptAcrossEngineSceneLoads) {
    eng::TestWorld world;
    MyEvent* hub = MyEvent::Instance();
    GameObjectPool* pool = GameObjectPool::Instance();
    world.step();
    // The scene is empty, so the hub and the pool can only come back as the same objects if the
    // load kept them.
    world.loadScene("Next", nlohmann::json{{"objects", nlohmann::json::array()}});
    world.step();
    EXPECT_EQ(MyEvent::Instance(), hub);
    EXPECT_EQ(GameObjectPool::Instance(), pool);
}

TEST(Delays, FrameCountZeroRunsInsideStartAndOneOnTheNextFrame) {
    eng::TestWorld world;
    auto* host = world.add<Host>("Host");
    int zero = 0, one = 0, two = 0;
    host->startTask(DelayToInvoke::DelayToInvokeFrame([&] { ++zero; }, 0));
    host->startTask(DelayToInvoke::DelayToInvokeFrame([&] { ++one; }, 1));
    // The counter named two belongs to a frame count of -3. A negative count acts like 0, so the
    // action has already run when startTask returns.
    host->startTask(DelayToInvoke::DelayToInvokeFrame([&] { ++two; }, -3));
    EXPECT_EQ(zero, 1);
    EXPECT_EQ(two, 1);
    EXPECT_EQ(one, 0);
    world.step();
    EXPECT_EQ(one, 1);
    // Further frames give a task that wrongly repeated itself the chance to be counted; the sum of
    // 3 means one run for each of the three tasks.
    world.step(3);
    EXPECT_EQ(zero + one + two, 3);  // exactly once each
}

TEST(Delays, EachFactoryWaitsForItsMoment) {
    eng::TestWorld world;
    auto* host = world.add<Host>("Host");
    bool flag = true;
    int seconds = 0, until = 0, whileRan = 0, endFrame = 0;
    host->startTask(DelayToInvoke::DelayToInvokeDo([&] { ++seconds; }, 0.5));
    // Until waits for its condition to become true, While for its condition to become false. With
    // flag true both are waiting, and the single change to false below releases both.
    host->startTask(DelayToInvoke::DelayToInvokeUntil([&] { ++until; }, [&] { return !flag; }));
    host->startTask(DelayToInvoke::DelayToInvokeWhile([&] { ++whileRan; }, [&] { return flag; }));
    // Runs at the end of the current frame and not inside startTask, so the count is still 0
    // before the step and 1 after it.
    host->startTask(DelayToInvoke::DelayToInvokeDoEndFrame([&] { ++endFrame; }));
    EXPECT_EQ(endFrame, 0);
    world.step();
    EXPECT_EQ(endFrame, 1);
    // One frame plus 0.4 s stays below the 0.5 s delay, and the further 0.2 s goes past it.
    world.stepSeconds(0.4);
    EXPECT_EQ(seconds, 0);
    world.stepSeconds(0.2);
    EXPECT_EQ(seconds, 1);
    EXPECT_EQ(until + whileRan, 0);
    flag = false;
    world.step(2);
    EXPECT_EQ(until, 1);
    EXPECT_EQ(whileRan, 1);
}

TEST(Delays, DieWithADeactivatedHostButNotOnTheSharedHost) {
    eng::TestWorld world;
    auto* host = world.add<Host>("Host");
    int onHost = 0, onShared = 0, guarded = 0;
    host->startTask(DelayToInvoke::DelayToInvokeDo([&] { ++onHost; }, 0.2));
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo([&] { ++onShared; }, 0.2));
    // The shared host outlives the starter, but the owner form does not reach a destroyed owner.
    auto* owner = world.add<Host>("Owner");
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        owner, [&] { ++guarded; }, 0.2));
    host->gameObject()->setActive(false);
    eng::destroyImmediate(owner->gameObject());
    world.stepSeconds(0.5);
    // Activating the host again does not bring its task back: the 0.5 s stepped afterwards would
    // cover the whole 0.2 s delay, yet onHost stays 0.
    host->gameObject()->setActive(true);
    world.stepSeconds(0.5);
    EXPECT_EQ(onHost, 0);
    EXPECT_EQ(onShared, 1);
    EXPECT_EQ(guarded, 0);
}

TEST(Delays, SharedHostTasksCanBeStopped) {
    eng::TestWorld world;
    int ran = 0;
    auto handle = CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo([&] { ++ran; }, 0.1));
    EXPECT_TRUE(handle.isRunning());
    CoroutineUtils::StopCorounine_z(handle);
    // Three times the delay of 0.1 s, so a task that survived the stop would have run by now.
    world.stepSeconds(0.3);
    EXPECT_EQ(ran, 0);
}

// Members are initialised in the order they are declared, so the world has to stay first: the
// template object and the pool are both made in it. The template's name "Star" serves as the cache
// key when a request gives none.
class PoolTest : public ::testing::Test {
protected:
    eng::TestWorld world;
    eng::GameObject* templateObject = world.create("Star");
    GameObjectPool* pool = GameObjectPool::Instance();
};

TEST_F(PoolTest, ReusesAReleasedObjectAtTheNewPlace) {
    eng::GameObject* first = pool->CreateObject(templateObject, {1, 2, 3});
    EXPECT_EQ(first->name(), "Star(Clone)");
    EXPECT_EQ(first->transform()->position(), eng::Vector3(1, 2, 3));
    // Releasing only deactivates the object. It stays in the cache, which is why the next request
    // gets the same pointer back.
    pool->MyDestory(first);
    EXPECT_FALSE(first->activeSelf());
    eng::GameObject* again = pool->CreateObject(templateObject, {4, 5, 6});
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform()->position(), eng::Vector3(4, 5, 6));
    // In use now: the next request makes a new one under the same key.
    EXPECT_NE(pool->CreateObject(templateObject, {0, 0, 0}), first);
    // Three requests have left two entries, because the second one reused the first object instead
    // of adding another.
    EXPECT_EQ(pool->Cache().at("Star").size(), 2u);
}

// A new pooled object stands at the asked place and turn, under its parent, when it wakes; a
// reused one when it is enabled again. From a template file and from a live object alike.
TEST_F(PoolTest, ANewObjectWakesAtTheAskedPlace) {
    // The template's own position, like that of the live object below, differs from the asked one.
    // An object that woke first and was moved afterwards would have recorded the wrong pose.
    const eng::Template asset(
        {{"name", "Spark"}, {"position", {7, 7, 7}}, {"components", {{{"type", "WakePoseProbe"}}}}},
        "spark.prefab.json");
    eng::GameObject* live = world.create("Glow");
    live->transform()->setPosition({-7, -7, 0});
    live->addComponent<WakePoseProbe>();
    eng::GameObject* parent = world.create("Shelf");
    parent->transform()->setPosition({10, 0, 0});
    // The parent is both moved and turned, so a place or turn taken as local to it instead of as a
    // world pose would miss the expected values.
    parent->transform()->setRotation(eng::QuaternionMath::euler(0, 0, 30));
    const eng::Vector3 at{3, 4, 1};
    const eng::Quaternion turn = eng::QuaternionMath::euler(0, 0, 90);
    const struct {
        const char* name;
        PoolTemplate source;
        eng::Transform* parent;
    } cases[] = {{"template, no parent", PoolTemplate(asset), nullptr},
                 {"template under a parent", PoolTemplate(asset), parent->transform()},
                 {"live object under a parent", PoolTemplate(live), parent->transform()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name doubles as the cache key, so each case starts with an empty list and
        // cannot be handed an object from the case before.
        eng::GameObject* made = pool->CreateObject(c.name, c.source, at, turn, c.parent);
        ASSERT_NE(made, nullptr);
        auto* probe = made->getComponent<WakePoseProbe>();
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(made->transform()->parent(), c.parent);
        EXPECT_NEAR(glm::length(probe->awakeAt.first - at), 0.0f, 1e-4f);
        // A quaternion and its negative describe the same rotation, so the absolute value of the
        // dot product is compared: 1 means the same turn whichever sign came out.
        EXPECT_NEAR(std::abs(glm::dot(probe->awakeAt.second, turn)), 1.0f, 1e-4f);
        // A single entry rules out that the object was enabled somewhere else first and then again
        // at the asked place.
        ASSERT_EQ(probe->enabledAt.size(), 1u);
        EXPECT_NEAR(glm::length(probe->enabledAt[0].first - at), 0.0f, 1e-4f);

        pool->MyDestory(made);
        const eng::Vector3 next{-2, 1, 0};
        // The same object must come back, and its second enable must already see the new place;
        // the pose therefore has to be set before the object is activated.
        ASSERT_EQ(pool->CreateObject(c.name, c.source, next, turn, c.parent), made);
        ASSERT_EQ(probe->enabledAt.size(), 2u);
        EXPECT_NEAR(glm::length(probe->enabledAt[1].first - next), 0.0f, 1e-4f);
    }
}

TEST_F(PoolTest, ObjectHiddenByItsParentCountsAsInUse) {
    eng::GameObject* parent = world.create("Parent");
    eng::GameObject* made = pool->CreateObject(templateObject, {0, 0, 0}, parent->transform());
    EXPECT_EQ(made->transform()->parent(), parent->transform());
    parent->setActive(false);
    // Hiding the parent leaves the object's own active flag set, and that flag is what marks it as
    // in use. Going by visibility in the hierarchy would hand out an object that someone still
    // holds.
    EXPECT_NE(pool->FindUsable("Star"), made);
    EXPECT_EQ(pool->FindUsable("Star"), nullptr);
    // Released under a parent: it stays under that parent.
    pool->MyDestory(made);
    // Its own flag is off now, so it can be used again even though the parent is still hidden.
    EXPECT_EQ(pool->FindUsable("Star"), made);
    EXPECT_EQ(made->transform()->parent(), parent->transform());
}

TEST_F(PoolTest, SkipsAndDropsAnEntryDestroyedElsewhere) {
    eng::GameObject* a = pool->CreateObject("k", templateObject, {0, 0, 0});
    eng::GameObject* b = pool->CreateObject("k", templateObject, {0, 0, 0});
    pool->MyDestory(b);
    // This object goes without the pool being told, and it was cached ahead of b. The search meets
    // its dead entry first, passes on to b and drops the entry, so the list shrinks from two to
    // one.
    eng::destroyImmediate(a);
    EXPECT_EQ(pool->FindUsable("k"), b);
    EXPECT_EQ(pool->Cache().at("k").size(), 1u);
    EXPECT_EQ(pool->FindUsable("unknown"), nullptr);
}

TEST_F(PoolTest, SweepEvery30SecondsDestroysReleasedObjectsOnly) {
    // The sweep counts from this first frame, so its ticks fall at about 30 s and 60 s in the
    // steps below.
    world.step();  // the pool starts its sweep
    eng::GameObject* kept = pool->CreateObject(templateObject, {0, 0, 0});
    eng::GameObject* released = pool->CreateObject(templateObject, {0, 0, 0});
    // Handles turn false when their object is destroyed, which the raw pointers cannot show.
    eng::Handle<eng::GameObject> keptHandle(kept), releasedHandle(released);
    // Released after a delay of 1 s, so the object is inactive once the 2 s step is over. It still
    // exists at 29 s and is gone at 30.5 s, just after the first tick.
    pool->MyDestory(released, 1.0);
    world.stepSeconds(2);
    EXPECT_FALSE(released->activeSelf());
    world.stepSeconds(27);
    EXPECT_TRUE(releasedHandle);
    world.stepSeconds(1.5);
    EXPECT_FALSE(releasedHandle);
    EXPECT_TRUE(keptHandle);
    EXPECT_EQ(pool->Cache().at("Star").size(), 1u);
    // Released after the first tick: gone at the second one.
    pool->MyDestory(kept);
    // Brings the total to about 60.5 s, just past the second tick.
    world.stepSeconds(30);
    EXPECT_FALSE(keptHandle);
    EXPECT_TRUE(pool->Cache().at("Star").empty());  // the key stays
}

TEST_F(PoolTest, ReleaseByKeyDeactivatesEveryObjectOfTheKey) {
    auto* a = pool->CreateObject("fx", templateObject, {0, 0, 0});
    auto* b = pool->CreateObject("fx", templateObject, {0, 0, 0});
    auto* other = pool->CreateObject("other", templateObject, {0, 0, 0});
    pool->MyDestory_Key("fx");
    // A key the pool has never seen is accepted and changes nothing.
    pool->MyDestory_Key("nothing");
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(other->activeSelf());
}

TEST(FindChildTest, PathDepthFirstAndChildOrder) {
    eng::TestWorld world;
    auto* root = world.create("Root");
    auto* first = world.create("First", root);
    auto* deep = world.create("Target", world.create("Inner", first));
    auto* second = world.create("Second", root);
    // This target is one level nearer to the root than the one under First/Inner. A breadth-first
    // search would return it, so expecting the deeper one proves that a child's whole subtree is
    // searched before the next child.
    auto* later = world.create("Target", second);
    auto* pathEnd = world.create("Leaf", world.create("Branch", second));
    second->setActive(false);  // inactive objects are found too

    EXPECT_EQ(FindHelper::FindChild(root->transform(), "Second/Branch"), pathEnd->transform()->parent());
    // Branch is not a direct child of the root, so a path is also tried from descendants and not
    // only from the starting object.
    EXPECT_EQ(FindHelper::FindChild(root->transform(), "Branch/Leaf"), pathEnd->transform());
    // The earlier child's subtree wins over a later child's.
    EXPECT_EQ(FindHelper::FindChild(root->transform(), "Target"), deep->transform());
    EXPECT_EQ(FindHelper::FindChild(second->transform(), "Target"), later->transform());
    EXPECT_EQ(FindHelper::FindChild(root->transform(), "Missing"), nullptr);
    EXPECT_EQ(FindHelper::FindChild(nullptr, "Target"), nullptr);

    // Leaf has no Host yet, so the typed form adds one. The second call returns that same
    // component, so adding happens only where it is missing; a child that is not found gives null.
    Host* added = FindHelper::FindChild<Host>(root->transform(), "Leaf");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(FindHelper::FindChild<Host>(root->transform(), "Leaf"), added);
    EXPECT_EQ(FindHelper::FindChild<Host>(root->transform(), "Missing"), nullptr);
}

TEST(ExtensionsTest, NoneEmptyAndOneElement) {
    const std::vector<int>* none = nullptr;
    const std::vector<int> empty;
    const std::vector<int> one{7};
    const std::list<int> listOne{1};
    EXPECT_TRUE(Extensions::isNullOrEmpty(none));
    EXPECT_TRUE(Extensions::isNullOrEmpty(&empty));
    EXPECT_FALSE(Extensions::isNullOrEmpty(&one));
    EXPECT_TRUE(Extensions::isEmpty(none));
    EXPECT_TRUE(Extensions::isEmpty(&empty));
    EXPECT_FALSE(Extensions::isEmpty(&one));
    EXPECT_FALSE(Extensions::isEmpty(&listOne));
    EXPECT_TRUE(Extensions::isNullOrDefault(none));
    // Only a null pointer counts as the default here; a container that exists but is empty does
    // not, unlike in isNullOrEmpty.
    EXPECT_FALSE(Extensions::isNullOrDefault(&empty));
}

TEST(ExtensionsTest, ContainerClearDisposesEveryElementThenEmpties) {
    struct Resource {
        // The count lives outside the resource, so it can still be read after the container has
        // let go of its elements.
        int* disposed;
        void Dispose() { ++*disposed; }
    };
    int disposed = 0;
    // The null in the middle has to be skipped: three elements give two disposals.
    std::vector<std::shared_ptr<Resource>> list{std::make_shared<Resource>(Resource{&disposed}), nullptr,
                                                std::make_shared<Resource>(Resource{&disposed})};
    Extensions::ContainerClear(&list);
    EXPECT_EQ(disposed, 2);
    EXPECT_TRUE(list.empty());
    // For a map the mapped values are disposed, which takes the count from 2 to 3.
    std::map<int, std::shared_ptr<Resource>> map{{1, std::make_shared<Resource>(Resource{&disposed})}};
    Extensions::ContainerClear(&map);
    EXPECT_EQ(disposed, 3);
    EXPECT_TRUE(map.empty());
    // A null container is accepted. As int has no Dispose, the call also shows that the template
    // compiles for elements without one.
    Extensions::ContainerClear(static_cast<std::vector<int>*>(nullptr));
}

// C++ requires this specialisation to be declared before anything instantiates the descriptions of
// FoodEnum, so it has to stay above the test that uses them. It describes water alone, which
// leaves the other values to fall back to their names.
template <>
struct tt::EnumDescriptions<tt::FoodEnum> {
    static constexpr std::array<EnumDescription<tt::FoodEnum>, 1> table{{{tt::FoodEnum::water, "a drink"}}};
};

TEST(EnumHelperTest, DescriptionsNamesAndValuesInValueOrder) {
    EXPECT_EQ(EnumHelper::GetDescription(FoodEnum::water), "a drink");
    EXPECT_EQ(EnumHelper::GetDescription(FoodEnum::other), "other");
    EXPECT_EQ(EnumHelper::GetDescription<FoodEnum>(1), "a drink");
    // No enumerator has the value 99, so the result is empty and not a made-up name.
    EXPECT_EQ(EnumHelper::GetDescription<FoodEnum>(99), std::nullopt);
    const auto pairs = EnumHelper::GetNameAndValue<FoodEnum>();
    ASSERT_EQ(pairs.size(), 5u);
    // The pairs are sorted by value, so index 1 holds the value 1, with the description standing
    // in for the name.
    EXPECT_EQ(pairs[1], (std::pair<std::string, long long>{"a drink", 1}));
    EXPECT_EQ(EnumHelper::GetEnumNamesList<SceneNameType>().back(), "Floor6");
    EXPECT_EQ(EnumHelper::GetEnumValuesList<SetFull>(), (std::vector<long long>{0, 1, 2, 3, 4}));
    EXPECT_EQ(EnumHelper::GetNameAndDescriptions<TouShiType>()[2].second, "eyeMask");
}

TEST(SerialEvents, CodeListenersHearTheArgument) {
    KelvoEvent_bool onOpen;
    KelvoEvent_Rect onRotate;
    KelvoEvent_TimeSpan onTime;
    std::vector<std::string> heard;
    // The tokens are kept until the end of the test, so the listeners are still subscribed when
    // the events are raised. Each turns its argument into text, so one list checks both values and
    // order: a width of 640 gives "640" and a span of 90 gives "90".
    auto a = onOpen.subscribe([&](const bool& open) { heard.push_back(open ? "open" : "closed"); });
    auto b = onRotate.subscribe([&](const eng::Rect& r) { heard.push_back(std::to_string(int(r.width))); });
    auto c = onTime.subscribe([&](const TimeSpan& t) { heard.push_back(std::to_string(int(t.count()))); });
    onOpen.invoke(true);
    onRotate.invoke(eng::Rect(0, 0, 640, 480));
    onTime.invoke(TimeSpan(90));
    EXPECT_EQ(heard, (std::vector<std::string>{"open", "640", "90"}));
}
