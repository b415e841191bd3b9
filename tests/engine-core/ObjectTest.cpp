// Handles, destroy, instantiate and queries over scene objects.
#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/testing/TestWorld.h"

using namespace eng;

namespace {

// The component these tests attach and look for. Its field table holds value, buddy and list, the
// three fields the Instantiate test expects to find on a copy; destroyCounter stays out of the
// table and is set by hand.
class Probe : public Behaviour {
public:
    int value = 0;
    Handle<GameObject> buddy;
    std::vector<int> list;
    int destroyed = 0;
    // Points at an int owned by the test. Null means nobody is counting, so tests that don't care
    // about onDestroy can leave it unset.
    int* destroyCounter = nullptr;
    void onDestroy() override {
        if (destroyCounter) ++*destroyCounter;
    }
    static void reflect(FieldTable<Probe>& t) {
        t.field("value", &Probe::value).field("buddy", &Probe::buddy).field("list", &Probe::list);
    }
};
// A namespace-scope object, so its constructor runs during static initialisation and the type is
// registered before a test body uses it.
ComponentRegistration<Probe> probeRegistration("ObjectTestProbe");

}  // namespace

TEST(Handles, ReadAsNoneOnceDestroyedAndStayNoneWhenTheSlotIsReused) {
    TestWorld world;
    GameObject* o = world.create("O");
    auto* p = o->addComponent<Probe>();
    Handle<GameObject> ho(o);
    Handle<Probe> hp(p);
    // No step follows: unlike destroy, the effect must show in the very next lines.
    destroyImmediate(o);
    EXPECT_TRUE(ho == nullptr);
    EXPECT_TRUE(hp == nullptr);
    EXPECT_FALSE(ho);
    // An object and a component of the same types as the freed ones. A handle that remembered its
    // slot alone would now come back to life pointing at the newcomer.
    world.create("New")->addComponent<Probe>();  // reuses freed slots
    EXPECT_TRUE(ho == nullptr);
    EXPECT_TRUE(hp == nullptr);
}

// Dereferencing a handle that reads as none stops the program with the handle's type in debug and
// sanitizer builds; release builds keep the plain, unchecked access.
TEST(HandlesDeathTest, DereferencingANoneHandleStopsWithItsType) {
#ifdef NDEBUG
    GTEST_SKIP() << "release builds do not check dereferences";
#else
    // This style starts the test binary afresh for the child process instead of only forking,
    // which matters if threads are already running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in the child process, so the world and the handle are built inside it.
    // The ".*" in the pattern absorbs the spelling of the unnamed namespace around Probe, which
    // differs between compilers.
    EXPECT_DEATH(
        {
            TestWorld world;
            GameObject* o = world.create("O");
            Handle<Probe> probe(o->addComponent<Probe>());
            destroyImmediate(o);
            probe->value = 1;
        },
        "stale Handle<.*Probe>: its target was destroyed");
    // A handle that was never set has its own message, distinct from the stale one above.
    EXPECT_DEATH(
        {
            Handle<Transform> never;
            (*never).position();
        },
        "Handle<eng::Transform> that was never set");
#endif
}

TEST(Destroy, IsDeferredToTheEndOfTheFrameAndTakesTheSubtree) {
    TestWorld world;
    int destroyed = 0;
    GameObject* parent = world.create("P");
    GameObject* child = world.create("C", parent);
    // The counter sits on the child while destroy is called on the parent, so a count of 1 proves
    // that the subtree went too and that onDestroy ran once.
    child->addComponent<Probe>()->destroyCounter = &destroyed;
    Handle<GameObject> hc(child);
    destroy(parent);
    EXPECT_TRUE(hc) << "still there until the frame ends";
    EXPECT_EQ(destroyed, 0);
    // One step completes the frame, and with it the pending destruction.
    world.step();
    EXPECT_FALSE(hc);
    EXPECT_EQ(destroyed, 1);
}

TEST(Destroy, AComponentAloneLeavesItsObject) {
    TestWorld world;
    GameObject* o = world.create("O");
    auto* p = o->addComponent<Probe>();
    Handle<Probe> hp(p);
    destroy(p);
    world.step();
    EXPECT_FALSE(hp);
    EXPECT_EQ(o->getComponent<Probe>(), nullptr);
    EXPECT_EQ(o->name(), "O");
}

