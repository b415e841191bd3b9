// The per-collider mouse messages driven by the first touch.
#include <gtest/gtest.h>

#include "engine/input/ColliderMessages.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "support/InputFixtures.h"

using namespace eng;
using inputtest::makeCamera;
using inputtest::Recorder;
using inputtest::screenOf;

namespace {

using Lines = std::vector<std::string>;

struct Fixture {
    TestWorld world;
    Lines log;
    Camera* cam = makeCamera(world, "Main Camera");
    ScriptedInput& in = world.engine().service<Input>().scripted();

    // A 2 x 2 box collider object at (x, y) with a recorder named after it.
    GameObject* box(const std::string& name, float x, float y, float z = 0) {
        GameObject* o = world.create(name);
        o->transform()->setPosition(Vector3(x, y, z));
        o->addComponent<BoxCollider2D>()->setSize(Vector2(2, 2));
        auto* r = o->addComponent<Recorder>();
        r->log = &log;
        r->name = name;
        return o;
    }
    Lines take() { return std::exchange(log, {}); }
};

}  // namespace

TEST(ColliderMessages, PressDragEveryFrameAndReleaseToThePressedCollider) {
    Fixture s;
    s.box("A", 0, 0);
    s.box("B", 3, 0);
    s.world.step();

    s.in.touchDown(0, screenOf(0, 0));
    s.world.step();
    EXPECT_EQ(s.take(), (Lines{"A:down", "A:enter"}));
    s.world.step();  // no motion: still a drag
    EXPECT_EQ(s.take(), (Lines{"A:drag"}));
    s.in.touchMove(0, screenOf(3, 0));  // off A, over B
    s.world.step();
    EXPECT_EQ(s.take(), (Lines{"A:drag", "A:exit", "B:enter"}));
    s.in.touchMove(0, screenOf(8, 4));  // over nothing
    s.world.step();
    EXPECT_EQ(s.take(), (Lines{"A:drag", "B:exit"}));
    s.in.touchUp(0);
    s.world.step();
    EXPECT_EQ(s.take(), (Lines{"A:up"}));  // released away from A: up, no click
    s.world.step();
    EXPECT_TRUE(s.take().empty());
}

TEST(ColliderMessages, ClickOnlyWhenReleasedOverTheSameCollider) {
    Fixture s;
    s.box("A", 0, 0);
    s.box("B", 3, 0);
    s.world.step();

    s.in.touchDown(0, screenOf(0, 0));
    s.world.step();
    s.in.touchMove(0, screenOf(0.5f, 0.5f));
    s.world.step();
    s.in.touchUp(0);
    s.world.step();
    EXPECT_EQ(s.take(), (Lines{"A:down", "A:enter", "A:drag", "A:up", "A:click"}));
    s.world.step();
    EXPECT_EQ(s.take(), (Lines{"A:exit"}));  // the pointer leaves with the finger

    s.in.touchDown(0, screenOf(0, 0));
    s.world.step();
    s.in.touchUp(0, screenOf(3, 0));  // released over B: A gets up, nobody clicks
    s.world.step();
    EXPECT_EQ(s.take(), (Lines{"A:down", "A:enter", "A:up", "A:exit", "B:enter"}));
}

TEST(ColliderMessages, EveryBehaviourInComponentOrderAndThePointerIsReadable) {
    Fixture s;
    GameObject* a = s.box("A", 0, 0);
    auto* second = a->addComponent<Recorder>();
    second->log = &s.log;
    second->name = "A2";
    second->setEnabled(false);  // disabled behaviours still hear these messages
    struct PointerReader : Behaviour {
        Vector2 seen{-1};
        void onMouseDown() override { seen = Input::current().mousePosition(); }
    };
    auto* reader = a->addComponent<PointerReader>();
    s.world.step();
    s.in.touchDown(0, screenOf(0.25f, 0));
    s.world.step();
    EXPECT_EQ(s.take(), (Lines{"A:down", "A2:down", "A:enter", "A2:enter"}));
    EXPECT_NEAR(reader->seen.x, screenOf(0.25f, 0).x, 1e-3);
}

