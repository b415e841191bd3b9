// Orthographic cameras: conversions between world, viewport and screen points, the viewport rect
// clipped to the screen with the aspect of the clipped rect, culling by layer, the main camera.
#include <gtest/gtest.h>

#include "RenderFixture.h"

using namespace eng;
using rt::RenderWorld;

namespace {

// Compares component by component, so a failure shows which axis is off, and the text tells which
// conversion it was.
void expectNear(const Vector3& a, const Vector3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

}  // namespace

TEST_F(RenderWorld, ScreenCameraConversions) {
    // Without a target texture the camera measures against the screen, so the size set on the next
    // line decides all the pixel values below.
    camera->setTargetTexture(nullptr);
    Screen::setSize(800, 400);
    camera->setOrthographicSize(5.0f);  // 10 units high over 400 px: 40 px per unit
    cameraObject->transform()->setPosition({1, 2, -10});
    expectNear(camera->worldToScreenPoint({1, 2, 0}), {400, 200, 10}, "camera axis at the centre");
    // One unit right and up of the camera adds 40 px to the centre (400, 200), and the depth is 5
    // - (-10) = 15.
    expectNear(camera->worldToScreenPoint({2, 3, 5}), {440, 240, 15}, "one unit is 40 px; z is the distance");
    // Half the height is 5 units and the aspect is 800 / 400 = 2, so half the width is 10 units.
    expectNear(camera->worldToViewportPoint({1 - 10, 2 - 5, 0}), {0, 0, 10}, "bottom-left corner");
    // Screen y grows upwards: x = 1 + (0 - 400) / 40 = -9 and y = 2 + (400 - 200) / 40 = 7. The
    // given z of 10 is the distance from the camera, which leads to world z = 0.
    expectNear(camera->screenToWorldPoint({0, 400, 10}), {-9, 7, 0}, "top-left screen corner");
    expectNear(camera->viewportToWorldPoint({0.5f, 0.5f, 3}), {1, 2, -7}, "viewport centre at depth 3");
    expectNear(camera->screenToViewportPoint({200, 100, 0}), {0.25f, 0.25f, 0}, "screen to viewport");
    // The depth kept in z is what makes the way back exact; both points lie at different depths
    // and off the centre.
    for (const Vector3 p : {Vector3(0.3f, -4, 2), Vector3(7, 1.5f, 0)})
        expectNear(camera->screenToWorldPoint(camera->worldToScreenPoint(p)), p, "round trip");
    const Ray ray = camera->screenPointToRay({400, 200});
    expectNear(ray.origin, {1, 2, -10 + camera->nearClipPlane()}, "ray from the near plane");
    expectNear(ray.direction, {0, 0, 1}, "ray along forward");
}

TEST_F(RenderWorld, RotatedCameraConvertsThroughItsAxes) {
    camera->setTargetTexture(nullptr);
    Screen::setSize(400, 400);
    camera->setOrthographicSize(5.0f);
    cameraObject->transform()->setPosition({0, 0, -10});
    cameraObject->transform()->setEulerAngles({0, 0, 90});  // camera's right is world up
    // A 400 px screen over 10 units gives 40 px per unit. World up is the camera's right, so the
    // point moves from the centre in x only, to 200 + 40 = 240.
    const Vector3 s = camera->worldToScreenPoint({0, 1, 0});
    EXPECT_NEAR(s.x, 240, 1e-3f);
    EXPECT_NEAR(s.y, 200, 1e-3f);
}

// The first rect is given in fractions of the screen and may reach beyond it.
struct ViewportCase {
    Rect rect;
    Rect pixels;  // expected clipped pixel rect on an 800 x 400 screen
};

class ViewportClip : public RenderWorld, public ::testing::WithParamInterface<ViewportCase> {};

// The last case shows why the aspect is checked: its rect asks for 800 x 200 px from x = -400, and
// only 400 x 200 is on the screen, so the aspect is 2 and not 4.
TEST_P(ViewportClip, RectIsClippedAndAspectFollowsTheClippedRect) {
    camera->setTargetTexture(nullptr);
    Screen::setSize(800, 400);
    camera->setRect(GetParam().rect);
    const Rect p = camera->pixelRect();
    const Rect e = GetParam().pixels;
    EXPECT_FLOAT_EQ(p.x, e.x);
    EXPECT_FLOAT_EQ(p.y, e.y);
    EXPECT_FLOAT_EQ(p.width, e.width);
    EXPECT_FLOAT_EQ(p.height, e.height);
    EXPECT_FLOAT_EQ(camera->aspect(), e.width / e.height);
}

INSTANTIATE_TEST_SUITE_P(Table, ViewportClip,
                         ::testing::Values(ViewportCase{{0, 0, 1, 1}, {0, 0, 800, 400}},
                                           ViewportCase{{0.5f, 0, 0.5f, 1}, {400, 0, 400, 400}},
                                           ViewportCase{{0.75f, 0.5f, 0.5f, 1}, {600, 200, 200, 200}},
                                           ViewportCase{{-0.5f, 0, 1, 0.5f}, {0, 0, 400, 200}}));

TEST_F(RenderWorld, ClippedViewportDrawsOnlyInsideItsRect) {
    // The right half of the target; the view keeps the clipped rect's aspect (20 x 40 px).
    camera->setRect(Rect(0.5f, 0, 1.0f, 1));
    camera->setBackgroundColor(Color::blue);
    // Fills the whole target with a colour the camera does not use, so anything drawn or cleared
    // outside the viewport would show in the left half.
    target->clear(Color::red);
    addSprite("White", Color::white, {0, 0, 0});
    draw();
    EXPECT_EQ(at(5, 20), rt::c32(Color::red));     // left half untouched
    EXPECT_EQ(at(21, 5), rt::c32(Color::blue));    // cleared
    EXPECT_EQ(at(30, 20), rt::c32(Color::white));  // centre of the clipped viewport
    // The sprite is 10 px wide around x = 30, from 25 to 35, so pixel 24 lies just outside it.
    EXPECT_EQ(at(24, 20), rt::c32(Color::blue));   // 10 px per unit still: half a unit = 5 px
    // The screen point includes the viewport's offset: 20 px to its left edge plus half of its 20
    // px width.
    EXPECT_NEAR(camera->worldToScreenPoint({0, 0, 0}).x, 30.0f, 1e-3f);
}

TEST_F(RenderWorld, CullingMaskSkipsObjectsOnHiddenLayers) {
    SpriteRenderer* r = addSprite("OnLayer5", Color::green, {0, 0, 0});
    r->gameObject()->setLayer(5);
    // All bits but the fifth are set, so only the sprite's layer is hidden. The visibility flag
    // has to follow each draw in both directions.
    camera->setCullingMask(~(1 << 5));
    draw();
    EXPECT_EQ(at(20, 20), rt::c32(Color::black));
    EXPECT_FALSE(r->isVisible());
    camera->setCullingMask(1 << 5);
    draw();
    EXPECT_EQ(at(20, 20), rt::c32(Color::green));
    EXPECT_TRUE(r->isVisible());
}

TEST_F(RenderWorld, NearAndFarPlanesCull) {
    SpriteRenderer* r = addSprite("S", Color::green, {0, 0, 0});
    camera->setFarClipPlane(5.0f);  // the sprite is 10 away
    draw();
    EXPECT_EQ(at(20, 20), rt::c32(Color::black));
    // The far plane is moved back first, so the near plane alone can hide the sprite, now 0.1 in
    // front of the camera.
    camera->setFarClipPlane(100.0f);
    r->transform()->setPosition({0, 0, -9.9f});  // closer than the near plane (0.3)
    draw();
    EXPECT_EQ(at(20, 20), rt::c32(Color::black));
}

TEST_F(RenderWorld, MainCameraIsTheFirstEnabledTaggedOne) {
    EXPECT_EQ(Camera::main(), camera);
    auto* other = world.add<Camera>("Other");
    // A lower depth puts this camera first in the list of all cameras, yet it must not make it the
    // main one.
    other->setDepth(-1);
    EXPECT_EQ(Camera::main(), camera);
    ASSERT_EQ(Camera::allCameras().size(), 2u);
    EXPECT_EQ(Camera::allCameras().front(), other);  // by depth
    camera->setEnabled(false);
    // The other camera is still enabled but does not carry the tag, so there is no main camera
    // instead of a fallback to it.
    EXPECT_EQ(Camera::main(), nullptr);
}
