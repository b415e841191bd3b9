#pragma once
// Writes one log line for each of the four events of an in-game scene switch, with the scenes it
// runs between, so that a run's switch timeline can be read from its log alone (with --log every
// line carries its frame and game time):
//   scene switch: startLoadingScene SelectRoom -> Floor1
//   scene switch: GetMyData SelectRoom -> Floor1
//   scene switch: LoadSceneDone Floor1
//   scene switch: CloseLoading Floor1
#include "engine/core/Event.h"

namespace app {

class SceneSwitchLog {
public:
    // Subscribes to the app's event hub (made now when no scene has made it yet), ahead of the
    // app's own handlers, so each line comes before what the event sets off.
    SceneSwitchLog();

private:
    eng::SubscriptionBag subscriptions_;
};

}  // namespace app
