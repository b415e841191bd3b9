// The camera pan: following the pan finger through the reference camera, the rubber band past an
// edge, the rebound and the glide, who owns the pan, the switch, and the path height.
#include <gtest/gtest.h>

#include "PlayWorld.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/shell/MyGlobal.h"

using namespace playtest;
using eng::Vector2;
using eng::Vector3;

namespace {

constexpr float kLeftEdge = -20.0f + kHalfWidth;  // L + h
constexpr float kRightEdge = 20.0f - kHalfWidth;  // R - h
constexpr float kTol = 1e-3f;

struct Pan : ::testing::Test {
    PlayWorld w;
    void SetUp() override { w.stepSeconds(1.0); }
    // Finger 0 down at the screen's middle, one frame.
    void down(int finger = 0, Vector2 at = {640, 400}) {
        w.in().touchDown(finger, at);
        w.step();
    }
    void moveTo(float x, int finger = 0) {
        w.in().touchMove(finger, {x, 400});
        w.step();
    }
};

}  // namespace

TEST_F(Pan, TheCameraFollowsThePanFingerOneToOne) {
    w.setCamX(0);
    down();
    moveTo(640 - 144);  // two units to the left: the room slides with the finger
    EXPECT_NEAR(w.camX(), 2.0f, kTol);
    moveTo(640 + 72);
    EXPECT_NEAR(w.camX(), -1.0f, kTol);
    EXPECT_NEAR(w.pan()->disBetweenFrame, -3.0f, kTol);
}

TEST_F(Pan, RubberBandPastTheLeftEdgeThenSpringBackInAFifthOfASecond) {
    EXPECT_NEAR(w.camX(), kLeftEdge, kTol);  // first entry: half a screen right of "Left"
    down();
    moveTo(640 + 36);  // half a unit outwards: the first frame is free
    EXPECT_NEAR(w.camX(), kLeftEdge - 0.5f, kTol);
    const float scale = 0.1f / (0.5f + 1.0f);
    EXPECT_NEAR(w.pan()->moveScale, scale, 1e-5);
    moveTo(640 + 72);  // the next half unit is damped
    EXPECT_NEAR(w.camX(), kLeftEdge - 0.5f - 0.5f * scale, kTol);
    for (int i = 0; i < 30; ++i) {  // on outwards to the screen's edge: never more than smothDis
        moveTo(712.0f + 18.0f * static_cast<float>(i));
        EXPECT_GE(w.camX(), kLeftEdge - 1.0f - kTol);
    }
    moveTo(1279);
    EXPECT_GE(w.camX(), kLeftEdge - 1.0f - kTol);
    EXPECT_LT(w.pan()->moveScale, 0.1f);

    const float released = w.camX();
    w.in().touchUp(0);
    w.step();
    ASSERT_TRUE(w.pan()->camTween.isActive());
    EXPECT_NEAR(w.pan()->camTween.duration(), 0.2f, 1e-6);
    EXPECT_EQ(w.pan()->moveScale, 1.0f);
    w.stepSeconds(0.1);
    EXPECT_GT(w.camX(), released);
    EXPECT_LT(w.camX(), kLeftEdge);
    w.stepSeconds(0.12);
    EXPECT_NEAR(w.camX(), kLeftEdge, kTol);
}

