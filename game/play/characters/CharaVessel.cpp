#include "game/play/characters/CharaVessel.h"

#include "engine/assets/ComponentRegistry.h"

namespace tt {
namespace {
eng::ComponentRegistration<CharaVessel> registration("CharaVessel");
}  // namespace
}  // namespace tt
