#pragma once
// One answer of the advertising SDK about one advert of a wrapper's cache, as it reaches the main
// thread: which advert (the serial of its cache slot), what happened, for a finished load of a
// rewarded interstitial the advert itself, and for a reward the reward's text.
#include <memory>
#include <string>

#include "engine/platform/Advert.h"

namespace tt {

struct AdvertEvent {
    enum class Outcome { Loaded, FailedToLoad, Reward, Closed, FailedToShow };

    int serial = 0;
    Outcome outcome = Outcome::Loaded;
    std::shared_ptr<eng::Advert> ad;
    std::string rewardType;
};

}  // namespace tt
