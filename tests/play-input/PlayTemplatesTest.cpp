// The play templates of the demo building load, build and work as placed on a floor.
#include <gtest/gtest.h>

#include "PlayWorld.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/core/MyEvent.h"
#include "game/play/input/DragMoveCam.h"
#include "game/play/input/DragRotate.h"
#include "game/play/input/MoveBg.h"

using namespace playtest;

namespace {
// A failed load or instantiation is recorded with EXPECT, because gtest's fatal ASSERT macros
// cannot be used in a function that returns a value. The result may therefore be null, and both
// tests assert on it before use. Floor1 must already be loaded, since its transform is taken
// without a check.
eng::GameObject* place(PlayWorld& w, const std::string& name, eng::Vector3 at) {
    auto t = eng::Resources::load<eng::Template>("Prefabs/Play/" + name);
    EXPECT_TRUE(t) << name;
    if (!t) return nullptr;
    eng::GameObject* o = eng::instantiate(*t, at, w.find("Floor1")->transform());
    EXPECT_NE(o, nullptr) << name;
    if (o) {
        auto* sr = o->getComponent<eng::SpriteRenderer>();
        EXPECT_TRUE(sr && sr->sprite()) << name << " has no sprite";
    }
    return o;
}
}  // namespace

TEST(PlayTemplates, TheToyIsDraggedAndScrollsTheRoomAtTheScreenEdge) {
    PlayWorld w;
    w.stepSeconds(1.0);
    w.setCamX(0);
    eng::GameObject* toy = place(w, "DragToy", {-2, -2, 0});
    ASSERT_NE(toy, nullptr);
    ASSERT_NE(toy->getComponent<eng::BoxCollider>(), nullptr);
    ASSERT_TRUE(toy->getComponent<tt::DragMoveCam>()->canMove);
    w.step();
    w.in().touchDown(0, w.screenOf({-2, -2, 0}));
    w.step();
    EXPECT_EQ(toy->getComponent<tt::TouchItem>()->FingerID, 0);
    w.in().touchMove(0, {1260, 216});
    // The finger is 140 pixels inside the right zone, which starts at 1120. That moves the camera
    // 140 / 640 + 0.1, about 0.32 units a frame, so five frames give about 1.6.
    w.step(5);
    EXPECT_GT(w.camX(), 1.0f);  // edge scroll
    w.in().touchUp(0);
    w.step();
    EXPECT_EQ(w.router()->fingerCount, 0);
}

TEST(PlayTemplates, TheBackgroundLayerAndTheWheelWork) {
    PlayWorld w;
    eng::GameObject* layer = place(w, "BgLayer", {0, 4.3f, 4});
    eng::GameObject* wheel = place(w, "TurnWheel", {3, 0, 0});
    ASSERT_TRUE(layer && wheel);
    w.stepSeconds(1.0);  // the layer starts, then hears CloseLoading
    ASSERT_TRUE(layer->getComponent<tt::MoveBg>()->isInit);
    w.setCamX(w.camX() + 5);
    w.step();
    // The layer starts at x 0 and moves against the camera at a fifth of its distance: -0.2 * 5 =
    // -1.
    EXPECT_NEAR(layer->transform()->position().x, -1.0f, 1e-3);

    w.setCamX(0);
    w.in().touchDown(0, w.screenOf({3.9f, 0, 0}));  // on the wheel, right of its centre
    w.step();
    // From 0.9 right of the centre to 0.9 above it is a quarter turn.
    w.in().touchMove(0, w.screenOf({3, 0.9f, 0}));
    w.step();
    EXPECT_NEAR(tt::DragRotate::ClampAngle(wheel->transform()->localEulerAngles().z), 90.0f, 0.05f);
    w.in().touchUp(0);
    w.step();
    // The pan is off while an object is being turned, so the release has to hand it back.
    EXPECT_TRUE(w.pan()->canUse);
}
