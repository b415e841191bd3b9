/*
 * Applies the reports of interstitial adverts to a cache of preloaded ones. awake starts the SDK,
 * start asks for the first batch, and RequestAd fills one slot and names the outcomes it wants to
 * hear. update drains the inbox, and every outcome but a successful load takes the advert out of
 * the cache.
 */
#include "game/promo/ads/AdMobInterstitialAds.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/framework/core/MyConst.h"
#include "game/framework/native/MyAlert.h"
#include "game/promo/ads/AdvertService.h"
#include "game/promo/ads/NetworkErrorTexts.h"

namespace tt {
namespace {
eng::ComponentRegistration<AdMobInterstitialAds> registration("AdMobInterstitialAds");
}

void AdMobInterstitialAds::ShowAds_FakeReward(CallBack<> call) {
    Instance()->ShowOr(std::move(call), [](CallBack<>) {
        NetworkErrorTexts texts = NetworkErrorTexts::ForSystemLanguage();
        MyAlert::ShowAlertDialog({texts.title, texts.message, texts.button});
    });
}

void AdMobInterstitialAds::awake() {
    eng::dontDestroyOnLoad(gameObject());
    AdvertService::Sdk().initialize();
}

void AdMobInterstitialAds::start() {
    // InitInterstitialAds has to run before this for its count to govern the first batch.
    RequestAds(adsCount);
}

void AdMobInterstitialAds::RequestAd() {
    MyAd* slot = AddToCache(eng::AdFormat::Interstitial, MyConst::MyGameId().Ad_interstitial, "interstitial");
    if (!slot) return;
    eng::Log::info("start load ad");
    ListenAndLoad(*slot, {Outcome::Loaded, Outcome::FailedToLoad, Outcome::Closed, Outcome::FailedToShow});
}

void AdMobInterstitialAds::BeforeShow() {
    eng::Log::info("---插屏显示");
}

void AdMobInterstitialAds::NoneLoaded(CallBack<> call) {
    if (call) call();
}

void AdMobInterstitialAds::update() {
    for (const AdvertEvent& event : inbox_.Take()) {
        if (event.outcome == Outcome::Loaded) {
            eng::Log::info("---插屏加载success");
            continue;
        }
        const bool cached = TakeOut(event.serial);
        // An advert that failed to load was never on screen, so there is no sound to restore and
        // no callback to run.
        if (event.outcome == Outcome::FailedToLoad) {
            eng::Log::info("---插屏加载失败");
            continue;
        }
        // A failed show ends like a close: replaced once, unmuted, the callback run.
        eng::Log::info(event.outcome == Outcome::Closed ? "---插屏关闭" : "---插屏显示失败");
        AdvertGone(cached, event.serial);
    }
}

}  // namespace tt
