// The small room components: edge scroll of a carried item, narrow rooms, background layers and
// turning an object with the finger.
#include <gtest/gtest.h>

#include "PlayWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Screen.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/shell/DontDestory.h"
#include "game/play/input/DragMoveCam.h"
#include "game/play/input/DragRotate.h"
#include "game/play/input/FitLeftRightPoint.h"
#include "game/play/input/MoveBg.h"

using namespace playtest;
using eng::Vector2;
using eng::Vector3;

namespace {
constexpr float kTol = 1e-3f;
// The camera x at which the edge of the view meets the marker: 20 - 8.889 = 11.111, and the mirror
// of it on the left.
constexpr float kRightEdge = 20.0f - kHalfWidth;
constexpr float kLeftEdge = -20.0f + kHalfWidth;

// Starts each test with finger 0 already holding a toy in the middle of the view and both scroll
// switches on. The camera path is replaced by one rising from y 0 to y 2, so that the camera's
// height shows whether it follows the path.
struct EdgeScroll : ::testing::Test {
    PlayWorld w{[](nlohmann::json& scene) {
        scene["objects"][3]["children"][2]["children"] = {{{"name", "P0"}, {"position", {-20, 0, 0}}},
                                                          {{"name", "P1"}, {"position", {20, 2, 0}}}};
    }};
    tt::TouchItem* toy = nullptr;
    tt::DragMoveCam* edge = nullptr;
    void SetUp() override {
        w.stepSeconds(1.0);
        w.setCamX(0);
        toy = w.addItem("toy", {0, 0, 0});
        toy->canMove = true;
        edge = toy->gameObject()->addComponent<tt::DragMoveCam>();
        edge->canMove = true;
        w.step();
        w.in().touchDown(0, w.screenOf({0, 0, 0}));
        w.step();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can rely on the
        // toy being held.
        ASSERT_EQ(toy->FingerID, 0);
    }
};
}  // namespace

TEST_F(EdgeScroll, ScreenZonesComeFromTheWholePixelHalfWidth) {
    EXPECT_FLOAT_EQ(w.router()->centerX_S, 640);
    // Each zone begins three quarters of the half width from the centre: 0.75 * 640 = 480, giving
    // 640 - 480 = 160 and 640 + 480 = 1120.
    EXPECT_FLOAT_EQ(w.router()->left_Area_S, 160);
    EXPECT_FLOAT_EQ(w.router()->right_Area_S, 1120);
}

TEST_F(EdgeScroll, FingerInTheRightZoneScrollsUntilTheViewPassesTheRightMarker) {
    w.in().touchMove(0, {1200, 360});
    w.step();
    // The speed grows with the depth of the finger in the zone: 80 / 640 + 0.1 = 0.225 units a
    // frame.
    const float step = (1200.0f - 1120.0f) / 640.0f + 0.1f;
    EXPECT_NEAR(w.camX(), step, kTol);
    // The path climbs 2 units over 40, so its height is 1 at x 0 and gains x / 20 from there.
    EXPECT_NEAR(w.cam()->transform()->position().y, 1.0f + step / 20.0f, kTol);  // the path height
    // The toy stays under the finger as the room scrolls.
    EXPECT_NEAR(toy->transform()->position().x, w.cam()->screenToWorldPoint({1200, 360, 0}).x, 0.3f);
    w.step(200);  // the finger holds still: scrolling goes on to the marker
    EXPECT_GE(w.camX(), kRightEdge);
    // The marker is tested before a step and not cut to: 49 steps of 0.225 reach 11.025, still
    // short of 11.111, and the 50th ends at 11.25.
    EXPECT_LT(w.camX(), kRightEdge + step + kTol);  // at most one step past
    const float stopped = w.camX();
    w.step(10);
    EXPECT_FLOAT_EQ(w.camX(), stopped);
}

TEST_F(EdgeScroll, FingerInTheLeftZoneScrollsLeftAndTheMiddleDoesNot) {
    w.in().touchMove(0, {600, 360});
    w.step(5);
    EXPECT_NEAR(w.camX(), 0.0f, kTol);
    w.in().touchMove(0, {40, 360});
    w.step();
    EXPECT_NEAR(w.camX(), -((160.0f - 40.0f) / 640.0f + 0.1f), kTol);
    w.step(300);
    EXPECT_LE(w.camX(), kLeftEdge);
    // One step here is 120 / 640 + 0.1 = 0.2875, so 0.3 leaves room for a single step past the
    // marker.
    EXPECT_GT(w.camX(), kLeftEdge - 0.3f);
}

