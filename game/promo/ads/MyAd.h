#pragma once
// One cache slot of the rewarded-interstitial wrapper: the loaded advert, or empty while its load
// is under way.
#include <memory>

#include "engine/platform/Advert.h"

namespace tt {

struct MyAd {
    std::shared_ptr<eng::Advert> ad;
    int serial = 0;  // names the slot in the SDK's answers
};

}  // namespace tt
