/*
 * Adds HuaZhuang_F to the component registry by name, during static initialisation.
 */
#include "game/furniture/panel/goods/HuaZhuang_F.h"

#include "engine/assets/ComponentRegistry.h"

namespace tt {
namespace {
eng::ComponentRegistration<HuaZhuang_F> registration("HuaZhuang_F");
}  // namespace
}  // namespace tt
