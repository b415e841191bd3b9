/*
 * Turns pointer events into a tint on a graphic. Handlers and setters change the interactable,
 * pressed and hovered flags, state() ranks them into one state, and applyTint() colours the
 * graphic from it, so a flag change needs applyTint() after it to show.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace eng {

void Selectable::setInteractable(bool on) {
    interactable_ = on;
    // Hover is kept, so a control enabled again under the pointer shows as highlighted.
    if (!on) pressed_ = false;
    applyTint();
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = targetGraphic_.get()) return g;
    return gameObject() ? gameObject()->getComponent<Graphic>() : nullptr;
}

bool Selectable::isInteractable() const {
    return interactable_ && isActiveAndEnabled();
}

// The order is the priority: a pressed control under the pointer is Pressed. Only the flag is
// tested, so an inactive object does not count as Disabled.
Selectable::State Selectable::state() const {
    if (!interactable_) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

void Selectable::applyTint() {
    Graphic* g = targetGraphic();
    if (!g) return;
    Color c = colors.normalColor;
    switch (state()) {
        case State::Normal:
            c = colors.normalColor;
            break;
        case State::Highlighted:
            c = colors.highlightedColor;
            break;
        case State::Pressed:
            c = colors.pressedColor;
            break;
        case State::Disabled:
            c = colors.disabledColor;
            break;
    }
    g->setTint(c * colors.colorMultiplier);
}

void Selectable::onPointerDown(PointerEventData&) {
    if (!isInteractable()) return;
    pressed_ = true;
    applyTint();
}

void Selectable::onPointerUp(PointerEventData&) {
    pressed_ = false;
    applyTint();
}

void Selectable::onPointerEnter(PointerEventData&) {
    hovered_ = true;
    applyTint();
}

void Selectable::onPointerExit(PointerEventData&) {
    hovered_ = false;
    applyTint();
}

void Selectable::onEnable() {
    applyTint();
}

void Selectable::onDisable() {
    // Clears both flags so that enabling starts from Normal, or Disabled when not interactable.
    pressed_ = false;
    hovered_ = false;
    applyTint();
}

}  // namespace eng
