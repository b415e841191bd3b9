/*
 * Registers the CustomTitle component by name; its behaviour is plain data.
 */
#include "game/furniture/props/vessels/CustomTitle.h"

#include "engine/assets/ComponentRegistry.h"

namespace tt {

namespace {
eng::ComponentRegistration<CustomTitle> registration("CustomTitle");
}  // namespace

}  // namespace tt
