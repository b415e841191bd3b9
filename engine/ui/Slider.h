#pragma once
// A UI slider: a value between minValue and maxValue set by pressing or dragging along its
// track (the parent rect of the fill or handle). The fill stretches to the value and the handle
// sits at it. onValueChanged is raised whenever the value changes.
#include <array>

#include "engine/assets/SerialEvent.h"
#include "engine/services/EnumNames.h"
#include "engine/ui/Selectable.h"

namespace eng {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    SerialEvent<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float v);
    // Sets the value without raising onValueChanged.
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float v);

    void onPointerDown(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;
    void onInitializePotentialDrag(PointerEventData& data) override;
    void awake() override;

    static void reflect(FieldTable<Slider>& t);

private:
    bool set(float v, bool notify);
    void updateVisuals();
    void updateDrag(const PointerEventData& data);
    int axis() const {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    }
    bool reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }

    float value_ = 0.0f;
};

}  // namespace eng

template <>
struct eng::EnumNames<eng::Slider::Direction> {
    static constexpr std::array<EnumName<eng::Slider::Direction>, 4> table{
        {{eng::Slider::Direction::LeftToRight, "LeftToRight"},
         {eng::Slider::Direction::RightToLeft, "RightToLeft"},
         {eng::Slider::Direction::BottomToTop, "BottomToTop"},
         {eng::Slider::Direction::TopToBottom, "TopToBottom"}}};
};
