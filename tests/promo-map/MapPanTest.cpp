// Panning the map: the pointer is measured through the reference camera and moves the map's
// camera sideways only; a release throws the map on by five times the last frame's step over
// 0.3 s per unit of it, a press stops the throw, and a tap counts only when the pointer never
// moved. While the map is open the room's own pan is held still.
#include <gtest/gtest.h>

#include "MapWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/framework/core/SceneNameType.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/input/MoveCam.h"

using maptest::MapWorld;

namespace {

constexpr float kNear = 1e-3f;

eng::Vector3 mapCamera(MapWorld& w) {
    return w.find("BigMap/BMCam")->transform()->position();
}

TEST(MapPan, DragsMoveTheMapCameraMeasuredThroughTheReferenceCamera) {
    MapWorld w;
    w.open();
    const eng::Vector3 before = mapCamera(w);
    // The reference camera stands elsewhere: only the pointer's motion in its world counts.
    w.find("ReferenceCamera")->transform()->setPosition({40, 7, -20});
    w.press(1);
    w.moveTo(-1);
    EXPECT_NEAR(mapCamera(w).x, before.x + 2, kNear);
    w.moveTo(-3);
    const eng::Vector3 after = mapCamera(w);
    EXPECT_NEAR(after.x, before.x + 4, kNear) << "measured through the moving map camera it would drift";
    EXPECT_EQ(after.y, before.y);
    EXPECT_EQ(after.z, before.z);
    EXPECT_NEAR(w.map()->disBetweenFrame, 2, kNear);
    w.moveTo(-1);
    EXPECT_NEAR(mapCamera(w).x, before.x + 2, kNear) << "back to the right";
}

TEST(MapPan, AReleaseThrowsTheMapOnByTheLastStep) {
    MapWorld w;
    w.open();
    w.press(0);
    w.moveTo(-0.2f);
    const float dragged = w.mapCameraX();
    w.release();
    EXPECT_LT(w.mapCameraX(), dragged + 1 - kNear) << "the throw takes 0.06 s";
    w.stepSeconds(0.06);
    EXPECT_NEAR(w.mapCameraX(), dragged + 1, kNear) << "5 x 0.2 further right";
    w.stepSeconds(0.5);
    EXPECT_NEAR(w.mapCameraX(), dragged + 1, kNear);
}

// A press that never moves leaves the map still, even right after a throw: the last step is
// forgotten at the press.
TEST(MapPan, AStillPressAndReleaseDoNotMoveTheMap) {
    MapWorld w;
    w.open();
    w.press(0);
    w.moveTo(-1);
    w.release();
    w.stepSeconds(2);
    const float rest = w.mapCameraX();
    w.press(0);
    w.release();
    w.stepSeconds(2);
    EXPECT_EQ(w.mapCameraX(), rest);
}

TEST(MapPan, APressStopsTheThrow) {
    MapWorld w;
    w.open();
    w.press(0);
    w.moveTo(-2);
    w.release();  // thrown 10 further over 0.6 s
    w.stepSeconds(0.1);
    w.press(0);
    const float held = w.mapCameraX();
    w.stepSeconds(1);
    EXPECT_EQ(w.mapCameraX(), held);
    w.release();
    w.stepSeconds(1);
    EXPECT_EQ(w.mapCameraX(), held) << "a still release after the press throws nothing";
}

struct TapCase {
    const char* name;
    const char* pressOn;
    const char* releaseOn;
    float moveUnits;  // how far the pointer moves while held
    bool opens;
};

class MapTap : public ::testing::TestWithParam<TapCase> {};

TEST_P(MapTap, OnlyAStillPressAndReleaseOnOneIconOpensIt) {
    const TapCase& c = GetParam();
    MapWorld w;
    w.open();
    const eng::Vector2 from = w.onScreen(c.pressOn);
    const eng::Vector2 to = c.releaseOn == std::string(c.pressOn)
                                ? from + eng::Vector2(c.moveUnits / MapWorld::kUnitsPerPixel, 0)
                                : w.onScreen(c.releaseOn);
    w.pressAt(from);
    w.world().engine().service<eng::Input>().scripted().touchMove(0, to);
    w.step();
    w.releaseAt(to);
    EXPECT_EQ(!w.links.empty(), c.opens) << (w.links.empty() ? "" : w.links.front());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapTap,
    ::testing::Values(TapCase{"still", "BigMap/Tiles/A/Bee", "BigMap/Tiles/A/Bee", 0, true},
                      TapCase{"moved", "BigMap/Tiles/A/Bee", "BigMap/Tiles/A/Bee", 1e-4f, false},
                      TapCase{"other icon", "BigMap/Tiles/A/Bee", "BigMap/Tiles/A/Dolphin", 0, false}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

// The room's pan would follow the map's drags and glide the room's view after it is put back.
TEST(MapPan, TheRoomsPanIsHeldStillWhileTheMapIsOpen) {
    MapWorld w;
    // A lobby with pan markers, active, so that the pan can be on.
    w.find("SelectRoom")->setActive(true);
    tt::MyGlobal::Instance()->sceneObj.emplace_back(w.find("SelectRoom"));
    tt::MyGlobal::Instance()->ActiveScene_Enum = tt::SceneNameType::SelectRoom;
    tt::MoveCam* pan = tt::MoveCam::Instance();
    pan->SetCanUse(true);
    ASSERT_TRUE(pan->canUse);
    eng::Transform* cam = eng::Camera::main()->transform();
    pan->camTween = eng::Tweens::moveX(cam, MapWorld::kRoomView.x + 5, 1.0f);
    w.step();
    const eng::Vector3 kept = cam->position();
    w.open();
    EXPECT_FALSE(pan->canUse);
    EXPECT_FALSE(pan->camTween.isActive());
    w.press(1);
    w.moveTo(-2);
    w.release();
    w.map()->BackToScene();
    EXPECT_TRUE(pan->canUse) << "the room pans again once the map is closed";
    w.stepSeconds(1.5);
    EXPECT_EQ(w.mainCamera(), kept);

    pan->SetCanUse(false);
    w.open();
    w.map()->BackToScene();
    EXPECT_FALSE(pan->canUse) << "a pan that was off stays off";
}

}  // namespace
