#pragma once
// Base of the pressable UI controls (button, slider): interactable or not, and a colour tint on a
// target graphic by state (normal, highlighted while the pointer is over it, pressed, disabled).
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::white;
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;

    static void reflect(FieldTable<ColorBlock>& t) {
        t.field("normalColor", &ColorBlock::normalColor)
            .field("highlightedColor", &ColorBlock::highlightedColor)
            .field("pressedColor", &ColorBlock::pressedColor)
            .field("disabledColor", &ColorBlock::disabledColor)
            .field("colorMultiplier", &ColorBlock::colorMultiplier);
    }
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // The graphic tinted by state; the graphic on this object when none was set.
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* g) { targetGraphic_ = g; }
    ColorBlock colors;
    State state() const;
    // Interactable, and active and enabled.
    bool isInteractable() const;

    void onPointerDown(PointerEventData& data) override;
    void onPointerUp(PointerEventData& data) override;
    void onPointerEnter(PointerEventData& data) override;
    void onPointerExit(PointerEventData& data) override;
    void onEnable() override;
    void onDisable() override;

protected:
    template <class T>
    static void reflectSelectable(FieldTable<T>& t) {
        t.field("interactable", &Selectable::interactable_)
            .field("targetGraphic", &Selectable::targetGraphic_)
            .field("colors", &Selectable::colors);
    }
    void applyTint();

    bool interactable_ = true;
    Handle<Graphic> targetGraphic_;
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace eng