TEST_F(EdgeScroll, NoScrollWhenEitherSwitchIsOff) {
    edge->canMove = false;
    // The finger is well inside the right zone for the whole test, so only the switches can be
    // what keeps the camera still.
    w.in().touchMove(0, {1250, 360});
    w.step(5);
    EXPECT_NEAR(w.camX(), 0.0f, kTol);
    edge->canMove = true;
    toy->canMove = false;  // an item that does not follow its finger does not scroll either
    w.step(5);
    EXPECT_NEAR(w.camX(), 0.0f, kTol);
}

TEST(NarrowRoom, MarkersMoveToTheScreenEdgesAndTheBandShrinks) {
    struct Case {
        float right;
        bool narrow;
    };
    // A room is narrow when its markers lie closer than half a screen, about 8.889. The second
    // case is just below that limit, and the third leaves the markers where they are.
    for (const Case c : {Case{5, true}, Case{kHalfWidth - 0.01f, true}, Case{12, false}}) {
        PlayWorld w([&](nlohmann::json& scene) {
            auto& floor = scene["objects"][3];
            // The odd y and z tell the coordinates apart afterwards: a moved marker keeps its y of
            // 0.5 but gets z 0.
            floor["children"][0]["position"] = {-c.right, 0.5, 2};
            floor["children"][1]["position"] = {c.right, -3, 2};
            floor["components"] = {{{"type", "FitLeftRightPoint"}}};
        });
        w.stepSeconds(1.0);
        const Vector3 left = w.find("Floor1/Left")->transform()->position();
        const Vector3 right = w.find("Floor1/Right")->transform()->position();
        if (c.narrow) {
            EXPECT_NEAR(left.x, -kHalfWidth, kTol);
            EXPECT_NEAR(right.x, kHalfWidth, kTol);
            EXPECT_NEAR(left.y, 0.5f, kTol);
            EXPECT_EQ(left.z, 0.0f);
            EXPECT_FLOAT_EQ(w.pan()->smothDis, 0.1f);
            EXPECT_NEAR(w.camX(), 0.0f, kTol);
            // The pan holds the camera within 0.1 of the middle and springs back to it.
            w.in().touchDown(0, {640, 400});
            w.step();
            for (int i = 1; i <= 10; ++i) {
                // Ten moves of 50 pixels add up to almost 7 units, far more than the band of 0.1
                // lets through.
                w.in().touchMove(0, {640.0f - 50.0f * i, 400});
                w.step();
                EXPECT_LE(std::fabs(w.camX()), 0.1f + kTol);
            }
            w.in().touchUp(0);
            w.step();
            w.stepSeconds(0.3);
            EXPECT_NEAR(w.camX(), 0.0f, kTol);
        } else {
            EXPECT_NEAR(left.x, -c.right, kTol);
            EXPECT_NEAR(right.x, c.right, kTol);
            EXPECT_FLOAT_EQ(w.pan()->smothDis, 1.0f);
        }
    }
}

TEST(NarrowRoom, DisablingRestoresTheDefaultBandAndEnablingPutsItBack) {
    PlayWorld w([](nlohmann::json& scene) {
        auto& floor = scene["objects"][3];
        floor["children"][0]["position"] = {-4, 0, 0};
        floor["children"][1]["position"] = {4, -3, 0};
        floor["components"] = {{{"type", "FitLeftRightPoint"}}};
    });
    w.stepSeconds(1.0);
    auto* fit = w.find("Floor1")->getComponent<tt::FitLeftRightPoint>();
    ASSERT_TRUE(fit->isInit);
    w.find("Floor1")->setActive(false);
    // No frame is stepped between the switch and the check, so the band has to change within the
    // disable and enable calls themselves.
    EXPECT_FLOAT_EQ(w.pan()->smothDis, 1.0f);
    w.find("Floor1")->setActive(true);
    EXPECT_FLOAT_EQ(w.pan()->smothDis, 0.1f);
}

TEST(NarrowRoom, WithoutMarkersItOnlyPassesItsBandOn) {
    PlayWorld w([](nlohmann::json& scene) {
        // Emptying the children removes the camera path together with the markers. The band must
        // still reach the pan, here with the 0.5 set on the component.
        scene["objects"][3]["children"] = nlohmann::json::array();
        scene["objects"][3]["components"] = {{{"type", "FitLeftRightPoint"}, {"camSmothDis", 0.5}}};
    });
    w.stepSeconds(1.0);
    EXPECT_FLOAT_EQ(w.pan()->smothDis, 0.5f);
}

namespace {
// The layer is appended as the last child, which keeps the indexes of Left, Right and CamPath
// unchanged.
nlohmann::json withLayer(nlohmann::json scene, bool justX) {
    scene["objects"][3]["children"].push_back(
        {{"name", "Bg"}, {"position", {3, 1, 5}}, {"components", {{{"type", "MoveBg"}, {"justX", justX}}}}});
    return scene;
}
}  // namespace

