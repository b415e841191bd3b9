/*
 * Adds UndressedClothes_F to the component registry by its class name, during static
 * initialisation.
 */
#include "game/furniture/panel/goods/UndressedClothes_F.h"

#include "engine/assets/ComponentRegistry.h"

namespace tt {
namespace {
eng::ComponentRegistration<UndressedClothes_F> registration("UndressedClothes_F");
}  // namespace
}  // namespace tt
