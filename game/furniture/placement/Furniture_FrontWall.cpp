/*
 * Chooses the front-wall area for a dropped wall piece and checks its size before handing both to
 * FurnitureHitSth. A drop with no registry, no matching wall, an incomplete wall or too small a
 * wall ends in Float instead.
 */
#include "game/furniture/placement/Furniture_FrontWall.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/core/MyUtil.h"
#include "game/furniture/placement/FurnitureGlobal.h"
#include "game/furniture/placement/FurnitureHitSth.h"
#include "game/furniture/placement/FurnitureSceneGlobal.h"
#include "game/play/vessels/Vessel.h"

namespace tt {
namespace {
eng::ComponentRegistration<Furniture_FrontWall> registration("Furniture_FrontWall");
}  // namespace

void Furniture_FrontWall::HitVessel(eng::Vector2 /*rayOrigin*/) {
    FurnitureSceneGlobal* registry = Registry();
    if (!registry) {
        Float();
        return;
    }
    const eng::Bounds footprint = FootprintBox();
    eng::Collider2D* wall = nullptr;
    // The first enabled wall in list order that contains the footprint's centre wins, so the order
    // matters where areas overlap. The ray origin plays no part.
    for (const auto& handle : registry->frontWall_Coll2Ds)
        if (eng::Collider2D* coll = handle.get(); coll && coll->isActiveAndEnabled())
            if (MyUtil::Contains_IgnoreZ(coll->bounds(), footprint.center)) {
                wall = coll;
                break;
            }
    if (!wall) {
        Float();
        return;
    }
    // Children 0, 1 and 2 of the wall are its lower left, lower right and upper right corners.
    eng::Transform* tf = wall->transform();
    Vessel* target = wall->gameObject()->getComponent<Vessel>();
    if (tf->childCount() < 3 || !target) {
        eng::Log::error("Furniture_FrontWall: wall '" + wall->gameObject()->name() +
                        "' needs three corner children and a drop target; '" + gameObject()->name() +
                        "' floats");
        Float();
        return;
    }
    const eng::Vector3 c0 = tf->child(0)->position(), c1 = tf->child(1)->position(),
                       c2 = tf->child(2)->position();
    const eng::Vector3 s = footprint.size();
    // Width comes from corners 0 and 1, height from 1 and 2: corners (0,0), (4,0), (4,3) take a 4
    // by 3 piece but not one 4.1 wide. Only sizes are compared, so a piece that passes may still
    // reach past the wall's edge.
    if (std::fabs(c0.x - c1.x) < s.x || std::fabs(c1.y - c2.y) < s.y) {
        Float();
        return;
    }
    FurnitureHitSth::Instance()->HitFrontWall(this, target);
}

}  // namespace tt
