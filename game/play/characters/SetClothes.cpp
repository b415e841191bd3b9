#include "game/play/characters/SetClothes.h"

#include "engine/assets/ComponentRegistry.h"

namespace tt {
namespace {
eng::ComponentRegistration<SetClothes> registration("SetClothes");
}  // namespace
}  // namespace tt
