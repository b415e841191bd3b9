#pragma once
// The user-centre button: a click on its UI element opens the partner's user centre.
#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace tt {

class LumoUCBtn final : public eng::Behaviour, public eng::IPointerClickHandler {
public:
    void onPointerClick(eng::PointerEventData& data) override;
};

}  // namespace tt
