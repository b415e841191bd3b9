#pragma once
// Interstitial adverts: keeps `adsCount` adverts loading ahead, shows the first loaded one on
// request with the game muted, and runs the caller's callback after that advert has closed (or
// failed to show), or at once when none is loaded. The SDK's events arrive on its worker thread
// and only reach this component through the main-thread queue; the per-frame update applies them
// to the cache, requests replacements and runs the callbacks.
//
// Each show keeps its own callbacks, so an advert's close runs only the callbacks of the show that
// put it up, and the volumes come back once no show of this wrapper is still up.
#include <memory>
#include <vector>

#include "engine/platform/Advert.h"
#include "game/framework/core/CallBack.h"
#include "game/framework/core/MonoSingleton.h"

namespace tt {

class AdMobInterstitialAds final : public MonoSingleton<AdMobInterstitialAds> {
public:
    struct CachedAd {
        int serial = 0;
        std::shared_ptr<eng::Advert> ad;
    };
    // The callbacks of one show, run when its advert closes or fails to show.
    struct PendingShow {
        int serial = 0;
        std::vector<CallBack<>> actions;
    };

    int adsCount = 2;
    // Requested and loaded adverts; an advert leaves when it has closed or failed.
    std::vector<CachedAd> interstitialAds;
    std::vector<PendingShow> interstitialAdsQueue;

    static void InitInterstitialAds(int adCount);
    // `call` runs after the advert has closed, or at once when none is loaded.
    static void ShowAds(CallBack<> call);
    // As ShowAds, but with no advert loaded it shows the network-error alert and drops `call`.
    static void ShowAds_FakeReward(CallBack<> call);

    void awake() override;
    void start() override;
    void update() override;

private:
    enum class Outcome { Loaded, Closed, FailedToLoad, FailedToShow };
    struct Event {
        int serial;
        Outcome outcome;
    };

    void RequestAd();
    void Show(CallBack<> call, bool fakeReward);
    void Record(int serial, Outcome outcome) { events_.push_back({serial, outcome}); }
    void FinishShow(int serial);

    std::vector<Event> events_;  // main thread only, filled from the queue
    int nextSerial_ = 0;
};

}  // namespace tt
