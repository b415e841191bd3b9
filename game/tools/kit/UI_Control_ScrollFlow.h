#pragma once
// A horizontal carousel of UI cards along a normalised axis v: curves of v give each card its x,
// scale and opacity, so the centre card is large and opaque. A drag moves every card; on release
// the cards snap onto the grid in the drag's direction; a tap brings a card to the centre; cards
// leaving one end come back at the other. Larger cards are drawn on top.
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "game/tools/kit/UI_Control_ScrollFlow_Item.h"

namespace tt::kit {

class UI_Control_ScrollFlow : public eng::Behaviour,
                              public eng::IBeginDragHandler,
                              public eng::IDragHandler,
                              public eng::IEndDragHandler,
                              public eng::IPointerClickHandler {
public:
    using Item = UI_Control_ScrollFlow_Item;

    eng::Handle<eng::RectTransform> Rect;
    std::vector<eng::Handle<Item>> Items;
    float Width = 500.0f;
    float MaxScale = 1.0f;
    float StartValue = 0.1f;
    float AddValue = 0.2f;
    float VMin = 0.1f;
    float VMax = 0.9f;
    eng::AnimationCurve PositionCurve;
    eng::AnimationCurve ScaleCurve;
    eng::AnimationCurve ApaCurve;
    eng::Vector2 start_point{0.0f};
    eng::Vector2 add_vect{0.0f};
    bool _anim = false;
    float _anim_speed = 1.0f;
    float v = 0.0f;
    std::vector<Item*> GotoFirstItems;
    std::vector<Item*> GotoLaserItems;
    std::vector<Item*> SortValues;
    eng::Event<Item*> MoveEnd;
    int index = 0;
    float AddV = 0.0f;
    float Vk = 0.0f;
    float CurrentV = 0.0f;
    float Vtotal = 0.0f;
    float VT = 0.0f;
    eng::Handle<Item> Current;

    float GetPosition(float value) const { return PositionCurve.evaluate(value) * Width; }
    float GetScale(float value) const { return ScaleCurve.evaluate(value) * MaxScale; }
    float GetApa(float value) const { return ApaCurve.evaluate(value); }

    void Refresh();
    void Check(float _v);
    void AnimToEnd(float k);
    void ToLaster(Item* item);
    // Whether an item stands at the centre of the axis.
    static bool AtCentre(float value) { return value - 0.5f < 0.05f && 0.5f - value < 0.05f; }

    void start() override;
    void update() override;
    void lateUpdate() override;
    void onBeginDrag(eng::PointerEventData& data) override;
    void onDrag(eng::PointerEventData& data) override;
    void onEndDrag(eng::PointerEventData& data) override;
    void onPointerClick(eng::PointerEventData& data) override;

    static void reflect(eng::FieldTable<UI_Control_ScrollFlow>& t) {
        t.field("Rect", &UI_Control_ScrollFlow::Rect)
            .field("Items", &UI_Control_ScrollFlow::Items)
            .field("Width", &UI_Control_ScrollFlow::Width)
            .field("MaxScale", &UI_Control_ScrollFlow::MaxScale)
            .field("StartValue", &UI_Control_ScrollFlow::StartValue)
            .field("AddValue", &UI_Control_ScrollFlow::AddValue)
            .field("VMin", &UI_Control_ScrollFlow::VMin)
            .field("VMax", &UI_Control_ScrollFlow::VMax)
            .field("PositionCurve", &UI_Control_ScrollFlow::PositionCurve)
            .field("ScaleCurve", &UI_Control_ScrollFlow::ScaleCurve)
            .field("ApaCurve", &UI_Control_ScrollFlow::ApaCurve)
            .field("_anim_speed", &UI_Control_ScrollFlow::_anim_speed);
    }

private:
    // The live items, in list order; destroyed ones are dropped from the list.
    std::vector<Item*> live();
    void snapStep(float dt);
    bool stepUsable(const char* what);
};

}  // namespace tt::kit