TEST(ColliderMessages, DisabledCollidersAndInactiveObjectsGetNothing) {
    Fixture s;
    GameObject* front = s.box("Front", 0, 0, -1);
    GameObject* back = s.box("Back", 0, 0, 0);
    front->getComponent<BoxCollider2D>()->setEnabled(false);
    s.world.step();
    s.in.touchDown(0, screenOf(0, 0));
    s.world.step();
    EXPECT_EQ(s.take(), (Lines{"Back:down", "Back:enter"}));  // the ray passes the disabled one

    back->setActive(false);
    s.world.step();
    s.in.touchUp(0);
    s.world.step();
    EXPECT_TRUE(s.take().empty());  // the pressed object went inactive: no drag, no up

    GameObject* ignored = s.box("Ignored", 6, 0);
    ignored->setLayer(Physics::IgnoreRaycastLayer);
    s.world.step();
    s.in.touchDown(0, screenOf(6, 0));
    s.world.step();
    s.in.touchUp(0);
    s.world.step();
    EXPECT_TRUE(s.take().empty());
}

TEST(ColliderMessages, AHandlerMayDestroyItsObjectMidDispatch) {
    Fixture s;
    GameObject* a = s.box("A", 0, 0);
    struct Destroyer : Behaviour {
        void onMouseDown() override { destroyImmediate(gameObject()); }
    };
    a->getComponent<Recorder>()->setEnabled(true);
    // The destroyer runs first, so the recorder after it must not be called.
    auto* later = a->addComponent<Recorder>();
    later->log = &s.log;
    later->name = "later";
    a->addComponent<Destroyer>();
    GameObject* b = s.box("B", 3, 0);
    auto* early = b->addComponent<Destroyer>();
    (void)early;
    s.world.step();

    s.in.touchDown(0, screenOf(0, 0));
    s.world.step();
    EXPECT_EQ(s.take(), (Lines{"A:down", "later:down"}));  // the destroyer was third
    s.in.touchUp(0);
    s.world.step(2);
    s.take();

    s.in.touchDown(0, screenOf(3, 0));
    s.world.step();  // B: recorder, then destroyer; enter goes to nobody afterwards
    EXPECT_EQ(s.take(), (Lines{"B:down"}));
    EXPECT_EQ(s.world.find("B"), nullptr);
    s.in.touchUp(0);
    s.world.step(2);
    EXPECT_TRUE(s.take().empty());
}

TEST(ColliderMessages, HighestDepthCameraWinsThenTheNearestHitAcross2DAnd3D) {
    Fixture s;
    // Far behind in the main camera's view, but seen by a higher camera.
    Camera* top = makeCamera(s.world, "Top", 5, 100, 0);
    s.box("Near", 0, 0, -5);
    GameObject* box3d = s.world.create("Box3D");
    box3d->transform()->setPosition(Vector3(100, 0, 50));
    box3d->addComponent<BoxCollider>()->setSize(Vector3(2, 2, 2));
    auto* r3 = box3d->addComponent<Recorder>();
    r3->log = &s.log;
    r3->name = "Box3D";
    s.world.step();
    EXPECT_EQ(ColliderMessages::pick(screenOf(0, 0)).object.get(), box3d);

    // The higher camera does not see the layer: the lower camera decides.
    box3d->setLayer(8);
    top->setCullingMask(~(1 << 8));
    EXPECT_EQ(ColliderMessages::pick(screenOf(0, 0)).object.get(), s.world.find("Near"));

    // Within one camera: a 2D collider in front of a 3D box wins, and the other way round.
    top->gameObject()->setActive(false);
    GameObject* solid = s.world.create("Solid");
    solid->transform()->setPosition(Vector3(6, 0, 0));
    solid->addComponent<BoxCollider>()->setSize(Vector3(2, 2, 2));  // front face at z = -1
    GameObject* flatBehind = s.box("FlatBehind", 6, 0, 3);
    EXPECT_EQ(ColliderMessages::pick(screenOf(6, 0)).object.get(), solid);
    flatBehind->transform()->setPosition(Vector3(6, 0, -3));
    EXPECT_EQ(ColliderMessages::pick(screenOf(6, 0)).object.get(), flatBehind);
}
