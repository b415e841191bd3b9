// The rectangular UI mask of the item list: what lies outside its rect is neither drawn, nor hit by
// the UI ray cast, nor given the per-collider messages.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/input/ColliderMessages.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace furnituretest {
namespace {

// A camera filling a 40 x 40 texture, a camera canvas over it, a 20 x 20 window in the middle
// and, under the window, a red element with a collider covering the whole view.
struct MaskedView {
    eng::TestWorld world;
    std::shared_ptr<eng::RenderTexture> target;
    eng::Camera* camera = nullptr;
    eng::RectMask2D* mask = nullptr;
    eng::GameObject* red = nullptr;

    MaskedView() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        eng::Screen::setSize(1280, 720);
        target = eng::RenderTexture::create(40, 40);
        eng::GameObject* cameraObject = world.create("Camera");
        cameraObject->transform()->setPosition({0, 0, -10});
        camera = cameraObject->addComponent<eng::Camera>();
        camera->setOrthographicSize(2.0f);
        camera->setBackgroundColor(eng::Color::black);
        camera->setTargetTexture(target);
        eng::GameObject* root = world.create("UI");
        root->addComponent<eng::RectTransform>();
        auto* canvas = root->addComponent<eng::Canvas>();
        canvas->setRenderMode(eng::Canvas::RenderMode::ScreenSpaceCamera);
        canvas->setWorldCamera(camera);
        canvas->setPlaneDistance(1);
        canvas->refresh();
        eng::GameObject* window = world.create("Window", root);
        window->addComponent<eng::RectTransform>()->setSizeDelta({20, 20});
        mask = window->addComponent<eng::RectMask2D>();
        red = world.create("Red", window);
        red->addComponent<eng::RectTransform>()->setSizeDelta({40, 40});
        red->addComponent<eng::UIImage>()->setColor(eng::Color(1, 0, 0, 1));
        red->addComponent<eng::BoxCollider2D>()->setSize({40, 40});
        canvas->refresh();
        world.step();
    }
    bool drawnRed(int x, int y) const {
        const eng::Color32 c = target->getPixel32(x, y);
        return c.r > 200 && c.g < 50;
    }
    bool uiHit(eng::Vector2 screen) {
        for (const auto& r : world.engine().service<eng::EventSystem>().raycastAll(screen))
            if (r.gameObject == red) return true;
        return false;
    }
    bool colliderHit(eng::Vector2 screen) const {
        return eng::ColliderMessages::pick(*camera, screen).object.get() == red;
    }
};

TEST(UiMask, ClipsDrawingRayCastsAndColliderMessagesToItsRect) {
    MaskedView v;
    struct Case {
        eng::Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{20, 20}, true}, {{11, 29}, true}, {{5, 20}, false}, {{20, 35}, false}, {{2, 2}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_EQ(v.drawnRed(static_cast<int>(c.point.x), static_cast<int>(c.point.y)), c.inside);
        EXPECT_EQ(v.uiHit(c.point), c.inside);
        EXPECT_EQ(v.colliderHit(c.point), c.inside);
    }
    // Without the mask the whole element shows and takes the pointer.
    v.mask->setEnabled(false);
    v.world.step();
    EXPECT_TRUE(v.drawnRed(2, 2));
    EXPECT_TRUE(v.uiHit({2, 2}));
    EXPECT_TRUE(v.colliderHit({2, 2}));
}

}  // namespace
}  // namespace furnituretest
