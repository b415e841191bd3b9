/*
 * Sends a rug's drop straight to the base class's floor-area routine, adding no checks of its own.
 */
#include "game/furniture/placement/Furniture_InGround.h"

#include "engine/assets/ComponentRegistry.h"

namespace tt {
namespace {
eng::ComponentRegistration<Furniture_InGround> registration("Furniture_InGround");
}  // namespace

void Furniture_InGround::HitVessel(eng::Vector2 rayOrigin) {
    DropOnFloorArea(rayOrigin, true);
}

}  // namespace tt
