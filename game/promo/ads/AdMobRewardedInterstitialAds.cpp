/*
 * Loads rewarded interstitial adverts into numbered slots and reports for each show whether the
 * reward was earned. RequestAd caches an empty slot, and the SDK's answer comes back as an event
 * with that slot's serial; update then stores the advert and listens for its end. Present adds the
 * reward report, and a close or failed show removes the slot and calls AdvertGone.
 */
#include "game/promo/ads/AdMobRewardedInterstitialAds.h"

#include <optional>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/framework/core/MyConst.h"
#include "game/framework/native/LumoUtils.h"
#include "game/promo/ads/AdvertService.h"
#include "game/promo/ads/NetworkErrorTexts.h"

namespace tt {
namespace {
eng::ComponentRegistration<AdMobRewardedInterstitialAds> registration("AdMobRewardedInterstitialAds");
}  // namespace

void AdMobRewardedInterstitialAds::HintNoAds(CallBack<> callBack) {
    NetworkErrorTexts texts = NetworkErrorTexts::ForSystemLanguage();
    LumoUtils::ShowAlert(texts.title, texts.message, {texts.button}, [callBack = std::move(callBack)](int) {
        if (callBack) callBack();
    });
}

MyAd* AdMobRewardedInterstitialAds::GetCanUseAd() {
    if (cacheAds.empty()) {
        // A new request cannot serve this call, because adverts reach their slots only in update.
        // With adsCount 2 and both loads failed, the cache is empty and two more are requested
        // here.
        RequestAds(adsCount);
        return nullptr;
    }
    for (MyAd& slot : cacheAds)
        if (slot.ad && slot.ad->isLoaded()) return &slot;
    return nullptr;
}

void AdMobRewardedInterstitialAds::RequestAd() {
    const std::string& unit = MyConst::MyGameId().Ad_rewardedInterstitial;
    if (!HasUnit(unit, "rewarded interstitial")) return;
    const int serial = NextSerial();
    // The slot goes in before the load starts, so that the answer finds its serial; until then the
    // null ad keeps GetCanUseAd from picking it.
    cacheAds.push_back(MyAd{nullptr, serial});
    auto post = inbox_.Poster();
    AdvertService::Sdk().loadRewardedInterstitial(
        unit, [post, serial](std::shared_ptr<eng::Advert> ad, std::optional<eng::AdError> error) {
            if (error || !ad)
                post({serial, Outcome::FailedToLoad, nullptr, {}});
            else
                post({serial, Outcome::Loaded, std::move(ad), {}});
        });
}

void AdMobRewardedInterstitialAds::Present(MyAd& slot) {
    auto post = inbox_.Poster();
    const int serial = slot.serial;
    slot.ad->show([post, serial](const eng::AdReward& reward) {
        post({serial, Outcome::Reward, nullptr, reward.type});
    });
}

void AdMobRewardedInterstitialAds::NoneLoaded(CallBack<bool> call) {
    // Nothing to show: the caller hears "no reward" now rather than never.
    if (call) call(false);
}

void AdMobRewardedInterstitialAds::update() {
    for (AdvertEvent& event : inbox_.Take()) {
        auto slot = FindSlot(event.serial);
        const bool cached = slot != cacheAds.end();
        switch (event.outcome) {
            case Outcome::Loaded:
                // An advert whose slot has already gone is dropped with its event.
                if (cached) {
                    slot->ad = std::move(event.ad);
                    slot->ad->setListener(
                        inbox_.Listener(slot->serial, {Outcome::FailedToShow, Outcome::Closed}));
                }
                break;
            case Outcome::FailedToLoad:
                if (cached) cacheAds.erase(slot);
                break;
            case Outcome::Reward:
                eng::Log::info(event.rewardType + "  获得奖励");
                rewardedAdsQueue.MarkReward(event.serial);
                break;
            case Outcome::Closed:
            case Outcome::FailedToShow:
                // A failed presentation ends like a dismissal without reward.
                if (event.outcome == Outcome::FailedToShow)
                    eng::Log::warning("rewarded interstitial failed to show");
                // The erase invalidates slot, so cached was worked out beforehand. A second end
                // report for this serial finds no slot and passes false.
                if (cached) cacheAds.erase(slot);
                AdvertGone(cached, event.serial);
                break;
        }
    }
}

}  // namespace tt
