// The overlap solver: the offsets that push a dropped box clear of the placed standing boxes, the
// base-4 digits of the combination count, an equal footprint counted as an overlap, and the bounded
// search against the enumeration of every combination.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "PlacementWorld.h"
#include "engine/core/Log.h"
#include "game/furniture/placement/Room.h"

namespace placementtest {
namespace {

using tt::Room;

eng::Bounds box(float cx, float cy, float w, float h) {
    return eng::Bounds(eng::Vector3(cx, cy, 0), eng::Vector3(w, h, 0));
}

void expectOffsets(const std::vector<eng::Vector2>& got, const std::vector<eng::Vector2>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-5f) << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-5f) << i;
    }
}

TEST(Solver, ABoxOverlappingNothingKeepsTheZeroOffset) {
    PlacementWorld w;
    w.placedBox(box(5, 0, 1, 1));
    expectOffsets(Room::Instance()->try2Place(box(0, 0, 2, 1), tt::FurnitureSiteType::OnGround), {{0, 0}});
}

TEST(Solver, OneOverlapGivesTheClearingPushesShortestFirst) {
    PlacementWorld w;
    // B (x 0 .. 2) lies to the right of D's middle (D: x -0.5 .. 1.5): left -1.6 (B's left edge to
    // D's right edge, less 0.1), right 2.6, up 0.7, down -0.7.
    w.placedBox(box(1, 0, 2, 0.6f));
    const auto ways = Room::Instance()->try2Place(box(0.5f, 0, 2, 0.6f), tt::FurnitureSiteType::OnGround);
    // Equal lengths by x, then by y: down before up.
    expectOffsets(ways, {{0, -0.7f}, {0, 0.7f}, {-1.6f, 0}, {2.6f, 0}});
}

TEST(Solver, ACombinationPushingOneBoxLeftAndAnotherRightIsDropped) {
    PlacementWorld w;
    // A reaches into D's left side, B into its right side; both are too tall to clear upwards
    // without also clearing sideways.
    const eng::Bounds a = box(-1.7f, 0, 1, 3), b = box(1.4f, 0, 1, 3), d = box(0, 0, 4, 1);
    w.placedBox(a);
    w.placedBox(b);
    const Room::MovePolicy pa(a, d), pb(b, d);
    // A pushed right with B pushed left has opposite signs on x: no offset comes of it.
    EXPECT_FALSE(Room::Reachable({pa, pb}, {pa.GetValue(1).x, 0}));
    EXPECT_FALSE(Room::Reachable({pa, pb}, {pb.GetValue(0).x, 0}));
    // Both to the same side merge to the farther push.
    EXPECT_TRUE(Room::Reachable({pa, pb}, {pb.GetValue(1).x, 0}));
    EXPECT_TRUE(Room::Reachable({pa, pb}, {pa.GetValue(0).x, 0}));
    // Sideways for one and up for the other is a way, however.
    EXPECT_TRUE(Room::Reachable({pa, pb}, {pa.GetValue(1).x, pb.GetValue(2).y}));
}

TEST(Solver, TwoLeftPushesMergeToTheFartherOne) {
    PlacementWorld w;
    // Two boxes whose left pushes are -1.2 and -0.4 (with the gap): merged, -1.2.
    w.placedBox(box(1.6f, 0, 0.8f, 1));  // left edge 1.2, D's right edge 2.3: -1.1 - 0.1
    w.placedBox(box(2.1f, 2, 0.2f, 4));  // left edge 2.0: -0.3 - 0.1
    const eng::Bounds d = box(1.3f, 0, 2, 1);
    Room::MovePolicy first(box(1.6f, 0, 0.8f, 1), d), second(box(2.1f, 2, 0.2f, 4), d);
    EXPECT_NEAR(first.GetValue(0).x, -1.2f, 1e-5f);
    EXPECT_NEAR(second.GetValue(0).x, -0.4f, 1e-5f);
    EXPECT_TRUE(Room::Reachable({first, second}, {first.GetValue(0).x, 0}));
    EXPECT_FALSE(Room::Reachable({first, second}, {second.GetValue(0).x, 0}))
        << "-0.4 leaves the first box's push unmet";
    const auto ways = Room::Instance()->try2Place(d, tt::FurnitureSiteType::OnGround);
    EXPECT_NE(std::find_if(ways.begin(), ways.end(),
                           [](auto o) { return std::fabs(o.x + 1.2f) < 1e-5f && o.y == 0; }),
              ways.end());
}

TEST(Solver, ABoxedInDropHasNoWay) {
    PlacementWorld w;
    // Walls of boxes all round, each wider than any push could clear.
    w.placedBox(box(0, 0, 1, 1));
    w.placedBox(box(-2, 0, 2, 9));
    w.placedBox(box(2, 0, 2, 9));
    w.placedBox(box(0, 2, 9, 2));
    w.placedBox(box(0, -2, 9, 2));
    eng::LogCapture log;
    EXPECT_TRUE(Room::Instance()->try2Place(box(0, 0, 1, 1), tt::FurnitureSiteType::OnGround).empty());
    EXPECT_TRUE(log.contains("没找到方案"));
}

