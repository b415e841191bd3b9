/*
 * Turns a pointer click into the onClick event, provided the button is interactable.
 */
#include "engine/ui/Button.h"

#include "engine/assets/ComponentRegistry.h"

namespace eng {

namespace {
ComponentRegistration<Button> registration("Button");
}

void Button::onPointerClick(PointerEventData&) {
    if (!isInteractable()) return;
    onClick.invoke();
}

}  // namespace eng
