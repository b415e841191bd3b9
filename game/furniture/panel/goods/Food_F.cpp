/*
 * Registers the Food_F component by name during static initialisation.
 */
#include "game/furniture/panel/goods/Food_F.h"

#include "engine/assets/ComponentRegistry.h"

namespace tt {
namespace {
eng::ComponentRegistration<Food_F> registration("Food_F");
}  // namespace
}  // namespace tt
