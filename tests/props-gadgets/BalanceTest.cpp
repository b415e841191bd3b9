// The balance beam: turned about its pivot by the finger, held at its limits, its pans kept level,
// and the camera pan off while it is turned.
#include <gtest/gtest.h>

#include <cmath>

#include "GadgetsWorld.h"
#include "engine/physics/BoxCollider.h"
#include "game/furniture/props/gadgets/DragRotate_Balance.h"
#include "game/play/input/MoveCam.h"

namespace gadgetstest {
namespace {

// Maps angles from 0 to 360 onto -180 to 180, so a beam at 340 reads as -20 and can be compared
// with a negative limit.
float signedZ(float z) {
    return z > 180 ? z - 360 : z;
}

struct Balance {
    tt::DragRotate_Balance* balance = nullptr;
    eng::Transform* beam = nullptr;
    eng::Transform* pans = nullptr;
};

Balance makeBalance(GadgetsWorld& w, float left, float right) {
    Balance b;
    eng::GameObject* o = w.create("Balance", {1, 0, 0});
    // The box spans x -1 to 3 and y -2 to 2, so both the pivot and the starting point of the sweep
    // at (2.5, 0.5) lie on it.
    o->addComponent<eng::BoxCollider>()->setSize({4, 4, 1});
    b.beam = w.create("Beam", {1, 0.5f, 0}, o)->transform();
    b.pans = w.create("PanL", {-0.5f, 0.2f, 0}, b.beam->gameObject())->transform();
    b.balance = o->addComponent<tt::DragRotate_Balance>();
    b.balance->rotateTf = b.beam;
    b.balance->reverseTf = b.pans;
    b.balance->leftRotate = left;
    b.balance->rightRotate = right;
    w.step();
    return b;
}

// The finger from angle 0 to `degrees` on a circle of radius 1.5 around the pivot (1, 0.5).
void sweep(GadgetsWorld& w, float degrees) {
    const eng::Vector3 pivot{1, 0.5f, 0};
    w.press(pivot + eng::Vector3(1.5f, 0, 0));
    const int frames = 30;
    // Thirty small steps imitate a real drag; for 45 degrees that is 1.5 a frame. The finger stays
    // down afterwards, so the caller has to lift it.
    for (int i = 1; i <= frames; ++i) {
        const float a = glm::radians(degrees * i / frames);
        w.moveTo(pivot + eng::Vector3(1.5f * std::cos(a), 1.5f * std::sin(a), 0));
    }
}

TEST(BalanceTest, HeldAtItsLimitWithThePansLevel) {
    GadgetsWorld w;
    Balance b = makeBalance(w, -20, 20);
    sweep(w, 10);
    EXPECT_NEAR(signedZ(b.beam->localEulerAngles().z), 10.0f, 0.5f);
    // The beam is read in local and the pan in world angles: the pan hangs under the beam, so it
    // is level in the world when it has turned back by the beam's angle.
    EXPECT_NEAR(signedZ(b.pans->eulerAngles().z), 0.0f, 0.05f);
    w.lift();
    // The beam still stands at 10 from the first sweep, and 45 more would take it well past 20, so
    // it must stop at the limit.
    sweep(w, 45);
    EXPECT_NEAR(signedZ(b.beam->localEulerAngles().z), 20.0f, 1e-3f);
    EXPECT_NEAR(signedZ(b.pans->eulerAngles().z), 0.0f, 0.05f);
    w.lift();
    sweep(w, -80);
    EXPECT_NEAR(signedZ(b.beam->localEulerAngles().z), -20.0f, 1e-3f);
    EXPECT_NEAR(signedZ(b.pans->eulerAngles().z), 0.0f, 0.05f);
    w.lift();
}

// Equal limits mean no limit, not a beam fixed at 0: the sweep of 60 is followed in full.
TEST(BalanceTest, EqualLimitsLeaveTheBeamFree) {
    GadgetsWorld w;
    Balance b = makeBalance(w, 0, 0);
    sweep(w, 60);
    EXPECT_NEAR(signedZ(b.beam->localEulerAngles().z), 60.0f, 0.5f);
    EXPECT_NEAR(signedZ(b.pans->eulerAngles().z), 0.0f, 0.05f);
    w.lift();
}

TEST(BalanceTest, APressOnThePivotTurnsNothingAndStaysFinite) {
    GadgetsWorld w;
    Balance b = makeBalance(w, -20, 20);
    const eng::Vector3 pivot{1, 0.5f, 0};
    // At the pivot the direction to the finger has no length and therefore no angle. Neither this
    // press nor the move away from it may bring a NaN into the rotations.
    w.press(pivot);
    w.moveTo(pivot);
    w.moveTo(pivot + eng::Vector3(0, 1, 0));
    const eng::Vector3 e = b.beam->localEulerAngles();
    EXPECT_TRUE(std::isfinite(e.x) && std::isfinite(e.y) && std::isfinite(e.z));
    EXPECT_TRUE(std::isfinite(b.pans->eulerAngles().z));
    w.lift();
}

TEST(BalanceTest, TheCameraPanIsOffWhileTurning) {
    GadgetsWorld w;
    makeBalance(w, -20, 20);
    tt::MoveCam* pan = tt::MoveCam::Instance();
    // Set to true first, so that the change made by the turn can be seen.
    pan->canUse = true;
    sweep(w, 10);
    EXPECT_FALSE(pan->canUse);
    w.lift();
    EXPECT_TRUE(pan->canUse);
    // In a scene without a pan range the release leaves the pan off.
    w.floor->transform()->find("Left")->setParent(nullptr);
    sweep(w, 10);
    w.lift();
    EXPECT_FALSE(pan->canUse);
}

TEST(BalanceTest, NoBeamIsLoggedAndHarmless) {
    GadgetsWorld w;
    Balance b = makeBalance(w, -20, 20);
    // The beam is removed after the first frame, so the press, the moves and the release all have
    // to cope with the null.
    b.balance->rotateTf = nullptr;
    sweep(w, 30);
    w.lift();
    EXPECT_NEAR(signedZ(b.pans->eulerAngles().z), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace gadgetstest
