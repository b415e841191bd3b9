#include "game/furniture/placement/Room.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/core/MyUtil.h"
#include "game/furniture/placement/Furniture.h"
#include "game/furniture/placement/FurnitureGlobal.h"
#include "game/furniture/placement/FurnitureSceneGlobal.h"

namespace tt {
namespace {

eng::ComponentRegistration<Room> registration("Room");

// One axis of a candidate offset: what a hit may choose so that the merge on that axis stays the
// candidate's value. `lo`/`hi` are the hit's two pushes on the axis (negative, positive).
bool fitsAxis(float candidate, float lo, float hi) {
    if (candidate > 0) return hi <= candidate;
    if (candidate < 0) return lo >= candidate;
    return false;  // an axis left at 0 takes no push
}

}  // namespace

Room::MovePolicy::MovePolicy(const eng::Bounds& placed, const eng::Bounds& dropped)
    : Left(placed.min().x - dropped.max().x),
      Right(placed.max().x - dropped.min().x),
      Up(placed.max().y - dropped.min().y),
      Down(placed.min().y - dropped.max().y) {}

eng::Vector2 Room::MovePolicy::GetValue(int n) const {
    switch (n) {
        case 0:
            return {Left - kGap, 0};
        case 1:
            return {Right + kGap, 0};
        case 2:
            return {0, Up + kGap};
        case 3:
            return {0, Down - kGap};
        default:
            return {0, 0};
    }
}

int Room::SortVector2::Compare(const eng::Vector2& x, const eng::Vector2& y) {
    const float lx = x.x * x.x + x.y * x.y;
    const float ly = y.x * y.x + y.y * y.y;
    if (lx != ly) return lx < ly ? -1 : 1;
    if (x.x != y.x) return x.x < y.x ? -1 : 1;
    if (x.y != y.y) return x.y < y.y ? -1 : 1;
    return 0;
}

std::vector<eng::Vector2> Room::try2Place(const eng::Bounds& endBounds, FurnitureSiteType siteType) {
    furnitureSiteType = siteType;
    // Once per drop, not once per candidate box.
    if (const FurnitureSceneGlobal* registry = FurnitureGlobal::Instance()->furnitureSceneGlobal.get())
        eng::Log::info("Room: " + registry->gameObject()->name());
    const eng::Bounds test(eng::Vector3(endBounds.center.x, endBounds.center.y, 0), endBounds.size());
    const std::vector<eng::Bounds> hits = HitAllFurnitureColl(test);
    if (hits.empty()) return {eng::Vector2(0, 0)};
    return findAWay(hits, endBounds, {0, 0});
}

std::vector<eng::Bounds> Room::HitAllFurnitureColl(const eng::Bounds& bounds) const {
    std::vector<eng::Bounds> out;
    FurnitureSceneGlobal* registry = FurnitureGlobal::Instance()->furnitureSceneGlobal.get();
    if (!registry) return out;
    for (const auto& handle : registry->Furnitures_InScene()[furnitureSiteType])
        if (const Furniture* piece = handle.get(); piece && !piece->IsDeleting())
            if (MyUtil::Intersects_IgnoreZ(bounds, piece->endBounds)) out.push_back(piece->endBounds);
    return out;
}

bool Room::canPlace(const eng::Bounds& bounds, eng::Vector2 moved) const {
    const eng::Bounds test(eng::Vector3(bounds.center.x + moved.x, bounds.center.y + moved.y, 0),
                           bounds.size());
    // A placed box exactly like the dropped one is an overlap like any other: the dropped piece is
    // never in the list, so such a box is another piece standing exactly there.
    return HitAllFurnitureColl(test).empty();
}

bool Room::Reachable(const std::vector<MovePolicy>& policies, eng::Vector2 offset) {
    // Each hit pushes sideways or up/down; every hit needs a push that keeps the merged axis at
    // the candidate's value, and on each non-zero axis some hit must push exactly that far, a
    // different hit for each axis.
    std::vector<std::size_t> givesX, givesY;
    for (std::size_t j = 0; j < policies.size(); ++j) {
        const MovePolicy& p = policies[j];
        const float left = p.GetValue(0).x, right = p.GetValue(1).x;
        const float up = p.GetValue(2).y, down = p.GetValue(3).y;
        const bool canX = fitsAxis(offset.x, left, right);
        const bool canY = fitsAxis(offset.y, down, up);
        if (!canX && !canY) return false;
        if (canX && (left == offset.x || right == offset.x)) givesX.push_back(j);
        if (canY && (up == offset.y || down == offset.y)) givesY.push_back(j);
    }
    const bool needX = offset.x != 0, needY = offset.y != 0;
    if (needX && givesX.empty()) return false;
    if (needY && givesY.empty()) return false;
    if (needX && needY && givesX.size() == 1 && givesY.size() == 1 && givesX[0] == givesY[0]) return false;
    return needX || needY;
}

std::vector<eng::Vector2> Room::findAWay(const std::vector<eng::Bounds>& hits, const eng::Bounds& current,
                                         eng::Vector2 moved) const {
    std::vector<MovePolicy> policies;
    policies.reserve(hits.size());
    for (const eng::Bounds& b : hits) policies.emplace_back(b, current);
    std::vector<float> xs{0.0f}, ys{0.0f};
    for (const MovePolicy& p : policies) {
        xs.push_back(p.GetValue(0).x);
        xs.push_back(p.GetValue(1).x);
        ys.push_back(p.GetValue(2).y);
        ys.push_back(p.GetValue(3).y);
    }
    for (auto* axis : {&xs, &ys}) {
        std::sort(axis->begin(), axis->end());
        axis->erase(std::unique(axis->begin(), axis->end()), axis->end());
    }
    std::vector<eng::Vector2> ways;
    for (float x : xs)
        for (float y : ys) {
            const eng::Vector2 offset(x, y);
            if (Reachable(policies, offset) && canPlace(current, moved + offset)) ways.push_back(offset);
        }
    if (ways.empty()) {
        eng::Log::error("没找到方案");
        return ways;
    }
    std::sort(ways.begin(), ways.end(), SortVector2{});
    return ways;
}

std::vector<int> Room::parse4(int n, int bits) {
    std::vector<int> digits;
    while (n > 3 || n < -3) {
        digits.push_back(n % 4);
        n /= 4;
    }
    digits.push_back(n);
    while (static_cast<int>(digits.size()) < bits) digits.push_back(0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

}  // namespace tt
