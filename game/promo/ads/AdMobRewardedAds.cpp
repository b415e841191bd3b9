/*
 * Turns the reports of rewarded adverts into an earned-or-not answer. A reward report marks the
 * show with the same serial, and the later close passes that serial to AdvertGone. RequestAd does
 * not listen for successful loads, so update has no branch for them.
 */
#include "game/promo/ads/AdMobRewardedAds.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/framework/analytics/MyFlurry.h"
#include "game/framework/core/MyConst.h"
#include "game/promo/ads/InsideRewardAd.h"

namespace tt {
namespace {
eng::ComponentRegistration<AdMobRewardedAds> registration("AdMobRewardedAds");
}

void AdMobRewardedAds::RequestAd() {
    if (MyAd* slot = AddToCache(eng::AdFormat::Rewarded, MyConst::MyGameId().Ad_video, "rewarded"))
        ListenAndLoad(*slot,
                      {Outcome::FailedToLoad, Outcome::Reward, Outcome::Closed, Outcome::FailedToShow});
}

void AdMobRewardedAds::BeforeShow() {
    MyFlurry::LogEvent("激励视频-播放激励视频");
}

void AdMobRewardedAds::NoneLoaded(CallBack<bool> call) {
    MyFlurry::LogEvent("激励视频-自己的广告");
    // The caller may pass an empty callback, so the wrapper tests it before passing the answer on.
    InsideRewardAd::Instance()->ShowAds(CallBack<bool>([call = std::move(call)](bool earned) {
        if (call) call(earned);
    }));
}

void AdMobRewardedAds::update() {
    for (const AdvertEvent& event : inbox_.Take()) {
        if (event.outcome == Outcome::Reward) {
            // The advert stays in the cache here; the caller's answer waits for the close.
            rewardedAdsQueue.MarkReward(event.serial);
            continue;
        }
        const bool cached = TakeOut(event.serial);
        if (event.outcome == Outcome::FailedToLoad) continue;
        // Closed, or failed to show (a close without reward): replaced once, then the callbacks.
        if (event.outcome == Outcome::FailedToShow) eng::Log::warning("rewarded advert failed to show");
        AdvertGone(cached, event.serial);
    }
}

}  // namespace tt
