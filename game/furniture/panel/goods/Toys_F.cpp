/*
 * Adds Toys_F to the component registry by name, during static initialisation.
 */
#include "game/furniture/panel/goods/Toys_F.h"

#include "engine/assets/ComponentRegistry.h"

namespace tt {
namespace {
eng::ComponentRegistration<Toys_F> registration("Toys_F");
}  // namespace
}  // namespace tt
