#pragma once
// A UI button: raises onClick when a press is released over it without turning into a drag,
// while it is interactable. Listeners come from scene data (persistent) or from code.
#include "engine/ui/ClickEvent.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Button : public Selectable, public IPointerClickHandler {
public:
    ClickEvent onClick;

    void onPointerClick(PointerEventData& data) override;

    static void reflect(FieldTable<Button>& t) {
        reflectSelectable(t);
        t.field("onClick", &Button::onClick);
    }
};

}  // namespace eng
