// The safe-area viewports of the notch fitter as the device turns, and the camera widening on
// screens narrower than the design aspect.
#include <gtest/gtest.h>

#include "ButtonsWorld.h"
#include "engine/render/Screen.h"
#include "game/framework/shell/CamMatchWidth.h"
#include "game/framework/shell/NotchScreen.h"
#include "game/framework/shell/NotchScreen_Cam.h"
#include "game/framework/shell/SceneProperty.h"

using buttonstest::ButtonsWorld;
using Orientation = tt::NotchScreen::Orientation;

namespace {

void expectRect(const eng::Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.width, w);
    EXPECT_FLOAT_EQ(r.height, h);
}

TEST(NotchScreen, CamerasFollowTheSafeEdgeAsTheDeviceTurns) {
    ButtonsWorld w;
    tt::NotchScreen* notch = tt::NotchScreen::Instance();
    expectRect(notch->nowCamRect, 0, 0, 1, 1);
    Orientation orientation = Orientation::LandscapeLeft;
    notch->orientationSource = [&] { return orientation; };
    // A notch of 80 px on one side and rounded corners of 80 px on the other.
    notch->safeAreaSource = [] { return eng::Rect(80, 0, 1120, 720); };
    int rotations = 0;
    eng::Rect heard;
    auto s = notch->onScreenRotate.subscribe([&](const eng::Rect& r) { ++rotations, heard = r; });

    auto* cams = w.world.create("Cams");
    std::vector<eng::Camera*> cameras;
    for (const char* name : {"Back", "Front"}) {
        eng::GameObject* o = w.world.create(name, cams);
        cameras.push_back(o->addComponent<eng::Camera>());
        o->addComponent<tt::NotchScreen_Cam>();
    }
    w.world.step();  // the first frame always counts as a turn
    EXPECT_EQ(rotations, 1);
    expectRect(heard, 80.0f / 1280.0f, 0, 1, 1);
    for (auto* c : cameras) expectRect(c->rect(), 80.0f / 1280.0f, 0, 1, 1);

    w.world.step(3);
    EXPECT_EQ(rotations, 1);  // no turn, no event

    orientation = Orientation::LandscapeRight;
    w.world.step();
    EXPECT_EQ(rotations, 2);
    for (auto* c : cameras) expectRect(c->rect(), 0, 0, 1200.0f / 1280.0f, 1);

    // Portrait keeps the last landscape rectangle but still tells the cameras.
    orientation = Orientation::Portrait;
    w.world.step();
    EXPECT_EQ(rotations, 3);
    for (auto* c : cameras) expectRect(c->rect(), 0, 0, 1200.0f / 1280.0f, 1);

    // Destroyed cameras leave the event: the next turn reaches only the listeners still alive.
    eng::destroyImmediate(cams);
    orientation = Orientation::LandscapeLeft;
    w.world.step();
    EXPECT_EQ(rotations, 4);
}

TEST(NotchScreen, RectanglesAreTakenOnceFromTheFirstSafeArea) {
    ButtonsWorld w;
    tt::NotchScreen* notch = tt::NotchScreen::Instance();
    eng::Rect safe(64, 0, 1216, 720);
    notch->safeAreaSource = [&] { return safe; };
    expectRect(notch->LandScapeLeftRect(), 0.05f, 0, 1, 1);
    expectRect(notch->LandScapeRightRect(), 0, 0, 1, 1);
    safe = eng::Rect(128, 0, 1024, 720);
    expectRect(notch->LandScapeLeftRect(), 0.05f, 0, 1, 1);
}

struct WidthCase {
    int screenW, screenH;
    bool isExpand;
    float expected;
};

class CamMatchWidthSizes : public ::testing::TestWithParam<WidthCase> {};

TEST_P(CamMatchWidthSizes, KeepsTheDesignWidthVisible) {
    const WidthCase& c = GetParam();
    ButtonsWorld w;
    eng::Screen::setSize(c.screenW, c.screenH);
    eng::GameObject* holder = w.world.create("Holder");
    holder->setActive(false);
    eng::GameObject* o = w.world.create("Cam", holder);
    auto* cam = o->addComponent<eng::Camera>();
    cam->setOrthographicSize(5.4f);
    auto* match = o->addComponent<tt::CamMatchWidth>();
    match->isExpand = c.isExpand;
    holder->setActive(true);  // the fitter works when it is created in the world
    EXPECT_NEAR(cam->orthographicSize(), c.expected, 1e-4);
    eng::Screen::setSize(1280, 720);
}

INSTANTIATE_TEST_SUITE_P(CamMatchWidth, CamMatchWidthSizes,
                         ::testing::Values(WidthCase{1024, 768, true, 7.2f},     // 4:3
                                           WidthCase{1280, 720, true, 5.4f},     // the design aspect
                                           WidthCase{2340, 1080, true, 5.4f},    // wider: unchanged
                                           WidthCase{1024, 768, false, 5.4f},    // not expanding
                                           WidthCase{1080, 1080, true, 9.6f}));  // square

// A desktop window changes shape while the app runs: the fit follows it from the camera's own
// size, and the half screen sizes the pan and the placement rules read follow the fit.
TEST(CamMatchWidth, FollowsTheScreenWhenTheWindowIsResized) {
    ButtonsWorld w;
    eng::Screen::setSize(1280, 720);
    eng::GameObject* o = w.world.create("Cam");
    o->setTag("MainCamera");
    auto* cam = o->addComponent<eng::Camera>();
    cam->setOrthographicSize(5.4f);
    o->addComponent<tt::CamMatchWidth>()->isExpand = true;
    tt::SceneProperty* scene = tt::SceneProperty::Instance();
    scene->SetMainCam(cam);
    w.world.step();
    EXPECT_NEAR(scene->HalfScreenWidth_World(), 9.6f, 1e-4);

    struct Step {
        int w, h;
        float size, halfWidth, halfHeight;
    };
    for (const Step& s : {Step{1024, 768, 7.2f, 9.6f, 7.2f}, Step{2560, 1080, 5.4f, 12.8f, 5.4f},
                          Step{720, 1280, 17.0667f, 9.6f, 17.0667f}, Step{1920, 1080, 5.4f, 9.6f, 5.4f}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        eng::Screen::setSize(s.w, s.h);
        w.world.step();
        EXPECT_NEAR(cam->orthographicSize(), s.size, 1e-3);
        EXPECT_NEAR(scene->HalfScreenWidth_World(), s.halfWidth, 1e-3);
        EXPECT_NEAR(scene->HalfScreenHeight_World(), s.halfHeight, 1e-3);
    }
    eng::Screen::setSize(1280, 720);
}

}  // namespace
