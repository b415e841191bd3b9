/*
 * Limits only the height of each requested position: y 7 becomes 5.4, while x and z pass through
 * unchanged.
 */
#include "game/furniture/placement/Furniture_OnGround_RopeChair.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"

namespace tt {
namespace {
eng::ComponentRegistration<Furniture_OnGround_RopeChair> registration("Furniture_OnGround_RopeChair");
}  // namespace

void Furniture_OnGround_RopeChair::SetPosition(eng::Vector3 posW) {
    posW.y = std::clamp(posW.y, -kReach, kReach);
    transform()->setPosition(posW);
}

}  // namespace tt