TEST(BackgroundLayer, MovesAgainstTheCameraOnceTheLoadingHasClosedAndStopsWhenTheSceneIsLeft) {
    PlayWorld w([](nlohmann::json& scene) { scene = withLayer(scene, true); });
    auto* bg = w.find("Floor1/Bg")->getComponent<tt::MoveBg>();
    w.step(2);
    const float camStart = w.camX();
    EXPECT_FALSE(bg->isInit);  // waits for CloseLoading
    w.stepSeconds(1.0);
    ASSERT_TRUE(bg->isInit);
    EXPECT_EQ(bg->nameType, tt::SceneNameType::Floor1);
    EXPECT_FLOAT_EQ(bg->moveSpeed, 0.2f);  // 16:9 keeps the value
    EXPECT_NEAR(bg->camStartPos_World.x, camStart, kTol);

    w.setCamX(camStart + 4);
    // The camera also rises to y 2, so the y check below proves that the layer ignores height when
    // justX is set.
    w.cam()->transform()->setPosition({camStart + 4, 2, -10});
    w.step();
    const Vector3 p = w.find("Floor1/Bg")->transform()->position();
    EXPECT_NEAR(p.x, 3.0f - 0.2f * 4.0f, kTol);
    EXPECT_NEAR(p.y, 1.0f, kTol);  // x only
    EXPECT_NEAR(p.z, 5.0f, kTol);

    // The layer is switched off by _GetMyData while lastSceneName names its own floor, so the name
    // has to be set first.
    tt::DontDestory::Instance()->lastSceneName = tt::SceneNameType::Floor1;
    tt::MyEvent::Instance()->_GetMyData();
    EXPECT_FALSE(bg->isInit);
    w.setCamX(camStart + 8);
    w.step();
    EXPECT_NEAR(w.find("Floor1/Bg")->transform()->position().x, 3.0f - 0.8f, kTol);

    tt::MyEvent::Instance()->_CloseLoading(tt::SceneNameType::Floor2);  // another scene's overlay
    EXPECT_FALSE(bg->isInit);
    tt::MyEvent::Instance()->_CloseLoading(tt::SceneNameType::Floor1);  // back: measured afresh
    w.setCamX(camStart + 9);
    w.step();
    // Both starting points are taken again at the reopening: the layer at 2.2 and the camera at
    // +8. One more unit gives 2.2 - 0.2 = 2.0, whereas the old starting points would give 3 - 0.2
    // * 9 = 1.2.
    EXPECT_NEAR(w.find("Floor1/Bg")->transform()->position().x, 2.2f - 0.2f, kTol);
}

TEST(BackgroundLayer, SpeedScalesWithTheScreensShapeInFloatingPoint) {
    struct Case {
        int width, height;
        float speed;
    };
    // The expected speeds are 0.2 * 1.25 = 0.25 for the wide screen and 0.2 * 0.75 = 0.15 for the
    // 4:3 one. With integer division 1600 / 720 would be 2 and 16 / 9 would be 1, giving 0.4.
    for (const Case c : {Case{1600, 720, 0.2f * (1600.0f / 720.0f) / (16.0f / 9.0f)},
                         Case{960, 720, 0.2f * (960.0f / 720.0f) / (16.0f / 9.0f)}}) {
        // The size must be set before the world starts, because the layer works out its speed
        // during start-up. Restoring 1280 x 720 below leaves that speed as it is and keeps the odd
        // size from reaching later tests.
        eng::Screen::setSize(c.width, c.height);
        PlayWorld w([](nlohmann::json& scene) { scene = withLayer(scene, false); });
        w.stepSeconds(1.0);
        auto* bg = w.find("Floor1/Bg")->getComponent<tt::MoveBg>();
        EXPECT_NEAR(bg->moveSpeed, c.speed, 1e-5) << c.width;
        eng::Screen::setSize(1280, 720);
        // Both axes follow when not x only.
        const Vector3 cam = w.cam()->transform()->position();
        w.cam()->transform()->setPosition(cam + Vector3(1, 2, 0));
        w.step();
        const Vector3 p = w.find("Floor1/Bg")->transform()->position();
        EXPECT_NEAR(p.x, 3.0f - c.speed, kTol);
        EXPECT_NEAR(p.y, 1.0f - 2.0f * c.speed, kTol);
    }
}

