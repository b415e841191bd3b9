#pragma once
// Rewarded interstitial adverts: a cache of slots loading ahead; a show takes the first slot that
// holds a loaded advert, mutes the game, and answers after it has been dismissed (or failed to
// present, a dismissal without reward) whether the reward was earned. With nothing loaded the
// answer is "no reward" at once. The SDK's answers reach this component only through the
// main-thread queue; the per-frame update applies them. Each show keeps its own callbacks.
#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/AdTypes.h"
#include "game/framework/core/CallBack.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/promo/ads/MyAd.h"

namespace tt {

class AdMobRewardedInterstitialAds final : public MonoSingleton<AdMobRewardedInterstitialAds> {
public:
    struct PendingShow {
        int serial = 0;
        std::vector<CallBack<bool>> actions;
        bool isReward = false;
    };

    int adsCount = 2;
    std::list<MyAd> cacheAds;  // stable addresses: GetCanUseAd hands out slots
    std::vector<PendingShow> rewardedAdsQueue;

    static void InitRewardedInterstitialAds(int adCount);
    // The first slot holding a loaded advert, or nothing; an empty cache is refilled first.
    MyAd* GetCanUseAd();
    // `call(earned)` on the main thread once the advert has gone; at once with false when none is loaded.
    static void ShowAds(CallBack<bool> call);
    static void ShowAds(CallBack<> call);
    // The network-error alert with one button, which runs `callBack`.
    static void HintNoAds(CallBack<> callBack);

    void update() override;

private:
    enum class Outcome { Loaded, FailedToLoad, Reward, Closed, FailedToShow };
    struct Event {
        int serial;
        Outcome outcome;
        std::shared_ptr<eng::Advert> ad;  // Loaded only
    };

    void RequestAd();
    void Show(CallBack<bool> call);
    void Record(Event event) { events_.push_back(std::move(event)); }
    void Listen(MyAd& slot);
    void FinishShow(int serial);

    std::vector<Event> events_;
    int nextSerial_ = 0;
};

}  // namespace tt