// Moving back towards the room while past the left edge: the motion is no longer damped, and on
// release the camera glides to its x at release plus 8 times the last frame's finger motion, held
// to [L + h, R - h]: into the room after a fair motion, onto the edge position after a small one.
TEST_F(Pan, MovingBackInsideWhilePastTheEdgeIsUndampedAndGlidesNoFurtherThanTheEdge) {
    const struct {
        const char* name;
        float backPixels;  // the last frame's motion back towards the room
        float target;
    } cases[] = {
        {"a quarter unit back: into the room", 18, kLeftEdge - 0.5f + 0.25f * (0.1f / 1.5f) + 8 * 0.25f},
        {"a pixel back: onto the edge position", 1, kLeftEdge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w.setCamX(kLeftEdge);
        down();
        moveTo(640 + 36);
        moveTo(640 + 36 - c.backPixels);
        EXPECT_EQ(w.pan()->moveScale, 1.0f);
        const float atRelease = w.camX();
        EXPECT_LT(atRelease, kLeftEdge) << "still past the edge";
        EXPECT_NEAR(w.pan()->disBetweenFrame, c.backPixels / kPixelsPerUnit, kTol);
        w.in().touchUp(0);
        w.step();
        ASSERT_TRUE(w.pan()->camTween.isActive()) << "a glide, not a rebound";
        EXPECT_NEAR(w.pan()->camTween.duration(), std::fabs(c.target - atRelease) / 20.0f, 1e-4);
        w.stepSeconds(0.5);
        EXPECT_NEAR(w.camX(), c.target, kTol);
    }
}

TEST_F(Pan, RubberBandAtTheRightEdgeIsSymmetric) {
    w.setCamX(kRightEdge);
    down();
    moveTo(640 - 36);
    EXPECT_NEAR(w.camX(), kRightEdge + 0.5f, kTol);
    EXPECT_NEAR(w.pan()->moveScale, 0.1f / 1.5f, 1e-5);
    for (int i = 0; i < 20; ++i) moveTo(640 - 36.0f - 200.0f * (i + 1));
    EXPECT_LE(w.camX(), kRightEdge + 1.0f + kTol);
    w.in().touchUp(0);
    w.step();
    w.stepSeconds(0.25);
    EXPECT_NEAR(w.camX(), kRightEdge, kTol);
}

TEST_F(Pan, ASwipeGlidesEightTimesTheLastDeltaOverDistanceOverTwenty) {
    struct Case {
        float startX;
        float lastDeltaPixels;  // finger motion of the last frame (negative: to the left)
        float expectTarget;
    };
    const std::vector<Case> cases = {
        {0.0f, -36.0f, 1.0f + 0.5f + 8 * 0.5f},  // inside: 1.5 + 4
        {8.0f, -72.0f, kRightEdge},              // would pass the right edge: stops on it
        {-8.0f, 72.0f, kLeftEdge},               // and the left one
    };
    for (const Case& c : cases) {
        w.setCamX(c.startX);
        down();
        moveTo(640 - 72);  // one unit
        const float before = w.camX();
        moveTo(640 - 72 + c.lastDeltaPixels);
        const float atRelease = w.camX();
        EXPECT_NEAR(atRelease - before, -c.lastDeltaPixels / kPixelsPerUnit, kTol);
        w.in().touchUp(0);
        w.step();
        ASSERT_TRUE(w.pan()->camTween.isActive()) << c.startX;
        EXPECT_NEAR(w.pan()->camTween.duration(), std::fabs(c.expectTarget - atRelease) / 20.0f, 1e-4);
        w.stepSeconds(1.0);
        EXPECT_NEAR(w.camX(), c.expectTarget, kTol) << c.startX;
        EXPECT_FALSE(w.pan()->camTween.isActive());
        EXPECT_TRUE(w.pan()->HasCamTween());  // stays set until the next pan starts
        w.step();
    }
}

TEST_F(Pan, ATapKillsARunningGlideAndDoesNotGlideItself) {
    w.setCamX(0);
    down();
    moveTo(640 - 144);
    w.in().touchUp(0);
    w.step(3);
    ASSERT_TRUE(w.pan()->camTween.isActive());
    w.in().touchDown(0, {640, 400});  // a tap while gliding
    w.step();
    EXPECT_FALSE(w.pan()->camTween.isActive());
    const float stopped = w.camX();
    w.in().touchUp(0);
    w.step();
    w.stepSeconds(0.5);
    EXPECT_NEAR(w.camX(), stopped, kTol);
}

TEST_F(Pan, AHeldItemKeepsThePanWithItsFingerOtherwiseANewFingerTakesOver) {
    w.setCamX(0);
    w.addItem("box", {-5, -3, 0});
    w.step();
    down(0, {640, 400});
    down(1, w.screenOf({-5, -3, 0}));  // takes the item
    ASSERT_EQ(w.router()->fingerCount, 1);
    EXPECT_EQ(w.pan()->fingerID, 0);
    down(2, {900, 500});  // empty space while an item is held: refused
    EXPECT_EQ(w.pan()->fingerID, 0);
    w.in().touchMove(2, {700, 500});
    w.step();
    EXPECT_NEAR(w.camX(), 0.0f, kTol);
    moveTo(640 - 72, 0);
    EXPECT_NEAR(w.camX(), 1.0f, kTol);

    w.in().touchUp(1);  // the item is free now
    w.step();
    w.in().touchUp(2);
    w.step();
    down(3, {200, 500});              // a new finger takes the pan over from finger 0
    EXPECT_EQ(w.pan()->fingerID, 1);  // the input's lowest free id
    const float before = w.camX();
    w.in().touchMove(3, {200 - 72, 500});
    w.step();
    EXPECT_NEAR(w.camX(), before + 1.0f, kTol);
}

TEST_F(Pan, ACancelledPanFingerPastAnEdgeSpringsBackWithoutGliding) {
    down();
    moveTo(640 + 36);
    ASSERT_LT(w.camX(), kLeftEdge);
    w.in().touchCancel(0);
    w.step();
    EXPECT_EQ(w.pan()->fingerID, -1);
    EXPECT_EQ(w.pan()->moveScale, 1.0f);
    w.stepSeconds(0.3);
    EXPECT_NEAR(w.camX(), kLeftEdge, kTol);

    w.setCamX(0);  // inside the room a cancel leaves the camera where it is
    down();
    moveTo(640 - 144);
    const float at = w.camX();
    w.in().touchCancel(0);
    w.step();
    w.stepSeconds(0.5);
    EXPECT_NEAR(w.camX(), at, kTol);
}

TEST_F(Pan, MotionOverTheUiWaitsUntilTheFingerLeavesIt) {
    w.setCamX(0);
    w.addUiStrip(300, 400);
    w.step();
    down(0, {640, 400});
    moveTo(350);  // over the strip: the camera waits
    EXPECT_NEAR(w.camX(), 0.0f, kTol);
    moveTo(640 - 360);  // off it: the whole motion since the last pan frame applies
    EXPECT_NEAR(w.camX(), 5.0f, kTol);
    w.in().touchUp(0);
    w.step(2);
    w.pan()->camTween.kill();

    const float before = w.camX();
    down(0, {350, 400});  // a pan touch that begins on the UI is refused
    EXPECT_EQ(w.pan()->fingerID, -1);
    w.pan()->SetIgnoreUI(true);
    w.in().touchUp(0);
    w.step(2);
    down(0, {350, 400});
    EXPECT_EQ(w.pan()->fingerID, 0);
    moveTo(350 - 72);
    EXPECT_NEAR(w.camX(), before + 1.0f, kTol);
}

TEST_F(Pan, SwitchedOffItNeitherTakesNorMovesNorReleases) {
    w.setCamX(0);
    down();
    w.pan()->SetCanUse(false);
    moveTo(640 - 72);
    EXPECT_NEAR(w.camX(), 0.0f, kTol);
    w.in().touchUp(0);
    w.step();
    EXPECT_FALSE(w.pan()->HasCamTween());
    w.pan()->SetCanUse(true);  // Floor1 has a "Left"
    EXPECT_TRUE(w.pan()->canUse);
    down();
    moveTo(640 - 72);
    EXPECT_NEAR(w.camX(), 1.0f, kTol);
}

TEST(PanSwitch, SetCanUseTrueInASceneWithoutLeftLeavesPanningOff) {
    PlayWorld w([](nlohmann::json& scene) {
        auto& floor = scene["objects"][3];
        floor["children"].erase(0);  // no "Left"
    });
    w.stepSeconds(1.0);
    EXPECT_FALSE(w.pan()->canUse);  // LoadSceneDone asked for it already
    w.pan()->SetCanUse(true);
    EXPECT_FALSE(w.pan()->canUse);
    const float before = w.camX();
    w.in().touchDown(0, {640, 400});
    w.step();
    w.in().touchMove(0, {500, 400});
    w.step();
    EXPECT_EQ(w.pan()->fingerID, -1);
    EXPECT_FLOAT_EQ(w.camX(), before);
}

TEST(PanPath, HeightAtBetweenAndBeyondThePathPoints) {
    struct Case {
        const char* name;
        std::vector<std::array<float, 2>> points;
        std::vector<std::array<float, 2>> xy;  // camera x -> expected height
    };
    const float camY = 0.25f;
    const std::vector<Case> cases = {
        {"three points",
         {{-10, 0}, {0, 2}, {10, 1}},
         {{-10, 0}, {-5, 1}, {0, 2}, {5, 1.5f}, {10, 1}, {-30, 0}, {-10.5f, 0}, {10.5f, 1}, {99, 1}}},
        {"one point", {{3, -1}}, {{3, -1}, {-50, -1}, {50, -1}}},
        {"zero-width step",
         {{-10, 0}, {0, 1}, {0, 3}, {10, 3}},
         {{0, 1}, {-5, 0.5f}, {0.001f, 3}, {5, 3}, {20, 3}}},
        {"no points", {}, {{-4, camY}, {7, camY}}},
    };
    for (const Case& c : cases) {
        PlayWorld w([&](nlohmann::json& scene) {
            nlohmann::json points = nlohmann::json::array();
            for (std::size_t i = 0; i < c.points.size(); ++i)
                points.push_back(
                    {{"name", "P" + std::to_string(i)}, {"position", {c.points[i][0], c.points[i][1], 0}}});
            scene["objects"][3]["children"][2]["children"] = points;
        });
        w.stepSeconds(1.0);
        eng::Vector3 p = w.cam()->transform()->position();
        p.y = camY;
        w.cam()->transform()->setPosition(p);
        for (const auto& [x, y] : c.xy)
            EXPECT_NEAR(w.pan()->GetYPosInLine(x), y, 1e-5) << c.name << " x=" << x;
    }
}

TEST(PanPath, WithoutACamPathTheHeightIsTheCamerasOwnAndThePanKeepsIt) {
    PlayWorld w([](nlohmann::json& scene) { scene["objects"][3]["children"].erase(2); });
    w.stepSeconds(1.0);
    EXPECT_EQ(w.pan()->camPath_Tf(), nullptr);
    eng::Vector3 p = w.cam()->transform()->position();
    p = {0, 0.75f, p.z};
    w.cam()->transform()->setPosition(p);
    EXPECT_FLOAT_EQ(w.pan()->GetYPosInLine(), 0.75f);
    w.in().touchDown(0, {640, 400});
    w.step();
    w.in().touchMove(0, {568, 400});
    w.step();
    EXPECT_NEAR(w.camX(), 1.0f, kTol);
    EXPECT_FLOAT_EQ(w.cam()->transform()->position().y, 0.75f);
}

TEST(PanPath, PanAndGlideFollowASlopedPath) {
    PlayWorld w([](nlohmann::json& scene) {
        scene["objects"][3]["children"][2]["children"] = {{{"name", "P0"}, {"position", {-20, 0, 0}}},
                                                          {{"name", "P1"}, {"position", {20, 4, 0}}}};
    });
    w.stepSeconds(1.0);
    w.setCamX(0);
    w.in().touchDown(0, {640, 400});
    w.step();
    w.in().touchMove(0, {640 - 144, 400});
    w.step();
    EXPECT_NEAR(w.camX(), 2.0f, kTol);
    EXPECT_NEAR(w.cam()->transform()->position().y, 2.0f, kTol);  // the height at x 0, before the move
    w.in().touchUp(0);
    w.step();
    w.stepSeconds(1.0);
    const float x = w.camX();
    EXPECT_NEAR(x, kRightEdge, kTol);  // 2 + 8 * 2 lies past the edge
    EXPECT_NEAR(w.cam()->transform()->position().y, 2.0f + x / 10.0f, kTol);
}

TEST(PanScene, LeavingASceneDropsTheCameraToHeightZero) {
    PlayWorld w([](nlohmann::json& scene) {
        scene["objects"][3]["children"][2]["children"] = {{{"name", "P0"}, {"position", {-20, 3, 0}}}};
    });
    w.stepSeconds(1.0);
    EXPECT_NEAR(w.cam()->transform()->position().y, 3.0f, kTol);
    tt::MyEvent::Instance()->_GetMyData();
    EXPECT_FLOAT_EQ(w.cam()->transform()->position().y, 0.0f);
}
