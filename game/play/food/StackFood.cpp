/*
 * Registers the StackFood component by name; it has no behaviour.
 */
#include "game/play/food/StackFood.h"

#include "engine/assets/ComponentRegistry.h"

namespace tt {
namespace {
eng::ComponentRegistration<StackFood> registration("StackFood");
}  // namespace
}  // namespace tt
