/*
 * Registers the marker component under its name, with no behaviour of its own.
 */
#include "game/framework/shell/Main_NextSceneName.h"

#include "engine/assets/ComponentRegistry.h"

namespace tt {

namespace {
eng::ComponentRegistration<Main_NextSceneName> registration("Main_NextSceneName");
}

}  // namespace tt
