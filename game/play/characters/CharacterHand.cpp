#include "game/play/characters/CharacterHand.h"

#include "engine/assets/ComponentRegistry.h"

namespace tt {
namespace {
eng::ComponentRegistration<CharacterHand> registration("CharacterHand");
}  // namespace
}  // namespace tt
