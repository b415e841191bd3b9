#pragma once
// One card of the carousel list: its place v on the list's axis sets its x, scale and opacity
// through the list's curves.
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace tt::kit {

class UI_Control_ScrollFlow;

class UI_Control_ScrollFlow_Item : public eng::Behaviour {
public:
    eng::Handle<UI_Control_ScrollFlow> parent;
    eng::Handle<eng::RectTransform> rect;
    eng::Handle<eng::UIImage> img;
    float v = 0.0f;
    eng::Vector3 p{0.0f};
    eng::Vector3 s{1.0f};
    float sv = 0.0f;
    eng::Color color = eng::Color::white;

    void Init(UI_Control_ScrollFlow* list);
    // Moves along the axis by `value` and lays the card out for its new place.
    void Drag(float value);
};

}  // namespace tt::kit
