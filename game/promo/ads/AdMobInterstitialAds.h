#pragma once
// Interstitial adverts: keeps `adsCount` adverts loading ahead, shows the first loaded one on
// request with the game muted, and runs the caller's callback after that advert has closed (or
// failed to show), or at once when none is loaded. The SDK's events arrive on its worker thread
// and only reach this component through the main-thread queue; the per-frame update applies them
// to the cache, requests replacements and runs the callbacks.
//
// Each show keeps its own callbacks, so an advert's close runs only the callbacks of the show that
// put it up, and the volumes come back once no show of this wrapper is still up.
#include <vector>

#include "game/promo/ads/AdvertShowQueue.h"
#include "game/promo/ads/FullScreenAds.h"
#include "game/promo/ads/MyAd.h"

namespace tt {

class AdMobInterstitialAds final : public FullScreenAds<AdMobInterstitialAds, std::vector<MyAd>> {
public:
    // Requested and loaded adverts; an advert leaves when it has closed or failed.
    std::vector<MyAd>& interstitialAds = cache_;
    AdvertShowQueue<>& interstitialAdsQueue = shows_;

    // Sets `adsCount` only; the adverts are requested when the wrapper starts.
    static void InitInterstitialAds(int adCount) { Instance()->adsCount = adCount; }
    // ShowAds(call): `call` runs after the advert has closed, or at once when none is loaded.

    // As ShowAds, but with no advert loaded it shows the network-error alert and drops `call`.
    static void ShowAds_FakeReward(CallBack<> call);

    void awake() override;
    void start() override;
    void update() override;

private:
    friend class FullScreenAds<AdMobInterstitialAds, std::vector<MyAd>>;

    void RequestAd();
    void BeforeShow();
    static void NoneLoaded(CallBack<> call);
};

}  // namespace tt
