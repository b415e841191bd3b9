/*
 * Registers the button component by name and turns a pointer click into LumoUser::ShowUC, ignoring
 * the event's data.
 */
#include "game/framework/native/LumoUCBtn.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/framework/native/LumoUser.h"

namespace tt {
namespace {
eng::ComponentRegistration<LumoUCBtn> registration("LumoUCBtn");
}

void LumoUCBtn::onPointerClick(eng::PointerEventData&) {
    LumoUser::ShowUC();
}

}  // namespace tt
