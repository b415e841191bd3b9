/*
 * Rescales an element as the pointer enters and leaves.
 */
#include "game/tools/kit/UIChange.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace tt::kit {

namespace {
eng::ComponentRegistration<UIChange> registration("UIChange");
}

void UIChange::onPointerEnter(eng::PointerEventData&) {
    transform()->setLocalScale(eng::Vector3(1.2f));
}

void UIChange::onPointerExit(eng::PointerEventData&) {
    // The scale is set outright, not restored: an element that began at 0.8 ends at 1.
    transform()->setLocalScale(eng::Vector3(1.0f));
}

}  // namespace tt::kit
