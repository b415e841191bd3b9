#pragma once
// Development aid for scripted tours and desktop runs until the lobby's floor buttons exist:
// keys 1 to 6 enter that floor (going in) and Backspace goes back a scene, through the same
// switch the buttons and the back button use. Phones have no keyboard, so it never acts there.
// It also prints the four switch events with their frame numbers on standard output, since the
// persistent manager turns the engine's log printing off.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace tt {

class DevSceneKeys final : public eng::Behaviour {
public:
    void start() override;
    void update() override;

private:
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
