/*
 * Registers the drop target descriptor as a component under "MyTitle".
 */
#include "game/play/vessels/MyTitle.h"

#include "engine/assets/ComponentRegistry.h"

namespace tt {
namespace {
eng::ComponentRegistration<MyTitle> registration("MyTitle");
}  // namespace
}  // namespace tt