namespace {
// Gives each test a wheel at the origin whose box reaches 3 units to each side, so that a press 2
// units from the centre lands on it. The turns counter shows that the callback is raised.
struct Turning : ::testing::Test {
    PlayWorld w;
    tt::DragRotate* rot = nullptr;
    int turns = 0;
    void SetUp() override {
        w.stepSeconds(1.0);
        w.setCamX(0);
        eng::GameObject* o = w.world().create("Wheel", w.find("Floor1"));
        o->addComponent<eng::BoxCollider>()->setSize({6, 6, 1});
        rot = o->addComponent<tt::DragRotate>();
        rot->OnDragRotate = [this] { ++turns; };
        w.step();
    }
    // Presses at (2, 0) from the wheel, sweeps through `to` points and keeps the press.
    void sweep(const std::vector<Vector3>& to) {
        w.in().touchDown(0, w.screenOf({2, 0, 0}));
        w.step();
        // Each point gets a frame of its own, so a long turn is made of separate smaller ones and
        // its direction stays clear.
        for (const Vector3& p : to) {
            w.in().touchMove(0, w.screenOf(p));
            w.step();
        }
    }
    float z() const { return tt::DragRotate::ClampAngle(rot->transform()->localEulerAngles().z); }
};
}  // namespace

TEST_F(Turning, TheObjectTurnsWithTheFingerAndThePanIsOffUntilRelease) {
    sweep({{0, 2, 0}});
    EXPECT_FALSE(w.pan()->canUse);
    EXPECT_EQ(w.pan()->fingerID, -1);  // the press is not a pan
    EXPECT_NEAR(z(), 90.0f, 0.05f);
    EXPECT_GE(turns, 1);
    w.in().touchMove(0, w.screenOf({-2, 0, 0}));
    w.step();
    // 180 and -180 are the same half turn, and rounding may give either, so the sign is dropped.
    EXPECT_NEAR(std::fabs(z()), 180.0f, 0.05f);
    w.in().touchUp(0);
    w.step();
    EXPECT_TRUE(w.pan()->canUse);
}

TEST_F(Turning, ReverseTurnsTheOtherWay) {
    rot->reverse = true;
    sweep({{0, 2, 0}});
    EXPECT_NEAR(z(), -90.0f, 0.05f);
}

TEST_F(Turning, LimitsClampTheTurnBothWays) {
    rot->leftRotate = -30;
    rot->rightRotate = 45;
    // The finger passes 45, 90 and about 177 degrees, while the wheel has to stop at 45.
    sweep({{1.4f, 1.4f, 0}, {0, 2, 0}, {-2, 0.1f, 0}});
    EXPECT_NEAR(z(), 45.0f, 0.05f);
    w.in().touchUp(0);
    w.step();
    // The new press turns the wheel on from 45 without a jump: 45 degrees clockwise brings it to
    // 0, and 45 more would give -45, which is held at -30.
    sweep({{2, -2, 0}, {0, -2, 0}});  // from 45: a quarter turn clockwise and more
    EXPECT_NEAR(z(), -30.0f, 0.05f);
}

// Limits given the other way round name the same range: the turn is held between them, not
// thrown from one limit to the other.
TEST_F(Turning, AReversedPairOfLimitsHoldsTheSameRange) {
    rot->leftRotate = 45;
    rot->rightRotate = -30;
    sweep({{2, 0.7f, 0}});  // about 19 degrees: inside the range, left as it is
    EXPECT_NEAR(z(), 19.29f, 0.05f);
    // The moves go on with the finger still down; calling sweep here would press a second time.
    for (const Vector3& p : {Vector3{1.4f, 1.4f, 0}, Vector3{0, 2, 0}, Vector3{-2, 0.1f, 0}}) {
        w.in().touchMove(0, w.screenOf(p));
        w.step();
    }
    EXPECT_NEAR(z(), 45.0f, 0.05f);
    w.in().touchUp(0);
    w.step();
    sweep({{2, -2, 0}, {0, -2, 0}});
    EXPECT_NEAR(z(), -30.0f, 0.05f);
}

TEST(TurningAngles, ClampAngleBringsEulerAnglesToASignedRange) {
    struct Case {
        float in, out;
    };
    // Whole turns are taken off or added first: 370 becomes 10 and -370 becomes -10. What is then
    // above 180 goes negative, as 181 becomes -179, while exactly 180 stays positive, also when it
    // comes from 540.
    for (const Case c : {Case{0, 0}, Case{90, 90}, Case{180, 180}, Case{181, -179}, Case{359, -1},
                         Case{370, 10}, Case{-370, -10}, Case{-90, -90}, Case{540, 180}})
        EXPECT_FLOAT_EQ(tt::DragRotate::ClampAngle(c.in), c.out) << c.in;
}
