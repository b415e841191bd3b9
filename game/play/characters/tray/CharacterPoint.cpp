/*
 * Registers the component by name; it carries data and does nothing itself.
 */
#include "game/play/characters/tray/CharacterPoint.h"

#include "engine/assets/ComponentRegistry.h"

namespace tt {
namespace {
eng::ComponentRegistration<CharacterPoint> registration("CharacterPoint");
}  // namespace
}  // namespace tt
