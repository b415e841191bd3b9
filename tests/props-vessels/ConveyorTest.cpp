// The conveyor belt: the nearest point of its open path, the snap and the ride leg by leg in
// both directions, rides ended by a pick-up or an ejection, and the paths and speeds it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "game/furniture/props/vessels/ConveyorVessel.h"
#include "support/WearWorld.h"

using namespace tt;
using weartest::WearWorld;

namespace {

// A belt that notes each leg as it starts (the path index and the leg's length in seconds).
class NotingConveyor final : public ConveyorVessel {
public:
    std::vector<std::pair<int, float>> legs;
    // The length is read from the goods' own tween at the moment of the call, so each entry keeps
    // the duration set for that leg, and an empty list means that no leg was ever started.
    void StepMoved(Goods* inGoods, int indexPoint) override {
        legs.emplace_back(indexPoint, inGoods->move_Tween.duration());
    }
};

// A belt at the world origin over `points` (local), with a wide collider.
NotingConveyor* belt(WearWorld& w, const std::vector<eng::Vector3>& points, int pointCount = -1) {
    // The points become children in path order, so child i is path point i. Children, collider and
    // pointCount are all in place before the first step.
    eng::GameObject* o = w.world().create("Belt", w.floor());
    for (std::size_t i = 0; i < points.size(); ++i)
        w.world().create("P" + std::to_string(i), o)->transform()->setLocalPosition(points[i]);
    o->addComponent<eng::BoxCollider2D>()->setSize({20, 2});
    auto* c = o->addComponent<NotingConveyor>();
    c->Mytitle = _MyTitleEnum::rock;
    // A negative count stands for as many points as were given; the refusal test passes 5 for two
    // points to make count and children disagree.
    c->pointCount = pointCount < 0 ? static_cast<int>(points.size()) : pointCount;
    w.step();
    return c;
}

// Point i lies at x = 2i, so every leg is 2 units long and the local x alone tells how far a ride
// has come.
const std::vector<eng::Vector3> kFivePoints{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}, {8, 0, 0}};

std::vector<int> indices(const NotingConveyor* c) {
    std::vector<int> out;
    for (const auto& leg : c->legs) out.push_back(leg.first);
    return out;
}

}  // namespace

