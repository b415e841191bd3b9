/*
 * Adds TouShi_F to the component registry by name, during static initialisation.
 */
#include "game/furniture/panel/goods/TouShi_F.h"

#include "engine/assets/ComponentRegistry.h"

namespace tt {
namespace {
eng::ComponentRegistration<TouShi_F> registration("TouShi_F");
}  // namespace
}  // namespace tt
