#pragma once
// Rewarded interstitial adverts: a cache of slots loading ahead; a show takes the first slot that
// holds a loaded advert, mutes the game, and answers after it has been dismissed (or failed to
// present, a dismissal without reward) whether the reward was earned. With nothing loaded the
// answer is "no reward" at once. The SDK's answers reach this component only through the
// main-thread queue; the per-frame update applies them. Each show keeps its own callbacks.
#include <list>

#include "game/framework/core/CallBack.h"
#include "game/promo/ads/AdvertShowQueue.h"
#include "game/promo/ads/FullScreenAds.h"
#include "game/promo/ads/MyAd.h"

namespace tt {

class AdMobRewardedInterstitialAds final
    : public FullScreenAds<AdMobRewardedInterstitialAds, std::list<MyAd>, bool> {
public:
    std::list<MyAd>& cacheAds = cache_;  // a list, so that the slots GetCanUseAd hands out stay put
    AdvertShowQueue<bool>& rewardedAdsQueue = shows_;

    static void InitRewardedInterstitialAds(int adCount) { InitAndRequest(adCount); }
    // The first slot holding a loaded advert, or nothing; an empty cache is refilled first.
    MyAd* GetCanUseAd();
    // ShowAds(CallBack<bool> call): `call(earned)` on the main thread once the advert has gone; at
    // once with false when none is loaded. ShowAds(CallBack<> call): `call` only on reward.

    // The network-error alert with one button, which runs `callBack`.
    static void HintNoAds(CallBack<> callBack);

    void update() override;

private:
    friend class FullScreenAds<AdMobRewardedInterstitialAds, std::list<MyAd>, bool>;

    void RequestAd();
    void Present(MyAd& slot);
    static void NoneLoaded(CallBack<bool> call);
};

}  // namespace tt