TEST(ConveyorNearestPoint, VertexEndsAndMidSegment) {
    WearWorld w;
    NotingConveyor* c = belt(w, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
    std::vector<eng::Transform*> points;
    for (int i = 0; i < 3; ++i) points.push_back(c->transform()->child(i));
    struct Case {
        const char* what;
        eng::Vector2 drop;
        eng::Vector2 nearest;
        int left;
        int right;
    };
    // The path is an L, and left receives the end with the higher index, right the lower one. A
    // drop at (1.5, 1) is 1 away from the first segment but 0.5 from the second, so (2, 1) wins
    // with left 2 and right 1. Past an end the result is clamped to the end point.
    const Case cases[] = {
        {"on the shared vertex: the earlier segment", {2, 0}, {2, 0}, 1, 0},
        {"before the start", {-1, 0.5f}, {0, 0}, 1, 0},
        {"past the end", {2.5f, 3}, {2, 2}, 2, 1},
        {"mid first segment", {1, 0.5f}, {1, 0}, 1, 0},
        {"mid second segment", {1.5f, 1}, {2, 1}, 2, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Fresh nulls for each case, so that pointers left by an earlier case cannot satisfy the
        // checks.
        eng::Transform* left = nullptr;
        eng::Transform* right = nullptr;
        const eng::Vector2 got = ConveyorVessel::pintoToPolygonMinDist(k.drop, points, left, right);
        EXPECT_NEAR(got.x, k.nearest.x, 1e-5);
        EXPECT_NEAR(got.y, k.nearest.y, 1e-5);
        EXPECT_EQ(left, points[k.left]);
        EXPECT_EQ(right, points[k.right]);
    }
    eng::Transform* left = nullptr;
    eng::Transform* right = nullptr;
    const eng::Vector2 lone = ConveyorVessel::pintoToPolygonMinDist({3, 3}, {points[0]}, left, right);
    EXPECT_EQ(lone, eng::Vector2(3, 3)) << "one point has no segment: the point comes back";
}

TEST(ConveyorRide, FromTheMiddleSegmentInBothDirections) {
    struct Case {
        ConveyorVessel::Direction direction;
        std::vector<int> legs;
        float endX;
    };
    // The drop at x = 5 lies between points 2 and 3. Going right heads for the higher end, 3, then
    // 4 at x = 8; going left heads for 2 and runs down to 0.
    for (const Case& k : {Case{ConveyorVessel::Direction::right, {3, 4}, 8},
                          Case{ConveyorVessel::Direction::left, {2, 1, 0}, 0}}) {
        SCOPED_TRACE(static_cast<int>(k.direction));
        WearWorld w;
        NotingConveyor* c = belt(w, kFivePoints);
        c->direction = k.direction;
        int finished = 0;
        c->onMoveFinished.addListener([&](const eng::Handle<Goods>&) { ++finished; });
        Toys* crate = w.toy("Crate", {5, 1, 0});
        c->InVessel(crate, {5, 0.3f, 0});
        EXPECT_EQ(crate->transform()->parent(), c->transform());
        // The moment matters: the snap must be over while the ride has not yet carried the crate
        // 0.001 away from x = 5.
        w.seconds(0.32);
        EXPECT_NEAR(crate->transform()->localPosition().x, 5, 1e-3) << "snapped to the nearest point";
        EXPECT_NEAR(crate->transform()->localPosition().y, 0, 1e-3);
        // Long enough for the whole ride, and it leaves time for a wrong second finish to show in
        // the count.
        w.seconds(10);
        EXPECT_EQ(indices(c), k.legs);
        EXPECT_EQ(finished, 1);
        EXPECT_NEAR(crate->transform()->localPosition().x, k.endX, 1e-3);
        EXPECT_EQ(crate->transform()->parent(), c->transform()) << "it stays on the belt at its end";
    }
}

TEST(ConveyorRide, LegsTakeTheirLengthOverTheSpeedAndAZeroLegPassesOn) {
    for (float speed : {1.0f, 4.0f}) {
        SCOPED_TRACE(speed);
        WearWorld w;
        NotingConveyor* c = belt(w, kFivePoints);
        c->speed = speed;
        Toys* crate = w.toy("Crate", {4, 1, 0});
        c->InVessel(crate, {4, 0, 0});  // on point 2: the segment 1-2, so the ride starts at 2
        // Stops on the very step that starts the second leg, so the wait further down is measured
        // from the start of that leg. The cap of 100 steps keeps a belt that never moves from
        // hanging the test.
        for (int i = 0; i < 100 && c->legs.size() < 2; ++i) w.step();
        ASSERT_EQ(c->legs.size(), 2u);
        EXPECT_EQ(c->legs[0].first, 2);
        EXPECT_NEAR(c->legs[0].second, 0, 1e-6) << "already there: a leg of no length";
        EXPECT_EQ(c->legs[1].first, 3);
        EXPECT_NEAR(c->legs[1].second, 2 / speed, 1e-4);
        // A leg of 2 units takes 2 / speed, so half of it is 1 / speed: 1 s at speed 1, 0.25 s at
        // speed 4, both at x = 5. The tolerance grows with the speed because it allows 0.1 s of
        // travel.
        w.seconds(1 / speed);
        EXPECT_NEAR(crate->transform()->localPosition().x, 5, 0.1f * speed) << "halfway along a linear leg";
    }
}

TEST(ConveyorRide, APickUpOrAnEjectionEndsItSilently) {
    WearWorld w;
    NotingConveyor* c = belt(w, kFivePoints);
    // With room for one item and noMove, the next drop pushes out the item already riding, which
    // is the ejection tested below.
    c->maxCount = 1;
    c->howDoWenSetFull = SetFull::noMove;
    std::vector<std::string> finished;
    c->onMoveFinished.addListener(
        [&](const eng::Handle<Goods>& g) { finished.push_back(g->gameObject()->name()); });

    Toys* first = w.toy("First", {1, 1, 0});
    c->InVessel(first, {1, 0, 0});
    w.seconds(1.5);
    first->OutVessel();
    // Taken in world space and compared exactly after the wait, so even a small push from a
    // leftover tween fails the test.
    const eng::Vector3 left = first->transform()->position();
    w.seconds(10);
    EXPECT_EQ(first->transform()->position(), left) << "picked up mid-ride, it moves no further";

    Toys* second = w.toy("Second", {1, 1, 0});
    Toys* third = w.toy("Third", {7, 1, 0});
    c->InVessel(second, {1, 0, 0});
    w.seconds(1.5);
    c->InVessel(third, {7, 0, 0});  // pushes the second out
    EXPECT_NE(second->transform()->parent(), c->transform());
    w.seconds(10);
    // Names are collected instead of a count, so this one comparison shows both that the third
    // ride finished and that the first two never reported an end.
    EXPECT_EQ(finished, std::vector<std::string>{"Third"});
}

TEST(ConveyorRide, BadPathsAndSpeedsAreRefused) {
    struct Case {
        const char* what;
        std::vector<eng::Vector3> points;
        int pointCount;
        float speed;
        bool snaps;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Two kinds of refusal: without a usable path there is nothing to snap to, while a bad speed
    // leaves the path usable, so the crate still snaps and only the ride is missing.
    const Case cases[] = {
        {"one point", {{0, 0, 0}}, 1, 1, false},
        {"no points", {}, 0, 1, false},
        {"pointCount beyond the children", {{0, 0, 0}, {2, 0, 0}}, 5, 1, false},
        {"speed 0", kFivePoints, 5, 0, true},
        {"negative speed", kFivePoints, 5, -2, true},
        {"speed not a number", kFivePoints, 5, std::nanf(""), true},
        {"infinite speed", kFivePoints, 5, inf, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        WearWorld w;
        NotingConveyor* c = belt(w, k.points, k.pointCount);
        c->speed = k.speed;
        int finished = 0;
        c->onMoveFinished.addListener([&](const eng::Handle<Goods>&) { ++finished; });
        Toys* crate = w.toy("Crate", {3, 0.5f, 0});
        c->InVessel(crate, {3, 0.5f, 0});
        // Read after InVessel, so that both readings of the local position follow the drop.
        const eng::Vector3 dropped = crate->transform()->localPosition();
        w.seconds(5);
        // A refused ride does not refuse the item: the crate still counts as being on the belt.
        EXPECT_EQ(c->itemCount, 1);
        EXPECT_TRUE(c->legs.empty());
        EXPECT_EQ(finished, 0);
        const eng::Vector3 now = crate->transform()->localPosition();
        if (k.snaps) {
            EXPECT_NEAR(now.x, 3, 1e-3);
            EXPECT_NEAR(now.y, 0, 1e-3) << "rests at its snap point";
        } else {
            EXPECT_EQ(now, dropped) << "stays where it was dropped";
        }
    }
}
