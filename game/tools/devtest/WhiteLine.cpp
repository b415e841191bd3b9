/*
 * Registers the component under the name "WhiteLine" during static initialization.
 */
#include "game/tools/devtest/WhiteLine.h"

#include "engine/assets/ComponentRegistry.h"

namespace tt {
namespace {
eng::ComponentRegistration<WhiteLine> registration("WhiteLine");
}  // namespace
}  // namespace tt
