/*
 * Registers the panel wings component under its name, at static initialisation.
 */
#include "game/furniture/panel/goods/CharaWing_F.h"

#include "engine/assets/ComponentRegistry.h"

namespace tt {
namespace {
eng::ComponentRegistration<CharaWing_F> registration("CharaWing_F");
}  // namespace
}  // namespace tt
