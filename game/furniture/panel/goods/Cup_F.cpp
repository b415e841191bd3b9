/*
 * Registers the panel cup component by name during static initialisation.
 */
#include "game/furniture/panel/goods/Cup_F.h"

#include "engine/assets/ComponentRegistry.h"

namespace tt {
namespace {
eng::ComponentRegistration<Cup_F> registration("Cup_F");
}  // namespace
}  // namespace tt
