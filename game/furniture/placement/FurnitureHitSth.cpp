/*
 * Decides where a released piece comes to rest by fitting its footprint box into the outline of
 * the area or wall it was dropped on. The floor methods share landingOf for their checks and
 * inputs, while the wall method reads its outline itself. Each then clamps the box, tests it, and
 * either floats the piece or accepts it. Accepting stores the final box in endBounds, lists the
 * piece in the floor's registry, moves it under the area and starts the glide. Because endBounds
 * holds the destination, later overlap tests are right even while a piece is still moving.
 */
#include "game/furniture/placement/FurnitureHitSth.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/MyHelper.h"
#include "game/framework/core/MyUtil.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/furniture/placement/FurnitureGlobal.h"
#include "game/furniture/placement/FurnitureSceneGlobal.h"
#include "game/furniture/placement/Furniture_OnGround.h"
#include "game/furniture/placement/Room.h"
#include "game/play/goods/HitSth.h"
#include "game/play/vessels/Vessel.h"

namespace tt {
namespace {

eng::ComponentRegistration<FurnitureHitSth> registration("FurnitureHitSth");

// Clamp in which the lower bound wins when the two cross.
float clampLowWins(float value, float lo, float hi) {
    // The bounds cross when a box is wider than its area. With an area from 0 to 1 and a half
    // width of 1, the margin gives lo 1.01 and hi -0.01, so the result is 1.01: the box starts at
    // the left side and sticks out on the right, where the floor methods' inside tests turn it
    // down.
    return std::max(lo, std::min(value, hi));
}

std::vector<eng::Vector3> asPoints(const std::vector<eng::Vector2>& outline) {
    std::vector<eng::Vector3> out;
    out.reserve(outline.size());
    for (const eng::Vector2& p : outline) out.emplace_back(p.x, p.y, 0.0f);
    return out;
}

bool inside(const std::vector<eng::Vector2>& outline, float x, float y) {
    return MyHelper::IsInPolygon(eng::Vector2(x, y), outline);
}

// The room's side markers and floor line; false (logged) when the scene lacks them.
bool sceneBounds(float& left, float& right, float& floorLine) {
    const MyGlobal* global = MyGlobal::Instance();
    const eng::Transform* l = global->leftRange.get();
    const eng::Transform* r = global->rightDownRange.get();
    if (!l || !r) {
        eng::Log::error("FurnitureHitSth: the scene has no \"Left\" or \"Right\" marker");
        return false;
    }
    left = l->position().x;
    right = r->position().x;
    // The right marker serves twice: its x is the room's right side and its y is the floor line.
    floorLine = r->position().y;
    return true;
}

std::string describe(const Vessel* v) {
    return "'" + v->gameObject()->name() + "'";
}

// What a piece's landing in a floor area works from: the registry the piece is listed in, the
// area's outline, the room's sides and floor line, and the piece's footprint.
struct Landing {
    FurnitureSceneGlobal* registry = nullptr;
    std::vector<eng::Vector2> outline;
    float left = 0, right = 0, floorLine = 0;
    eng::Bounds footprint;
};

// None when there is no piece or area, or when the scene's or the area's data is broken (logged,
// the piece floats).
std::optional<Landing> landingOf(Furniture* piece, Vessel* area) {
    // A null piece or area ends quietly, while the failures below float the piece first. Callers
    // therefore only return when they get nothing.
    if (!piece || !area) return std::nullopt;
    Landing site;
    site.registry = FurnitureGlobal::Instance()->furnitureSceneGlobal.get();
    site.outline = FurnitureHitSth::Outline(area);
    if (!site.registry || !sceneBounds(site.left, site.right, site.floorLine)) {
        piece->Float();
        return std::nullopt;
    }
    // Fewer than three points enclose no area, so no inside test could succeed.
    if (site.outline.size() < 3) {
        eng::Log::error("FurnitureHitSth: floor area " + describe(area) + " has " +
                        std::to_string(site.outline.size()) + " outline points; '" +
                        piece->gameObject()->name() + "' floats");
        piece->Float();
        return std::nullopt;
    }
    site.footprint = piece->FootprintBox();
    return site;
}

}  // namespace

std::vector<eng::Vector2> FurnitureHitSth::Outline(const Vessel* target) {
    std::vector<eng::Vector2> out;
    if (!target) return out;
    const eng::Transform* tf = target->transform();
    // Keeps the count between zero and the number of children: a pointCount of 6 on a target with
    // 4 children reads 4, and a negative one reads none.
    const int count = std::min(std::max(target->pointCount, 0), tf->childCount());
    for (int i = 0; i < count; ++i) {
        const eng::Vector3 p = tf->child(i)->position();
        out.emplace_back(p.x, p.y);
    }
    return out;
}

void FurnitureHitSth::Glide(Furniture* piece, const eng::Bounds& from, const eng::Bounds& to) {
    eng::Transform* tf = piece->transform();
    const eng::Vector3 p = tf->position();
    piece->move_Tween.kill();
    // Moves by the difference of the box centres, since the transform's origin need not be the
    // box's centre. With the origin at x 1.8 and the centre going from 2.0 to 2.5, the origin goes
    // to 2.3.
    piece->move_Tween =
        eng::Tweens::move(tf, {p.x + to.center.x - from.center.x, p.y + to.center.y - from.center.y, p.z},
                          kGlideSeconds)
            .onComplete([] { AudioManager::Instance()->PlaySound(SoundType::putFurniture); });
}

void FurnitureHitSth::HitGround(Furniture* piece, Vessel* area) {
    const std::optional<Landing> site = landingOf(piece, area);
    if (!site) return;
    const eng::Vector3 e = site->footprint.extents;
    const eng::Vector3 s = site->footprint.size();
    float px = site->footprint.center.x;
    // The point being placed is the middle of the box's top edge, so the centre lies e.y below py
    // and the bottom s.y below it.
    float py = site->footprint.max().y;
    auto intoScene = [&] {
        px = clampLowWins(px, site->left, site->right);
        // Raises the top until the bottom reaches the floor line: with the line at -4 and a height
        // of 2, py is at least -2.
        py = std::max(py, site->floorLine + s.y);
    };
    intoScene();
    bool pulledIn = false;
    if (!inside(site->outline, px, py)) {
        // A top middle outside the area jumps to the closest point of the outline; the rest of the
        // box is fitted afterwards.
        const eng::Vector2 nearest = MyHelper::pintoToPolygonMinDist({px, py}, site->outline);
        px = nearest.x;
        py = nearest.y;
        pulledIn = true;
    }
    // Applied again because the point on the outline may itself lie past a side marker or too low
    // for the box's height.
    intoScene();

    // The area's width at the box's bottom and at its top; a line the outline never crosses means
    // the box does not fit there.
    const std::vector<eng::Vector3> points = asPoints(site->outline);
    float a0 = 0, a1 = 0, b0 = 0, b1 = 0;
    MyHelper::FindMinMaxX({px, py - s.y, 0}, points, a0, a1);
    MyHelper::FindMinMaxX({px, py, 0}, points, b0, b1);
    if (a0 > a1 || b0 > b1) {
        eng::Log::info("FurnitureHitSth: '" + piece->gameObject()->name() + "' does not fit in " +
                       describe(area) + " at that height; it floats");
        piece->Float();
        return;
    }
    // Fits the box to the bottom width, then to the top width. With a half width of 1, a bottom
    // from 0 to 10 allows 1.01 to 8.99, and a top from 2 to 8 narrows that to 3.01 to 6.99. Where
    // the two disagree the top wins, and the corner tests below decide.
    px = clampLowWins(px, a0 + kMargin + e.x, a1 - e.x - kMargin);
    px = clampLowWins(px, b0 + kMargin + e.x, b1 - e.x - kMargin);
    const eng::Bounds candidate(eng::Vector3(px, py - e.y, pulledIn ? 0.0f : site->footprint.center.z), s);

    // The room proposes shifts of the candidate box. They are tried in the order given, and the
    // first that stays above the floor line with all four corners inside the outline is taken.
    for (const eng::Vector2& o : Room::Instance()->try2Place(candidate, FurnitureSiteType::OnGround)) {
        eng::Bounds box = candidate;
        box.center += eng::Vector3(o.x, o.y, 0);
        // The corners from the candidate point itself: a top pulled onto the outline lies on it
        // exactly, which the box's centre and half size would only give to within rounding.
        const float x0 = px - e.x + o.x, x1 = px + e.x + o.x;
        const float top = py + o.y, bottom = py - s.y + o.y;
        // Rounding can leave a bottom meant for -4 at -4.000001; the tolerance lets that pass,
        // while a shift that really goes below the line is skipped.
        if (bottom < site->floorLine - kLevelTolerance) continue;
        if (!inside(site->outline, x0, top) || !inside(site->outline, x1, bottom) ||
            !inside(site->outline, x0, bottom) || !inside(site->outline, x1, top))
            continue;
        const eng::Vector3 lo = box.min();

        piece->endBounds = box;
        site->registry->Furnitures_InScene()[FurnitureSiteType::OnGround].emplace_back(piece);
        piece->transform()->setParent(area->transform(), true);
        const eng::Vector3 v = area->transform()->position();
        // The sorting point is relative to the area, with the box's bottom as both height and
        // depth. For an area at (1, -3) and a box centred on x 2.5 with its bottom at -4, it is
        // (1.5, -1, -1).
        HitSth::Instance()->SortingGoods(area, eng::Vector3(box.center.x - v.x, lo.y - v.y, lo.y - v.y),
                                         piece);
        Glide(piece, site->footprint, box);
        piece->SetOutline(OutLineMatType::white);
        // Only pieces of this class have the extra step; others are complete without it.
        if (auto* standing = dynamic_cast<Furniture_OnGround*>(piece)) standing->PutOnFloor();
        return;
    }
    // Reached when no proposed shift passed, which includes an empty list of proposals.
    piece->Float();
}

void FurnitureHitSth::HitInGround(Furniture* piece, Vessel* area) {
    const std::optional<Landing> site = landingOf(piece, area);
    if (!site) return;
    const eng::Vector3 e = site->footprint.extents;
    const eng::Vector3 s = site->footprint.size();
    float px = clampLowWins(site->footprint.center.x, site->left, site->right);
    // A first, loose limit: with a half height of 0.5 the top starts no lower than -4.9. The floor
    // line, with the full height, is applied after the pull onto the outline.
    float py = std::max(site->footprint.max().y, kLowestY + e.y);
    float pz = site->footprint.center.z;
    eng::Log::info("FurnitureHitSth: rug at " + std::to_string(px) + ", " + std::to_string(py));
    if (!inside(site->outline, px, py)) {
        const eng::Vector2 nearest = MyHelper::pintoToPolygonMinDist({px, py}, site->outline);
        px = nearest.x;
        py = nearest.y;
        pz = 0;
    }
    px = clampLowWins(px, site->left, site->right);
    py = std::max(py, site->floorLine + s.y);
    eng::Log::info(std::to_string(px) + "***" + std::to_string(py) + "***" + std::to_string(pz));

    float a0 = 0, a1 = 0;
    // A rug is measured only along its centre line, so its corners may reach past a slanted side,
    // unlike those of a standing piece.
    MyHelper::FindMinMaxX({px, py - e.y, 0}, asPoints(site->outline), a0, a1);
    if (a0 > a1) {
        eng::Log::info("FurnitureHitSth: rug '" + piece->gameObject()->name() + "' does not fit in " +
                       describe(area) + " at that height; it floats");
        piece->Float();
        return;
    }
    px = clampLowWins(px, a0 + kMargin + e.x, a1 - e.x - kMargin);
    // py is the top edge: a top at -2 with a height of 1 gives a centre at -2.5 and a bottom at
    // -3.
    const eng::Bounds box(eng::Vector3(px, py - e.y, pz), s);
    // The centre line's two ends must lie in the area; rugs may lie on anything.
    if (py - s.y < site->floorLine - kLevelTolerance || !inside(site->outline, px - e.x, py - e.y) ||
        !inside(site->outline, px + e.x, py - e.y)) {
        piece->Float();
        return;
    }
    piece->endBounds = box;
    site->registry->Furnitures_InScene()[FurnitureSiteType::InGround].emplace_back(piece);
    piece->transform()->setParent(area->transform(), true);
    // Rugs skip SortingGoods: each goes last among the area's children and gets the same fixed
    // sorting order.
    piece->transform()->setAsLastSibling();
    Glide(piece, site->footprint, box);
    piece->SetOutline(OutLineMatType::white);
    piece->SetThisSortingOrder(kRugSortingOrder);
}

void FurnitureHitSth::HitFrontWall(Furniture* piece, Vessel* wall) {
    if (!piece || !wall) return;
    FurnitureSceneGlobal* registry = FurnitureGlobal::Instance()->furnitureSceneGlobal.get();
    const std::vector<eng::Vector2> q = Outline(wall);
    // The fitting below reads points 0 to 2, so a shorter outline has to be turned away here.
    if (!registry || q.size() < 3) {
        eng::Log::error("FurnitureHitSth: wall " + describe(wall) + " has " + std::to_string(q.size()) +
                        " outline points; '" + piece->gameObject()->name() + "' floats");
        piece->Float();
        return;
    }
    const eng::Bounds footprint = piece->FootprintBox();
    const eng::Vector3 e = footprint.extents;
    eng::Bounds box = footprint;
    // Relies on the child order of the wall's points: 0 gives the left side, 1 the right side and
    // the bottom, 2 the top. With sides at -3 and 3 and a half width of 1, a centre at 2.6 is
    // brought back to 2.
    box.center.x = clampLowWins(footprint.center.x, q[0].x + e.x, q[1].x - e.x);
    box.center.y = clampLowWins(footprint.center.y, q[1].y + e.y, q[2].y - e.y);
    // Tested after clamping, since fitting the box into the wall can push it onto a neighbour. No
    // other spot is tried, and pieces being deleted do not count.
    for (const auto& handle : registry->Furnitures_InScene()[FurnitureSiteType::FrontWall])
        if (const Furniture* other = handle.get(); other && !other->IsDeleting())
            if (MyUtil::Intersects_IgnoreZ(box, other->endBounds)) {
                piece->Float();
                return;
            }
    piece->endBounds = box;
    registry->Furnitures_InScene()[FurnitureSiteType::FrontWall].emplace_back(piece);
    piece->transform()->setParent(wall->transform(), true);
    const eng::Vector3 w = wall->transform()->position();
    HitSth::Instance()->SortingGoods(
        wall, eng::Vector3(box.center.x - w.x, box.min().y - w.y, box.min().y - w.y), piece);
    Glide(piece, footprint, box);
    piece->SetOutline(OutLineMatType::white);
}

}  // namespace tt
