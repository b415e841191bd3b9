/*
 * Adds FurnitureSaveData to the component registry by name, during static initialisation.
 */
#include "game/furniture/persistence/FurnitureSaveData.h"

#include "engine/assets/ComponentRegistry.h"

namespace tt {
namespace {
eng::ComponentRegistration<FurnitureSaveData> registration("FurnitureSaveData");
}  // namespace
}  // namespace tt
