// The rectangular UI mask: a scroll view's rows outside its viewport neither draw nor take the UI
// ray cast, and colliders under the mask get no per-collider messages outside it.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "support/InputFixtures.h"

using namespace eng;

namespace {

// An overlay canvas over the 1280 x 720 screen with a 200 x 200 masked viewport in its centre
// (pixels 540..740 by 260..460) and a red row inside it, 400 pixels wide, that pokes out on
// both sides.
struct MaskedView {
    TestWorld world;
    EventSystem& events = world.engine().service<EventSystem>();
    GameObject* viewport = nullptr;
    GameObject* row = nullptr;
    RectMask2D* mask = nullptr;

    MaskedView() {
        Camera* cam = inputtest::makeCamera(world, "Main Camera");
        cam->setBackgroundColor(Color::black);
        GameObject* root = world.create("Canvas");
        root->addComponent<RectTransform>();
        root->addComponent<Canvas>();
        viewport = element("Viewport", root, {200, 200}, {0, 0});
        viewport->getComponent<UIImage>()->setColor(Color(0, 0, 1, 1));
        mask = viewport->addComponent<RectMask2D>();
        row = element("Row", viewport, {400, 50}, {0, 0});
        row->getComponent<UIImage>()->setColor(Color(1, 0, 0, 1));
        world.step();
    }
    GameObject* element(const std::string& name, GameObject* parent, Vector2 size, Vector2 position) {
        GameObject* o = world.create(name, parent);
        auto* r = o->addComponent<RectTransform>();
        r->setSizeDelta(size);
        r->setAnchoredPosition(position);
        o->addComponent<UIImage>();
        return o;
    }
    std::string top(Vector2 screen) const {
        const auto hits = events.raycastAll(screen);
        return hits.empty() ? "" : hits.front().gameObject->name();
    }
    Color32 pixelAt(int x, int y) {
        const Image shot = world.engine().service<RenderSystem>().captureScreen();
        return shot.at(x, shot.height - 1 - y);  // rows run from the top
    }
};

}  // namespace

TEST(UiRectMask, ClipsDrawingAndRayCastsOfItsSubtree) {
    MaskedView v;
    // Inside the viewport the row shows and is hit; outside it neither.
    EXPECT_EQ(v.top({640, 360}), "Row");
    EXPECT_EQ(v.top({500, 360}), "");
    EXPECT_EQ(v.top({640, 440}), "Viewport");
    EXPECT_EQ(v.pixelAt(640, 360).r, 255);
    EXPECT_EQ(v.pixelAt(560, 360).r, 255);
    EXPECT_EQ(v.pixelAt(500, 360), Color32(0, 0, 0, 255)) << "the row is cut at the viewport's edge";
    EXPECT_EQ(v.pixelAt(780, 360), Color32(0, 0, 0, 255));

    // A disabled mask clips nothing.
    v.mask->setEnabled(false);
    v.world.step();
    EXPECT_EQ(v.top({500, 360}), "Row");
    EXPECT_EQ(v.pixelAt(500, 360).r, 255);
}

TEST(UiRectMask, NestedMasksKeepOnlyWhereBothRectsOverlap) {
    MaskedView v;
    // An inner mask that covers the right half of the viewport and beyond.
    GameObject* inner = v.element("Inner", v.viewport, {300, 200}, {150, 0});
    inner->getComponent<UIImage>()->setRaycastTarget(false);
    inner->getComponent<UIImage>()->setColor(Color(0, 0, 0, 0));
    inner->addComponent<RectMask2D>();
    GameObject* dot = v.element("Dot", inner, {400, 40}, {-150, 0});
    dot->getComponent<UIImage>()->setColor(Color(0, 1, 0, 1));
    v.world.step();
    EXPECT_EQ(v.top({700, 360}), "Dot");
    EXPECT_EQ(v.top({600, 360}), "Row") << "left of the inner mask";
    EXPECT_EQ(v.top({760, 360}), "") << "inside the inner mask, outside the outer one";
    EXPECT_EQ(v.pixelAt(700, 360).g, 255);
    EXPECT_EQ(v.pixelAt(600, 360).g, 0);
}

TEST(UiRectMask, CollidersUnderTheMaskGetNoMessagesOutsideIt) {
    // A camera canvas, so its elements stand in the main camera's world: a masked viewport in the
    // middle, a row with a collider that pokes out of it, and a wall with a collider behind both.
    TestWorld world;
    ScriptedInput& in = world.engine().service<Input>().scripted();
    Camera* cam = inputtest::makeCamera(world, "Main Camera");
    GameObject* root = world.create("Canvas");
    root->addComponent<RectTransform>();
    auto* canvas = root->addComponent<Canvas>();
    canvas->setRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    canvas->setWorldCamera(cam);
    canvas->setPlaneDistance(5);
    GameObject* viewport = world.create("Viewport", root);
    viewport->addComponent<RectTransform>()->setSizeDelta({200, 200});
    viewport->addComponent<RectMask2D>();
    GameObject* row = world.create("Row", viewport);
    row->addComponent<RectTransform>()->setSizeDelta({400, 50});
    row->addComponent<BoxCollider>()->setSize({400, 50, 1});
    GameObject* wall = world.create("Wall");
    wall->addComponent<BoxCollider>()->setSize({40, 20, 1});
    std::vector<std::string> log;
    for (auto [object, name] : {std::pair{row, "row"}, std::pair{wall, "wall"}}) {
        auto* rec = object->addComponent<inputtest::Recorder>();
        rec->log = &log;
        rec->name = name;
    }
    world.step();
    auto tap = [&](Vector2 screen) {
        log.clear();
        in.touchDown(0, screen);
        world.step();
        in.touchUp(0, screen);
        world.step();
        return log.empty() ? std::string() : log.front();
    };
    EXPECT_EQ(tap({640, 360}), "row:down") << "inside the viewport the row is in front";
    EXPECT_EQ(tap({500, 360}), "wall:down") << "outside it the row is looked through";
    viewport->getComponent<RectMask2D>()->setEnabled(false);
    EXPECT_EQ(tap({500, 360}), "row:down") << "a disabled mask clips nothing";
}
