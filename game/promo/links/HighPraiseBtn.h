#pragma once
// A button to this app's review page: its object's UI button when it has one, otherwise a
// collider button (the object's MyCollButton, added when missing) on its 3D or 2D collider.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace tt {

class HighPraiseBtn final : public eng::Behaviour {
public:
    void start() override;

private:
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
