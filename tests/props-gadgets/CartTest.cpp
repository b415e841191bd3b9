// The mine cart: bound to its track at both ends, its wheels turning only between them, depth
// following height, and tracks with swapped, equal or missing ends.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "GadgetsWorld.h"
#include "engine/physics/BoxCollider.h"
#include "game/furniture/props/gadgets/KuangChe.h"
#include "game/play/input/DragMoveCam.h"

namespace gadgetstest {
namespace {

using MoveType = tt::KuangChe::MoveType;

// The wheel pointers stay null for a cart made without wheels.
struct Cart {
    tt::KuangChe* cart = nullptr;
    eng::Transform* wheelL = nullptr;
    eng::Transform* wheelR = nullptr;
};

Cart makeCart(GadgetsWorld& w, eng::Vector3 at, std::optional<eng::Vector3> left,
              std::optional<eng::Vector3> right, MoveType type, bool freezeZ, bool wheels = true) {
    Cart c;
    eng::GameObject* o = w.create("Cart", at);
    o->addComponent<eng::BoxCollider>()->setSize({1, 0.6f, 1});
    if (wheels) {
        // The wheels are just created as children and not assigned to the cart, which finds them
        // itself.
        c.wheelL = w.create("WheelL", at + eng::Vector3(-0.3f, -0.3f, 0), o)->transform();
        c.wheelR = w.create("WheelR", at + eng::Vector3(0.3f, -0.3f, 0), o)->transform();
    }
    o->addComponent<tt::DragMoveCam>();
    c.cart = o->addComponent<tt::KuangChe>();
    // An end that is not given stays null on the cart, which is how the cases without a full track
    // are made.
    if (left) c.cart->left_Tf = w.create("TrackL", *left)->transform();
    if (right) c.cart->right_Tf = w.create("TrackR", *right)->transform();
    c.cart->moveType = type;
    c.cart->freezeZ = freezeZ;
    // In degrees for each unit travelled.
    c.cart->wheelRotate = 90;
    w.step();
    return c;
}

// Gives the angle as -180 to 180, so rolling to the right reads as a negative number and not as
// one just under 360.
float wheelAngle(const eng::Transform* wheel) {
    float z = wheel->localEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

// On a line the finger's x decides and y comes from the track: at x 1 between (-2, 0) and (2, 1)
// the height is 3/4 = 0.75, whatever the finger's own height. In an area x and y both follow the
// finger and are held between the ends.
TEST(CartTest, TheTrackBindsTheCart) {
    struct Case {
        const char* name;
        MoveType type;
        bool freezeZ;
        std::optional<eng::Vector3> left, right;
        eng::Vector3 start;
        eng::Vector3 finger;  // how far the finger goes from the cart
        // The resulting place in the world, whereas `finger` is an offset from the start.
        eng::Vector3 expected;
    };
    // Unless depth is frozen, z changes by as much as y: from (0, 0.5, 0.5) to the end (2, 1, 1)
    // both gain 0.5. Swapped ends give the same results as ordered ones. Ends equal in x leave no
    // slope to work out, so the cart keeps its height and depth.
    const Case cases[] = {
        {"line past the right end",
         MoveType::line,
         false,
         eng::Vector3(-2, 0, 0),
         eng::Vector3(2, 1, 0),
         {0, 0.5f, 0.5f},
         {5, 0, 0},
         {2, 1, 1}},
        {"line past the left end",
         MoveType::line,
         false,
         eng::Vector3(-2, 0, 0),
         eng::Vector3(2, 1, 0),
         {0, 0.5f, 0.5f},
         {-5, 3, 0},
         {-2, 0, 0}},
        {"line in between, off the line",
         MoveType::line,
         true,
         eng::Vector3(-2, 0, 0),
         eng::Vector3(2, 1, 0),
         {0, 0.5f, 0.7f},
         {1, 2, 0},
         {1, 0.75f, 0.7f}},
        {"area moved up by one",
         MoveType::area,
         false,
         eng::Vector3(-2, -1, 0),
         eng::Vector3(2, 2, 0),
         {0, 0, 0},
         {0, 1, 0},
         {0, 1, 1}},
        {"area above the top",
         MoveType::area,
         false,
         eng::Vector3(-2, -1, 0),
         eng::Vector3(2, 2, 0),
         {0, 0, 0},
         {0.5f, 4, 0},
         {0.5f, 2, 2}},
        {"area below the bottom, depth frozen",
         MoveType::area,
         true,
         eng::Vector3(-2, -1, 0),
         eng::Vector3(2, 2, 0),
         {0, 0, 0.4f},
         {0, -3, 0},
         {0, -1, 0.4f}},
        {"ends swapped, past the right",
         MoveType::line,
         false,
         eng::Vector3(2, 1, 0),
         eng::Vector3(-2, 0, 0),
         {0, 0.5f, 0.5f},
         {5, 0, 0},
         {2, 1, 1}},
        {"ends swapped, past the left",
         MoveType::line,
         false,
         eng::Vector3(2, 1, 0),
         eng::Vector3(-2, 0, 0),
         {0, 0.5f, 0.5f},
         {-5, 0, 0},
         {-2, 0, 0}},
        {"ends swapped, area",
         MoveType::area,
         false,
         eng::Vector3(2, 2, 0),
         eng::Vector3(-2, -1, 0),
         {0, 0, 0},
         {0, 5, 0},
         {0, 2, 2}},
        {"ends equal in x",
         MoveType::line,
         false,
         eng::Vector3(1, 0.5f, 0),
         eng::Vector3(1, 3, 0),
         {1, 0.5f, 0.5f},
         {2, 1, 0},
         {1, 0.5f, 0.5f}},
        {"no ends: the cart stays",
         MoveType::line,
         false,
         std::nullopt,
         std::nullopt,
         {0, 0.5f, 0},
         {3, 1, 0},
         {0, 0.5f, 0}},
        {"one end only: the cart stays",
         MoveType::line,
         false,
         eng::Vector3(-2, 0, 0),
         std::nullopt,
         {0, 0.5f, 0},
         {3, 1, 0},
         {0, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so no track, cart or held finger carries over.
        GadgetsWorld w;
        Cart cart = makeCart(w, c.start, c.left, c.right, c.type, c.freezeZ);
        w.press(c.start);
        w.slide(c.start + c.finger);
        const eng::Vector3 p = cart.cart->transform()->position();
        // Checked apart from the expected values so that a division by a zero track width shows up
        // as such.
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        EXPECT_NEAR(p.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(p.z, c.expected.z, 1e-3f);
        w.lift();
    }
}

// The right end is at x 1, so the first slide stays on the track and the later ones run past its
// end.
TEST(CartTest, WheelsTurnWithTheFingerOnlyBetweenTheEnds) {
    GadgetsWorld w;
    Cart c = makeCart(w, {0, 0, 0}, eng::Vector3(-2, 0, 0), eng::Vector3(1, 0, 0), MoveType::line, false);
    w.press({0, 0, 0});
    w.slide({0.5f, 0, 0}, 5);  // 0.5 units at 90 degrees a unit, about (0, 0, -1)
    EXPECT_NEAR(wheelAngle(c.wheelL), -45.0f, 0.5f);
    // A quaternion and its negative are the same rotation, so the absolute dot product near 1
    // means that both wheels are turned alike.
    EXPECT_TRUE(std::fabs(glm::dot(c.wheelL->rotation(), c.wheelR->rotation())) > 0.99999f);
    // Pulled past the right end: the cart stops there and the wheels stand still.
    w.slide({4, 0, 0}, 20);
    const float atEnd = wheelAngle(c.wheelL);
    EXPECT_NEAR(c.cart->transform()->position().x, 1.0f, 1e-4f);
    // From x 0.5 the cart has half a unit left, which is at most 45 degrees more, so -90 is the
    // furthest the wheels can reach. A lower bound is used because the step that overshoots the
    // end need not turn them in full.
    EXPECT_GE(atEnd, -45.0f - 45.0f - 0.5f);  // at most the half unit up to the end
    // The finger goes on while the cart stands, so a wheel driven by the finger alone would keep
    // turning here.
    w.slide({6, 0, 0}, 10);
    EXPECT_NEAR(wheelAngle(c.wheelL), atEnd, 1e-3f);
    EXPECT_TRUE(std::fabs(glm::dot(c.wheelL->rotation(), c.wheelR->rotation())) > 0.99999f);
    w.lift();
}

// Without wheel children the cart's wheel reference stays empty, and the drag still has to stop at
// the right end, x 2.
TEST(CartTest, ACartWithoutWheelsStillRuns) {
    GadgetsWorld w;
    Cart c =
        makeCart(w, {0, 0, 0}, eng::Vector3(-2, 0, 0), eng::Vector3(2, 0, 0), MoveType::line, false, false);
    EXPECT_FALSE(c.cart->lWheel);
    w.press({0, 0, 0});
    w.slide({3, 0, 0});
    EXPECT_NEAR(c.cart->transform()->position().x, 2.0f, 1e-4f);
    w.lift();
}

TEST(CartTest, TheLoopedSoundPlaysWhileHeldAndTheEdgeScrollFollows) {
    GadgetsWorld w;
    Cart c = makeCart(w, {0, 0, 0}, eng::Vector3(-2, 0, 0), eng::Vector3(2, 0, 0), MoveType::line, false);
    // The sound is started by the press, so it can still be chosen after the cart's first frame.
    c.cart->moveSound = tt::SoundType::dropWater;
    w.press({0, 0, 0});
    EXPECT_EQ(propstest::PropsWorld::playing("dropWater"), 1);
    w.slide({1, 0, 0});
    EXPECT_TRUE(c.cart->gameObject()->getComponent<tt::DragMoveCam>()->canMove);
    // A copy of the handle is kept because the cart clears its own on release; through the copy
    // the test can still ask whether the sound has stopped.
    const tt::PlayingSound held = c.cart->sourceItem;
    EXPECT_TRUE(held.isPlaying());
    w.lift();
    EXPECT_FALSE(c.cart->gameObject()->getComponent<tt::DragMoveCam>()->canMove);
    EXPECT_FALSE(held.isPlaying());
    EXPECT_FALSE(c.cart->sourceItem);
}

}  // namespace
}  // namespace gadgetstest
