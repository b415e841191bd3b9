#pragma once
// Rewarded video adverts: keeps `adsCount` adverts loading ahead and shows the first loaded one
// with the game muted; its callback hears, after the advert has closed, whether the reward was
// earned. With none loaded the built-in advert plays instead. A failed show counts as a close
// without reward. The SDK's events reach this component only through the main-thread queue, and
// the per-frame update applies them. Each show keeps its own callbacks and reward flag.
#include <vector>

#include "game/promo/ads/AdvertShowQueue.h"
#include "game/promo/ads/FullScreenAds.h"
#include "game/promo/ads/MyAd.h"

namespace tt {

class AdMobRewardedAds final : public FullScreenAds<AdMobRewardedAds, std::vector<MyAd>, bool> {
public:
    std::vector<MyAd>& rewardedAds = cache_;
    AdvertShowQueue<bool>& rewardedAdsQueue = shows_;

    // Keeps the wrapper across engine scene loads and requests `adCount` adverts.
    static void InitRewardAds(int adCount) { InitAndRequest(adCount); }
    // ShowAds(CallBack<bool> call): `call(earned)` on the main thread once the advert (or the
    // built-in one) has closed. ShowAds(CallBack<> call): `call` only when the reward was earned.

    void update() override;

private:
    friend class FullScreenAds<AdMobRewardedAds, std::vector<MyAd>, bool>;

    void RequestAd();
    void BeforeShow();
    static void NoneLoaded(CallBack<bool> call);
};

}  // namespace tt
