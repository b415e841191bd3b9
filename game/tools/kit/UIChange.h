#pragma once
// Grows a UI element to 1.2 while the pointer is over it, back to 1 when it leaves.
#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace tt::kit {

class UIChange : public eng::Behaviour, public eng::IPointerEnterHandler, public eng::IPointerExitHandler {
public:
    void onPointerEnter(eng::PointerEventData& data) override;
    void onPointerExit(eng::PointerEventData& data) override;
};

}  // namespace tt::kit