TEST(Solver, AnEqualFootprintIsAnOverlap) {
    PlacementWorld w;
    const eng::Bounds d = box(0, 0, 2, 1);
    w.placedBox(d);
    Room* room = Room::Instance();
    room->furnitureSiteType = tt::FurnitureSiteType::OnGround;
    EXPECT_FALSE(room->canPlace(d, {0, 0})) << "another piece stands exactly there";
    const auto ways = room->try2Place(d, tt::FurnitureSiteType::OnGround);
    ASSERT_FALSE(ways.empty());
    EXPECT_NE(ways.front(), eng::Vector2(0, 0));
}

TEST(Solver, Parse4GivesTheDigitsMostSignificantFirst) {
    EXPECT_EQ(Room::parse4(6, 3), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Room::parse4(0, 2), (std::vector<int>{0, 0}));
    EXPECT_EQ(Room::parse4(255, 4), (std::vector<int>{3, 3, 3, 3}));
    EXPECT_EQ(Room::parse4(17, 2), (std::vector<int>{1, 0, 1})) << "more digits than asked";
}

// Every combination of one push per overlapped box, merged as the pushes of one axis merge, kept
// when the moved box overlaps nothing; as a set, in the solver's order.
std::vector<eng::Vector2> everyCombination(const Room& room, const std::vector<eng::Bounds>& hits,
                                           const eng::Bounds& d) {
    std::vector<Room::MovePolicy> policies;
    for (const auto& b : hits) policies.emplace_back(b, d);
    const int n = static_cast<int>(policies.size());
    int combinations = 1;
    for (int i = 0; i < n; ++i) combinations *= 4;
    std::vector<eng::Vector2> kept;
    for (int i = 0; i < combinations; ++i) {
        const std::vector<int> digits = Room::parse4(i, n);
        eng::Vector2 v(0, 0);
        bool dropped = false;
        for (int j = 0; j < n && !dropped; ++j) {
            const eng::Vector2 p = policies[j].GetValue(digits[j]);
            for (int axis = 0; axis < 2 && !dropped; ++axis) {
                float& vv = axis == 0 ? v.x : v.y;
                const float pp = axis == 0 ? p.x : p.y;
                if (vv * pp < 0)
                    dropped = true;
                else if (pp > 0)
                    vv = std::max(vv, pp);
                else if (pp < 0)
                    vv = std::min(vv, pp);
            }
        }
        if (!dropped && room.canPlace(d, v)) kept.push_back(v);
    }
    std::sort(kept.begin(), kept.end(), Room::SortVector2{});
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    return kept;
}

TEST(Solver, TheBoundedSearchFindsWhatEveryCombinationFindsInTheSameOrderEveryTime) {
    std::mt19937 random(20260101);
    std::uniform_real_distribution<float> pos(-3, 3), size(0.3f, 2.5f);
    int compared = 0, withWays = 0;
    for (int trial = 0; trial < 120; ++trial) {
        PlacementWorld w;
        const eng::Bounds d = box(0, 0, size(random) + 0.5f, size(random));
        const int placed = 2 + trial % 8;
        for (int i = 0; i < placed; ++i)
            w.placedBox(box(pos(random), pos(random), size(random), size(random)));
        Room* room = Room::Instance();
        room->furnitureSiteType = tt::FurnitureSiteType::OnGround;
        const auto hits = room->HitAllFurnitureColl(box(0, 0, d.size().x, d.size().y));
        if (hits.empty() || hits.size() > 6) continue;
        SCOPED_TRACE("trial " + std::to_string(trial) + ", " + std::to_string(hits.size()) + " overlapped");
        eng::LogCapture quiet;
        const auto ways = room->try2Place(d, tt::FurnitureSiteType::OnGround);
        EXPECT_EQ(ways, everyCombination(*room, hits, d));
        EXPECT_EQ(room->try2Place(d, tt::FurnitureSiteType::OnGround), ways) << "the same list again";
        ++compared;
        withWays += !ways.empty();
    }
    EXPECT_GT(compared, 50);
    EXPECT_GT(withWays, 10);
}

TEST(Solver, TheComparerNeverAnswersEqualForDifferentOffsets) {
    using S = Room::SortVector2;
    EXPECT_EQ(S::Compare({0, -0.7f}, {0, 0.7f}), -1);
    EXPECT_EQ(S::Compare({0, 0.7f}, {0, -0.7f}), 1);
    EXPECT_EQ(S::Compare({0.7f, 0}, {0, 0.7f}), 1);
    EXPECT_EQ(S::Compare({0.5f, 0}, {1, 0}), -1);
    EXPECT_EQ(S::Compare({1, 1}, {1, 1}), 0);
}

}  // namespace
}  // namespace placementtest
