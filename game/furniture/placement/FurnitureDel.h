#pragma once
// The delete tool: a UI element of the decoration panel that slides in from the left edge while a
// piece (or a panel toy) is held and out again once nothing is held. A piece released over it is
// deleted.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace tt {

class FurnitureDel final : public eng::Behaviour {
public:
    static constexpr float kShownX = 78.0f;
    static constexpr float kHiddenX = -78.0f;

    eng::Handle<eng::RectTransform> delFurniture_ReTf;
    eng::Tween moveXTween;

    void ShowDelTool(float duration);
    // Only once no piece of the current floor is held.
    void HideDelTool(float duration);
    void UpdateHint(float /*dis*/) {}

    void awake() override;
    void start() override;

private:
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
