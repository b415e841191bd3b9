// Swimming fish: targets inside the swim polygon, the bounded sampling, turning, the swim's glide,
// bob and wait, holding and letting go, and the decorative fish in local space.
#include <gtest/gtest.h>

#include <cmath>

#include "FishWorld.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/framework/core/MyHelper.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/input/DragMoveCam.h"
#include "game/play/vessels/Vessel.h"

namespace fishtest {
namespace {

// A triangle well inside its box: most draws of the box fall outside it.
const std::vector<eng::Vector2> kTriangle{{0, 0}, {4, 0}, {0, 2}};

// GoogleTest builds a new fixture for each test, so every test gets its own FishWorld. The member
// w is constructed before SetUp runs, which puts the seeding after the room is built and before a
// test adds its fish.
class FishTest : public ::testing::Test {
protected:
    // A fixed seed makes the drawn targets, delays and waits repeat from run to run.
    void SetUp() override { eng::Random::seed(41); }
    FishWorld w;
};

// The tank at (5, -1) puts the corners at world (5, -1), (9, -1) and (5, 1). The box measures 7 by
// 4, an area of 28 against the triangle's 4, so about one draw in seven lands inside and the rest
// have to be rejected.
TEST_F(FishTest, TargetsLieInsideAPolygonSmallerThanItsBox) {
    eng::GameObject* tank = w.props.world.create("Tank", w.floor);
    tank->transform()->setPosition({5, -1, 0});
    tt::FishMoveRange* range = w.range(kTriangle, {-1, -1}, {6, 3}, tank);
    eng::GameObject* parent = w.props.world.create("Parent", w.floor);
    parent->transform()->setPosition({2, 1, 3});
    std::vector<eng::Vector2> world;
    // The outline is read back from the corner transforms, so the check includes the tank's
    // offset.
    for (auto& c : range->range_Tfs) world.emplace_back(c->position().x, c->position().y);
    for (int i = 0; i < 300; ++i) {
        const auto p = range->GetNextPoint_World();
        ASSERT_TRUE(p);
        EXPECT_TRUE(tt::MyHelper::IsInPolygon(eng::Vector2(p->x, p->y), world)) << p->x << "," << p->y;
        EXPECT_EQ(p->z, 0.0f);
        const auto local = range->GetNextPoint_Local(parent->transform());
        ASSERT_TRUE(local);
        // The parent is neither turned nor scaled, so adding its (2, 1) brings the local point
        // back to world space, where the outline was taken.
        EXPECT_TRUE(tt::MyHelper::IsInPolygon(eng::Vector2(local->x + 2, local->y + 1), world));
        // World z 0 seen from a parent at z 3 is -3.
        EXPECT_EQ(local->z, -3.0f);
    }
}

// Two ways to get no target: an outline with too few corners to enclose anything, and a box whose
// draws all miss, where the sampling has to give up instead of looping on. In both the swim counts
// as running, without a glide and with the bob.
TEST_F(FishTest, ARangeWithoutAPointLeavesTheFishInPlaceAndStillBobs) {
    struct Case {
        const char* name;
        std::vector<eng::Vector2> corners;
        eng::Vector2 box1, box2;
    };
    const Case cases[] = {
        {"two corners", {{0, 0}, {4, 0}}, {0, 0}, {4, 2}},
        {"box off the polygon", kTriangle, {10, 10}, {12, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tt::FishMoveRange* range = w.range(c.corners, c.box1, c.box2);
        EXPECT_FALSE(range->GetNextPoint_World());
        tt::FishMove* fish = w.fish(std::string("Fish ") + c.name, {1, 0.5f, 0}, range);
        EXPECT_TRUE(fish->IsSwimming());
        EXPECT_FALSE(fish->moveTween.isActive());
        EXPECT_TRUE(fish->idleTween.isActive());
        w.stepSeconds(9.0);
        EXPECT_TRUE(fish->IsSwimming());
        EXPECT_NEAR(fish->transform()->position().x, 1.0f, 1e-5f);
        // The bob lifts the fish from 0.5 to at most 0.6, so the middle 0.55 with a tolerance of
        // 0.051 covers the whole stroke.
        EXPECT_NEAR(fish->transform()->position().y, 0.55f, 0.051f);  // bobbing up to 0.1
    }
    // No sampling box at all.
    tt::FishMoveRange* bare = w.range(kTriangle, {0, 0}, {4, 2});
    // With one marker gone the box has no extent to draw from, and the result must be empty
    // although the outline is valid.
    bare->lRangePoint = nullptr;
    EXPECT_FALSE(bare->GetNextPoint_World());
}

// The sign of the x scale is the facing and its size is the lift: left and held gives -1 * 1.2 =
// -1.2 in x, while y and z stay positive at 1.2.
TEST_F(FishTest, SwimDirectionFacesAndGrowsWhileHeld) {
    tt::FishMove* fish = w.fish("Fish", {1, 0.5f, 0}, w.range(kTriangle, {0, 0}, {4, 2}));
    struct Case {
        bool isRight, held;
        eng::Vector3 scale;
    };
    const Case cases[] = {{true, false, {1, 1, 1}},
                          {false, false, {-1, 1, 1}},
                          {true, true, {1.2f, 1.2f, 1.2f}},
                          {false, true, {-1.2f, 1.2f, 1.2f}}};
    for (const Case& c : cases) {
        // SwimDirection reads mouseDown to choose the size, so the flag has to be set before the
        // call.
        fish->mouseDown = c.held;
        fish->SwimDirection(c.isRight);
        EXPECT_EQ(fish->transform()->localScale(), c.scale) << c.isRight << c.held;
    }
}

// DragMove is called directly with hand-set touch points and no frame in between, so the scale
// shows the effect of that one motion.
TEST_F(FishTest, OnlyFingerMotionsBeyondAHundredthTurnTheFish) {
    tt::FishMove* fish = w.fish("Fish", {1, 0.5f, 0}, w.range(kTriangle, {0, 0}, {4, 2}));
    // A running swim would also set the facing, so it is stopped first.
    fish->StopSwim();
    for (float dx : {0.01f, -0.01f, 0.011f, -0.011f}) {
        // The limit 0.0105 lies between the tried 0.01 and 0.011, which keeps the test's own
        // choice clear of float rounding at exactly 0.01.
        const bool turns = std::fabs(dx) > 0.0105f;
        // Starting the wrong way round makes a turn visible. For dx 0.011 the fish starts at -1
        // and must end at 1; for dx 0.01 it starts at -1 and must stay there.
        const bool startRight = dx < 0;  // start facing away from the motion
        fish->SwimDirection(startRight);
        fish->lastTouchPos_W = {0, 0, 0};
        fish->touchPos_W = {dx, 0, 0};
        fish->DragMove();
        const float expected = turns ? (dx > 0 ? 1.0f : -1.0f) : (startRight ? 1.0f : -1.0f);
        EXPECT_EQ(fish->transform()->localScale().x, expected) << dx;
        // The last touch point moves along even when the motion was too small to turn the fish.
        EXPECT_EQ(fish->lastTouchPos_W.x, dx);
    }
}

TEST_F(FishTest, GlideBobAndWaitTimes) {
    // A box of one point on the fish: a glide of 0 s, the bob at once.
    tt::FishMoveRange* here = w.range(kTriangle, {1, 0.5f}, {1, 0.5f});
    tt::FishMove* still = w.fish("Still", {1, 0.5f, 0}, here);
    EXPECT_FALSE(still->moveTween.isPlaying());
    EXPECT_TRUE(still->idleTween.isActive());

    // A segment 3 units right of the fish at speed 2: 1.5 s in-out.
    tt::FishMoveRange* line = w.range(kTriangle, {0.5f, 0.5f}, {3.5f, 0.5f});
    tt::FishMove* fish = w.fish("Fish", {0.5f, 0.5f, 0}, line);
    // Watch several passes: each glide lasts distance / speed, each bob 0.7-1.2 s a half loop
    // after a delay of at most 0.3 s, each wait 3-8 s.
    double t = 0;
    // A negative value means that no glide has been seen to end yet, so there is no wait to
    // measure at the next start.
    double glideEnd = -1;
    int glides = 0;
    bool wasGliding = fish->moveTween.isPlaying();
    for (int frame = 0; frame < 50 * 60; ++frame) {
        w.step();
        t += propstest::PropsWorld::kStep;
        const bool gliding = fish->moveTween.isPlaying();
        // A glide is counted on the frame where it begins. The one already running before the loop
        // is therefore left out of the count.
        if (gliding && !wasGliding) {
            ++glides;
            if (glideEnd >= 0) {
                const double wait = t - glideEnd;
                // Starts and ends are noticed at whole frames, hence the slack of 0.05 s on both
                // limits.
                EXPECT_GE(wait, 3.0 - 0.05);
                EXPECT_LE(wait, 8.0 + 0.05);
            }
        }
        if (!gliding && wasGliding) {
            glideEnd = t;
            // The swim resumes in the frame's task stage, at most a frame after the glide's end.
            w.step();
            // The extra step has to be added to t as well, or the next wait would come out a frame
            // short.
            t += propstest::PropsWorld::kStep;
            ASSERT_TRUE(fish->idleTween.isActive());
            EXPECT_GE(fish->idleTween.duration(), 0.7f);
            EXPECT_LE(fish->idleTween.duration(), 1.2f);
        }
        // This stores the state from before the extra step. That loses no start, because the next
        // glide is at least 3 s away.
        wasGliding = gliding;
    }
    EXPECT_GE(glides, 6);
}

TEST_F(FishTest, GlideTimeIsDistanceOverSpeedAndABadSpeedSwimsAtTwo) {
    for (float speed : {2.0f, 4.0f, 0.0f, -1.0f}) {
        SCOPED_TRACE(speed);
        // A box of one point fixes the target at (3, 0.5). That point lies on the triangle's
        // slanted edge (3/4 + 0.5/2 = 1), so the test relies on it counting as inside.
        tt::FishMoveRange* point = w.range(kTriangle, {3, 0.5f}, {3, 0.5f});
        tt::FishMove* fish = w.fish("Fish", {0, 0.5f, 0}, point);
        fish->swimSpeed = speed;
        // The builder has already started a swim and run a frame before the speed is set. Putting
        // the fish back at x 0 and starting again gives a glide of exactly 3 units at the new
        // speed.
        fish->transform()->setPosition({0, 0.5f, 0});
        fish->StartSwim();
        // Speed 2 gives 1.5 s and speed 4 gives 0.75 s; 0 and -1 fall back to 2 and take 1.5 s,
        // which also avoids a division by zero or a negative time.
        const float used = speed > 0 ? speed : 2.0f;
        EXPECT_NEAR(fish->moveTween.duration(), 3.0f / used, 1e-5f);
        EXPECT_TRUE(fish->transform()->localScale().x > 0);  // faces its target on the right
        w.stepSeconds(3.0 / used + 0.05);
        EXPECT_NEAR(fish->transform()->position().x, 3.0f, 1e-4f);
        // Fish from earlier rounds stay in the same world, so each is stopped before the next one
        // is made.
        fish->StopSwim();
    }
}

TEST_F(FishTest, APressLiftsTheFishAndStopsItsSwim) {
    tt::FishMove* fish = w.fish("Fish", {1, 0.5f, 0}, w.range(kTriangle, {0, 0}, {4, 2}));
    ASSERT_TRUE(fish->IsSwimming());
    // The fish may have moved during the builder's frame, so the press uses its present position
    // and not the one it was created at.
    const eng::Vector3 at = fish->transform()->position();
    w.press(at);
    EXPECT_TRUE(fish->mouseDown);
    EXPECT_FALSE(fish->IsSwimming());
    EXPECT_FALSE(fish->moveTween.isActive());
    EXPECT_FALSE(fish->idleTween.isActive());
    EXPECT_EQ(fish->transform()->parent(), tt::MyGlobal::Instance()->ActiveScene_Tf());
    EXPECT_EQ(fish->ThisSortingOrder(), 500);
    w.stepSeconds(0.2);
    // The lift is checked on y because the sign of x depends on which way the fish was facing when
    // it was pressed.
    EXPECT_NEAR(fish->transform()->localScale().y, 1.2f, 1e-4f);
    // Carried right: it faces right at 1.2 and never swims while held, however long.
    for (int i = 1; i <= 10; ++i) w.moveTo(at + eng::Vector3(0.1f * i, 0, 0));
    // Each move is 0.1 units, well over the hundredth needed to turn, so x must be positive here.
    EXPECT_NEAR(fish->transform()->localScale().x, 1.2f, 1e-4f);
    // Five seconds outlast the longest pause before a restart (2 s), so a restart wrongly left
    // pending would show.
    w.stepSeconds(5.0);
    EXPECT_FALSE(fish->IsSwimming());
}

TEST_F(FishTest, ReleaseOverABinOrAHandLeavesTheFishWhereItWasLetGo) {
    tt::FishMove* fish = w.fish("Fish", {1, 0.5f, 0}, w.range(kTriangle, {0, 0}, {4, 2}));
    // A bin and a hand under the release point.
    for (auto [name, title] :
         {std::pair{"Bin", tt::_MyTitleEnum::trash}, std::pair{"Hand", tt::_MyTitleEnum::characters_hand}}) {
        eng::GameObject* v = w.props.world.create(name, w.floor);
        // Both vessels stand at the same place and cover x -3 to -1 and y -1 to 1, so the release
        // point lies over the two at once.
        v->transform()->setPosition({-2, 0, 0});
        v->addComponent<eng::BoxCollider2D>()->setSize({2, 2});
        v->addComponent<tt::Vessel>()->Mytitle = title;
    }
    w.step();
    const eng::Vector3 at = fish->transform()->position();
    w.press(at);
    // Ten moves of 0.3 carry the fish 3 units left, from about x 1 to about x -2.
    for (int i = 1; i <= 10; ++i) w.moveTo(at + eng::Vector3(-0.3f * i, 0, 0));
    const eng::Vector3 letGo = fish->transform()->position();
    EXPECT_NEAR(letGo.x, -2.0f, 0.05f);
    w.lift(at + eng::Vector3(-3.0f, 0, 0));
    // 0.3 s is enough for the scale to settle and shorter than the 1 s minimum pause, so a change
    // of place here would come from the release and not from a new swim.
    w.stepSeconds(0.3);
    EXPECT_NEAR(fish->transform()->position().x, letGo.x, 1e-4f);
    EXPECT_NEAR(fish->transform()->position().y, letGo.y, 1e-4f);
    EXPECT_EQ(fish->transform()->parent(), tt::MyGlobal::Instance()->ActiveScene_Tf());
    EXPECT_EQ(fish->ThisSortingOrder(), 0);
    EXPECT_NEAR(fish->transform()->localScale().x, -1.0f, 1e-4f);  // still facing left
    EXPECT_NEAR(fish->transform()->localScale().y, 1.0f, 1e-4f);
    // Both flags must drop: the fish's own and the one of the edge scroll, which would otherwise
    // still count as carrying.
    EXPECT_FALSE(fish->canMove);
    EXPECT_FALSE(fish->gameObject()->getComponent<tt::DragMoveCam>()->canMove);
}

// The restart pause is random between 1 and 2 s, so the checks sit just outside that window.
TEST_F(FishTest, SwimsOneToTwoSecondsAfterReleaseAndOnlyOnceAfterTwoQuickPairs) {
    tt::FishMove* fish = w.fish("Fish", {1, 0.5f, 0}, w.range(kTriangle, {0, 0}, {4, 2}));
    const eng::Vector3 at = fish->transform()->position();
    w.press(at);
    w.lift(at);
    EXPECT_TRUE(fish->RestartPending());
    // 0.95 s is still short of the shortest pause; the further 1.1 s brings the total to 2.05 s,
    // past the longest.
    w.stepSeconds(0.95);
    EXPECT_FALSE(fish->IsSwimming());
    w.stepSeconds(1.1);
    EXPECT_TRUE(fish->IsSwimming());

    // Picked up again within the pause: no swim while held.
    w.press(fish->transform()->position());
    w.lift(fish->transform()->position());
    // Half a second is inside the pause, so the next press meets a restart that is still pending
    // and has to cancel it.
    w.stepSeconds(0.5);
    w.press(fish->transform()->position());
    EXPECT_FALSE(fish->RestartPending());
    w.stepSeconds(3.0);
    EXPECT_FALSE(fish->IsSwimming());
    w.lift(fish->transform()->position());
    // Two quick pairs leave one pending restart and then one swim.
    w.press(fish->transform()->position());
    w.lift(fish->transform()->position());
    EXPECT_TRUE(fish->RestartPending());
    w.stepSeconds(2.1);
    EXPECT_TRUE(fish->IsSwimming());
    EXPECT_FALSE(fish->RestartPending());
    // A second start replaces the running swim.
    fish->StartSwim();
    EXPECT_TRUE(fish->IsSwimming());
}

// Switching off the object and switching off the component must act alike. The checks follow
// without a step, so stopping and restarting have to happen within the calls themselves.
TEST_F(FishTest, DisableStopsAndEnableRestarts) {
    tt::FishMove* fish = w.fish("Fish", {1, 0.5f, 0}, w.range(kTriangle, {0, 0}, {4, 2}));
    fish->gameObject()->setActive(false);
    EXPECT_FALSE(fish->IsSwimming());
    EXPECT_FALSE(fish->moveTween.isActive());
    EXPECT_FALSE(fish->idleTween.isActive());
    w.stepSeconds(1.0);
    fish->gameObject()->setActive(true);
    EXPECT_TRUE(fish->IsSwimming());
    fish->setEnabled(false);
    EXPECT_FALSE(fish->IsSwimming());
    fish->setEnabled(true);
    EXPECT_TRUE(fish->IsSwimming());
}

// The porthole is moved and scaled by 2, so local and world points differ: the local corner (4, 0)
// lies at world (18, 2). A fish that mixed the two spaces would leave the outline.
TEST_F(FishTest, DecorativeFishSwimsInTheLocalSpaceOfItsMarkers) {
    eng::GameObject* porthole = w.props.world.create("Porthole", w.floor);
    porthole->transform()->setPosition({10, 2, 0});
    porthole->transform()->setLocalScale({2, 2, 1});
    tt::Port_FishMoveRange* range = w.portRange(kTriangle, {-1, -1}, {5, 3}, porthole);
    eng::GameObject* object = w.props.world.create("PortFish", porthole);
    // The object stays inactive until its range and bob height are set, because the swim starts on
    // enabling.
    object->setActive(false);
    object->transform()->setLocalPosition({0.5f, 0.5f, 0});
    auto* fish = object->addComponent<tt::Port_FishMove>();
    fish->fishMoveRange = range;
    fish->idleMoveY = 0.3f;
    object->setActive(true);
    w.step();
    EXPECT_TRUE(fish->IsSwimming());
    // One stored point for each of the three corners.
    EXPECT_EQ(range->range_V3s.size(), 3u);
    for (int i = 0; i < 100; ++i) {
        const auto p = range->GetNextPoint();
        ASSERT_TRUE(p);
        EXPECT_TRUE(tt::MyHelper::IsInPolygon(eng::Vector2(p->x, p->y), kTriangle));
    }
    // Wherever it is after its glides, it is inside the local polygon (the bob aside).
    for (int k = 0; k < 8; ++k) {
        w.stepSeconds(1.7);
        const eng::Vector3 p = object->transform()->localPosition();
        // The second test takes off a full bob of 0.3. A fish resting at (2, 0.9) may bob to 1.2,
        // above the edge, which is at height 1 for x 2; less 0.3 it is inside again.
        EXPECT_TRUE(tt::MyHelper::IsInPolygon(eng::Vector2(p.x, p.y), kTriangle) ||
                    tt::MyHelper::IsInPolygon(eng::Vector2(p.x, p.y - 0.3f), kTriangle))
            << p.x << "," << p.y;
        // The x scale changes sign with the facing, but its size stays 1 since the porthole's
        // factor of 2 belongs to the parent.
        EXPECT_EQ(std::fabs(object->transform()->localScale().x), 1.0f);
    }
    fish->setEnabled(false);
    EXPECT_FALSE(fish->IsSwimming());
    EXPECT_FALSE(fish->idleTween.isActive());
    fish->setEnabled(true);
    EXPECT_TRUE(fish->IsSwimming());
}

}  // namespace
}  // namespace fishtest
