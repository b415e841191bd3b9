#pragma once
// A scroll view: dragging moves its content inside the viewport, horizontally and/or vertically.
// Released, the content keeps moving with inertia (its velocity decays by decelerationRate per
// second) and, when elastic, springs back inside the viewport (elasticity is the spring's time);
// clamped content never leaves it. onValueChanged carries the normalised position (0..1 per axis,
// 0 at the left and bottom) whenever the content moved. A disabled scroll view takes no drags.
#include <array>

#include "engine/assets/SerialEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/services/EnumNames.h"
#include "engine/ui/EventHandlers.h"

namespace eng {

class RectTransform;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // this object's rect when none
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    SerialEvent<Vector2> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void setVelocity(const Vector2& v) { velocity_ = v; }
    bool dragging() const { return dragging_; }
    Vector2 normalizedPosition();
    void setNormalizedPosition(const Vector2& p);
    void stopMovement() { velocity_ = Vector2(0.0f); }

    void onInitializePotentialDrag(PointerEventData& data) override;
    void onBeginDrag(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;
    void onEndDrag(PointerEventData& data) override;
    void lateUpdate() override;
    void onDisable() override;

    static void reflect(FieldTable<ScrollRect>& t);

private:
    RectTransform* viewRect() const;
    void updateBounds();
    Vector2 calculateOffset(const Vector2& delta) const;
    void setContentPosition(Vector2 position);
    bool localPoint(const PointerEventData& data, Vector2& out) const;
    float normalizedOnAxis(int axis) const;

    Vector2 velocity_{0.0f};
    bool dragging_ = false;
    Vector2 pointerStart_{0.0f};
    Vector2 contentStart_{0.0f};
    Vector2 prevPosition_{0.0f};
    Bounds viewBounds_;
    Bounds contentBounds_;
    Bounds prevViewBounds_;
    Bounds prevContentBounds_;
    bool hasPrev_ = false;
};

}  // namespace eng

template <>
struct eng::EnumNames<eng::ScrollRect::MovementType> {
    static constexpr std::array<EnumName<eng::ScrollRect::MovementType>, 3> table{
        {{eng::ScrollRect::MovementType::Unrestricted, "Unrestricted"},
         {eng::ScrollRect::MovementType::Elastic, "Elastic"},
         {eng::ScrollRect::MovementType::Clamped, "Clamped"}}};
};
