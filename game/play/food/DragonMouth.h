#pragma once
// A figure's mouth that crunches when fed (the frog statue): the eating sound and a puff of smoke
// at the middle of its collider, each time the drop target beside it is fed.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace tt {

class DragonMouth final : public eng::Behaviour {
public:
    void start() override;

private:
    void Eat();
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
