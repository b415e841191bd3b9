// Renderers tell the behaviours on their object when cameras start and stop seeing them.
#include <gtest/gtest.h>

#include "RenderFixture.h"

using namespace eng;
using rt::RenderWorld;

namespace {

class Watcher : public Behaviour {
public:
    int visible = 0;
    int invisible = 0;
    void onBecameVisible() override { ++visible; }
    void onBecameInvisible() override { ++invisible; }
};

}  // namespace

TEST_F(RenderWorld, BecameVisibleAndInvisibleFollowTheCameras) {
    SpriteRenderer* r = addSprite("Thing", Color::white, {0, 0, 0});
    auto* w = r->gameObject()->addComponent<Watcher>();
    draw();
    EXPECT_EQ(w->visible, 1);
    EXPECT_TRUE(r->isVisible());
    draw();
    EXPECT_EQ(w->visible, 1) << "once per change, not per frame";

    // A second camera seeing it too changes nothing; leaving the first one's view neither.
    auto* second = world.add<Camera>("Second");
    second->transform()->setPosition({10, 0, -10});
    second->setTargetTexture(RenderTexture::create(20, 20));
    r->transform()->setPosition({10, 0, 0});
    draw();
    EXPECT_EQ(w->invisible, 0);

    r->transform()->setPosition({100, 0, 0});
    draw();
    EXPECT_EQ(w->invisible, 1);
    EXPECT_FALSE(r->isVisible());

    r->transform()->setPosition({0, 0, 0});
    draw();
    EXPECT_EQ(w->visible, 2);
    r->setEnabled(false);
    EXPECT_EQ(w->invisible, 2) << "a disabled renderer is no longer visible";
    draw();
    EXPECT_EQ(w->invisible, 2);
}

TEST_F(RenderWorld, CamerasRenderByDepthAndTexturesFirst) {
    // A screen camera showing the render texture the other camera fills in the same frame.
    addSprite("Red", Color::red, {0, 0, 0});
    auto* screenCam = world.add<Camera>("ScreenCam");
    screenCam->setDepth(-5);  // lower depth than the texture camera, still drawn after it
    screenCam->setCullingMask(1 << 3);
    screenCam->setOrthographicSize(3.6f);
    screenCam->transform()->setPosition({100, 0, -10});
    auto* shown = world.add<SpriteRenderer>("Shown");
    shown->gameObject()->setLayer(3);
    shown->transform()->setPosition({100, 0, 0});
    shown->setSprite(Sprite::create(target, Rect(0, 0, 40, 40), {0.5f, 0.5f}, 10.0f));
    camera->setCullingMask(1);
    draw();
    const Image screen = world.engine().service<RenderSystem>().captureScreen();
    // The centre of the screen shows the texture's centre: red, drawn this frame.
    EXPECT_EQ(screen.at(640, 360), rt::c32(Color::red));
}
