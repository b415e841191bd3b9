#include "game/promo/ads/InsideRewardAd.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace tt {
namespace {
eng::ComponentRegistration<InsideRewardAd> registration("InsideRewardAd");
}

void InsideRewardAd::ShowAds(CallBack<bool> onReward) {
    eng::Log::info("built-in advert not available: no reward");
    if (onReward) onReward(false);
}

void InsideRewardAd::ShowAds(CallBack<> onReward) {
    ShowAds(CallBack<bool>([onReward = std::move(onReward)](bool earned) {
        if (earned && onReward) onReward();
    }));
}

}  // namespace tt
