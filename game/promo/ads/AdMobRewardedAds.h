#pragma once
// Rewarded video adverts: keeps `adsCount` adverts loading ahead and shows the first loaded one
// with the game muted; its callback hears, after the advert has closed, whether the reward was
// earned. With none loaded the built-in advert plays instead. A failed show counts as a close
// without reward. The SDK's events reach this component only through the main-thread queue, and
// the per-frame update applies them. Each show keeps its own callbacks and reward flag.
#include <memory>
#include <vector>

#include "engine/platform/Advert.h"
#include "game/framework/core/CallBack.h"
#include "game/framework/core/MonoSingleton.h"

namespace tt {

class AdMobRewardedAds final : public MonoSingleton<AdMobRewardedAds> {
public:
    struct CachedAd {
        int serial = 0;
        std::shared_ptr<eng::Advert> ad;
    };
    struct PendingShow {
        int serial = 0;
        std::vector<CallBack<bool>> actions;
        bool isReward = false;
    };

    int adsCount = 2;
    std::vector<CachedAd> rewardedAds;
    std::vector<PendingShow> rewardedAdsQueue;

    // Keeps the wrapper across engine scene loads and requests `adCount` adverts.
    static void InitRewardAds(int adCount);
    // `call(earned)` on the main thread once the advert (or the built-in one) has closed.
    static void ShowAds(CallBack<bool> call);
    // `call` only when the reward was earned.
    static void ShowAds(CallBack<> call);

    void update() override;

private:
    enum class Outcome { Reward, Closed, FailedToLoad, FailedToShow };
    struct Event {
        int serial;
        Outcome outcome;
    };

    void RequestAd();
    void Show(CallBack<bool> call);
    void Record(int serial, Outcome outcome) { events_.push_back({serial, outcome}); }
    void FinishShow(int serial);

    std::vector<Event> events_;
    int nextSerial_ = 0;
};

}  // namespace tt
