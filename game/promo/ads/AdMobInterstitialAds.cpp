#include "game/promo/ads/AdMobInterstitialAds.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/framework/core/MyConst.h"
#include "game/framework/native/MyAlert.h"
#include "game/promo/ads/AdvertAudio.h"
#include "game/promo/ads/AdvertService.h"
#include "game/promo/ads/NetworkErrorTexts.h"

namespace tt {
namespace {
eng::ComponentRegistration<AdMobInterstitialAds> registration("AdMobInterstitialAds");
}

void AdMobInterstitialAds::InitInterstitialAds(int adCount) {
    Instance()->adsCount = adCount;
}

void AdMobInterstitialAds::ShowAds(CallBack<> call) {
    Instance()->Show(std::move(call), false);
}

void AdMobInterstitialAds::ShowAds_FakeReward(CallBack<> call) {
    Instance()->Show(std::move(call), true);
}

void AdMobInterstitialAds::awake() {
    eng::dontDestroyOnLoad(gameObject());
    AdvertService::Sdk().initialize();
}

void AdMobInterstitialAds::start() {
    for (int i = 0; i < adsCount; ++i) RequestAd();
}

void AdMobInterstitialAds::RequestAd() {
    const std::string& unit = MyConst::MyGameId().Ad_interstitial;
    if (unit.empty()) {
        eng::Log::warning("no interstitial advert unit is set; no advert is requested");
        return;
    }
    int serial = ++nextSerial_;
    auto ad = AdvertService::Sdk().create(eng::AdFormat::Interstitial, unit);
    interstitialAds.push_back({serial, ad});
    eng::Log::info("start load ad");

    // Worker thread: only hand the event to the main thread.
    eng::Handle<AdMobInterstitialAds> self(this);
    eng::MainThreadQueue* mainThread = &eng::Engine::current().mainThread();
    auto hand = [self, mainThread, serial](Outcome outcome) {
        mainThread->post([self, serial, outcome] {
            if (AdMobInterstitialAds* wrapper = self.get()) wrapper->Record(serial, outcome);
        });
    };
    eng::AdListener listener;
    listener.loaded = [hand] { hand(Outcome::Loaded); };
    listener.failedToLoad = [hand](const eng::AdError&) { hand(Outcome::FailedToLoad); };
    listener.closed = [hand] { hand(Outcome::Closed); };
    listener.failedToShow = [hand](const eng::AdError&) { hand(Outcome::FailedToShow); };
    ad->setListener(std::move(listener));
    ad->load();
}

void AdMobInterstitialAds::Show(CallBack<> call, bool fakeReward) {
    if (interstitialAds.empty() && adsCount > 0)
        for (int i = 0; i < adsCount; ++i) RequestAd();
    for (const CachedAd& cached : interstitialAds) {
        if (!cached.ad->isLoaded()) continue;
        eng::Log::info("---插屏显示");
        AdvertAudio::ChangeAudioVolume(0);
        interstitialAdsQueue.push_back({cached.serial, {std::move(call)}});
        cached.ad->show();
        return;
    }
    if (fakeReward) {
        NetworkErrorTexts texts = NetworkErrorTexts::ForSystemLanguage();
        MyAlert::ShowAlertDialog({texts.title, texts.message, texts.button});
        return;
    }
    if (call) call();
}

void AdMobInterstitialAds::update() {
    std::vector<Event> events;
    events.swap(events_);
    for (const Event& event : events) {
        if (event.outcome == Outcome::Loaded) {
            eng::Log::info("---插屏加载success");
            continue;
        }
        auto it = std::find_if(interstitialAds.begin(), interstitialAds.end(),
                               [&](const CachedAd& c) { return c.serial == event.serial; });
        bool cached = it != interstitialAds.end();
        if (cached) interstitialAds.erase(it);
        switch (event.outcome) {
            case Outcome::FailedToLoad:
                eng::Log::info("---插屏加载失败");
                break;
            case Outcome::Closed:
            case Outcome::FailedToShow:
                // A failed show ends like a close: replaced once, unmuted, the callback run.
                eng::Log::info(event.outcome == Outcome::Closed ? "---插屏关闭" : "---插屏显示失败");
                if (cached) RequestAd();
                FinishShow(event.serial);
                break;
            case Outcome::Loaded:
                break;
        }
    }
}

void AdMobInterstitialAds::FinishShow(int serial) {
    auto it = std::find_if(interstitialAdsQueue.begin(), interstitialAdsQueue.end(),
                           [&](const PendingShow& p) { return p.serial == serial; });
    if (it == interstitialAdsQueue.end()) return;
    std::vector<CallBack<>> actions = std::move(it->actions);
    interstitialAdsQueue.erase(it);
    if (interstitialAdsQueue.empty()) AdvertAudio::ChangeAudioVolume(1);
    for (auto& action : actions)
        if (action) action();
}

}  // namespace tt