TEST(Instantiate, NamesTheCopyCloneAndRemapsReferencesInsideTheSubtree) {
    TestWorld world;
    GameObject* root = world.create("Lamp");
    GameObject* bulb = world.create("Bulb", root);
    GameObject* outside = world.create("Outside");
    auto* p = root->addComponent<Probe>();
    p->value = 7;
    // One reference points inside the copied subtree and the other, set on the bulb below, points
    // outside it; the two must be treated differently.
    p->buddy = bulb;
    p->list = {1, 2, 3};
    bulb->addComponent<Probe>()->buddy = outside;
    root->transform()->setPosition({3, 4, 5});

    GameObject* copy = instantiate(*root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Lamp(Clone)");
    EXPECT_EQ(copy->transform()->position(), Vector3(3, 4, 5));
    auto* cp = copy->getComponent<Probe>();
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(cp->value, 7);
    EXPECT_EQ(cp->list, (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(cp->buddy);
    // Checking the parent tells the copied bulb from the source bulb, whose parent is root.
    EXPECT_EQ(cp->buddy->parent(), copy) << "a reference into the subtree points at the copy";
    auto* bulbCopy = cp->buddy->getComponent<Probe>();
    ASSERT_NE(bulbCopy, nullptr);
    EXPECT_EQ(bulbCopy->buddy.get(), outside) << "a reference outside the subtree is kept";
}

TEST(Queries, FindObjectOfTypeIgnoresInactiveComponentsUnlessAsked) {
    TestWorld world;
    GameObject* hidden = world.create("Hidden");
    hidden->addComponent<Probe>()->value = 1;
    // The component itself is untouched; switching off its object is enough to hide it from the
    // default search.
    hidden->setActive(false);
    EXPECT_EQ(world.engine().findObjectOfType<Probe>(), nullptr);
    EXPECT_NE(world.engine().findObjectOfType<Probe>(true), nullptr);
    world.create("Shown")->addComponent<Probe>()->value = 2;
    ASSERT_NE(world.engine().findObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(world.engine().findObjectOfType<Probe>()->value, 2);
}

// The tree is A with children B and D, and C below B. Probes sit on B (value 2) and D (value 4),
// so the value read back tells which one a search met first.
TEST(Queries, ComponentSearchesInParentsAndChildrenFollowHierarchyOrder) {
    TestWorld world;
    GameObject* a = world.create("A");
    GameObject* b = world.create("B", a);
    GameObject* c = world.create("C", b);
    GameObject* d = world.create("D", a);
    b->addComponent<Probe>()->value = 2;
    d->addComponent<Probe>()->value = 4;
    EXPECT_EQ(c->getComponentInParent<Probe>()->value, 2);
    EXPECT_EQ(a->getComponentInChildren<Probe>()->value, 2);
    // With B off, the default search skips its probe and reaches D's 4, while passing true still
    // counts both.
    b->setActive(false);
    EXPECT_EQ(a->getComponentInChildren<Probe>()->value, 4);
    EXPECT_EQ(a->getComponentsInChildren<Probe>(true).size(), 2u);
    // Paths start below the object searched, so "A" is not part of them. B is still inactive here,
    // and the lookup finds C regardless.
    EXPECT_EQ(a->transform()->find("B/C"), c->transform());
    EXPECT_EQ(a->transform()->find("B/X"), nullptr);
}

TEST(Transforms, SetParentKeepsTheWorldPoseByDefault) {
    TestWorld world;
    GameObject* parent = world.create("P");
    parent->transform()->setPosition({10, 0, 0});
    parent->transform()->setLocalScale({2, 2, 2});
    parent->transform()->setLocalEulerAngles({0, 0, 90});
    GameObject* item = world.create("I");
    item->transform()->setPosition({10, 5, 0});
    // The item lies 5 units from a parent scaled by 2 and turned by 90 degrees. Keeping its world
    // pose means a local offset of length 2.5 and a local scale of 0.5, since 0.5 * 2 gives the
    // lossy scale of 1.
    item->transform()->setParent(parent->transform());
    const Vector3 p = item->transform()->position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 5, 1e-4);
    EXPECT_NEAR(item->transform()->lossyScale().x, 1, 1e-4);
    // Passing false keeps the local values instead of the world pose. With no parent left, local
    // and world position must then agree.
    item->transform()->setParent(nullptr, false);
    EXPECT_NEAR(item->transform()->position().y, item->transform()->localPosition().y, 1e-6);
}

TEST(Transforms, EulerAnglesReadBackInZeroTo360) {
    TestWorld world;
    GameObject* o = world.create("O");
    // -30 comes back as 360 - 30 = 330. The tolerance allows for rounding in the conversion.
    o->transform()->setLocalEulerAngles({0, 0, -30});
    EXPECT_NEAR(o->transform()->localEulerAngles().z, 330, 1e-3);
    o->transform()->setLocalEulerAngles({10, 20, 30});
    const Vector3 e = o->transform()->localEulerAngles();
    EXPECT_NEAR(e.x, 10, 1e-3);
    EXPECT_NEAR(e.y, 20, 1e-3);
    EXPECT_NEAR(e.z, 30, 1e-3);
}
