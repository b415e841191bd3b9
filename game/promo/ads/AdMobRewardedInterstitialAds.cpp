#include "game/promo/ads/AdMobRewardedInterstitialAds.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/framework/core/MyConst.h"
#include "game/framework/native/LumoUtils.h"
#include "game/promo/ads/AdvertAudio.h"
#include "game/promo/ads/AdvertService.h"
#include "game/promo/ads/NetworkErrorTexts.h"

namespace tt {
namespace {
eng::ComponentRegistration<AdMobRewardedInterstitialAds> registration("AdMobRewardedInterstitialAds");

}  // namespace

void AdMobRewardedInterstitialAds::InitRewardedInterstitialAds(int adCount) {
    AdMobRewardedInterstitialAds* self = Instance();
    eng::dontDestroyOnLoad(self->gameObject());
    self->adsCount = adCount;
    for (int i = 0; i < adCount; ++i) self->RequestAd();
}

void AdMobRewardedInterstitialAds::ShowAds(CallBack<bool> call) {
    Instance()->Show(std::move(call));
}

void AdMobRewardedInterstitialAds::ShowAds(CallBack<> call) {
    ShowAds(CallBack<bool>([call = std::move(call)](bool earned) {
        if (earned && call) call();
    }));
}

void AdMobRewardedInterstitialAds::HintNoAds(CallBack<> callBack) {
    NetworkErrorTexts texts = NetworkErrorTexts::ForSystemLanguage();
    LumoUtils::ShowAlert(texts.title, texts.message, {texts.button}, [callBack = std::move(callBack)](int) {
        if (callBack) callBack();
    });
}

MyAd* AdMobRewardedInterstitialAds::GetCanUseAd() {
    if (cacheAds.empty()) {
        for (int i = 0; i < adsCount; ++i) RequestAd();
        return nullptr;
    }
    for (MyAd& slot : cacheAds)
        if (slot.ad && slot.ad->isLoaded()) return &slot;
    return nullptr;
}

void AdMobRewardedInterstitialAds::RequestAd() {
    const std::string& unit = MyConst::MyGameId().Ad_rewardedInterstitial;
    if (unit.empty()) {
        eng::Log::warning("no rewarded interstitial advert unit is set; no advert is requested");
        return;
    }
    int serial = ++nextSerial_;
    cacheAds.push_back(MyAd{nullptr, serial});
    eng::Handle<AdMobRewardedInterstitialAds> self(this);
    eng::MainThreadQueue* mainThread = &eng::Engine::current().mainThread();
    AdvertService::Sdk().loadRewardedInterstitial(
        unit, [self, mainThread, serial](std::shared_ptr<eng::Advert> ad, std::optional<eng::AdError> error) {
            Event event{serial, error || !ad ? Outcome::FailedToLoad : Outcome::Loaded, error ? nullptr : ad};
            mainThread->post([self, event] {
                if (AdMobRewardedInterstitialAds* wrapper = self.get()) wrapper->Record(event);
            });
        });
}

void AdMobRewardedInterstitialAds::Listen(MyAd& slot) {
    eng::Handle<AdMobRewardedInterstitialAds> self(this);
    eng::MainThreadQueue* mainThread = &eng::Engine::current().mainThread();
    int serial = slot.serial;
    auto hand = [self, mainThread, serial](Outcome outcome) {
        mainThread->post([self, serial, outcome] {
            if (AdMobRewardedInterstitialAds* wrapper = self.get())
                wrapper->Record({serial, outcome, nullptr});
        });
    };
    eng::AdListener listener;
    listener.failedToShow = [hand](const eng::AdError&) { hand(Outcome::FailedToShow); };
    listener.closed = [hand] { hand(Outcome::Closed); };
    slot.ad->setListener(std::move(listener));
}

void AdMobRewardedInterstitialAds::Show(CallBack<bool> call) {
    if (cacheAds.empty() && adsCount > 0)
        for (int i = 0; i < adsCount; ++i) RequestAd();
    for (MyAd& slot : cacheAds) {
        if (!slot.ad || !slot.ad->isLoaded()) continue;  // loading, or up on screen
        AdvertAudio::ChangeAudioVolume(0);
        rewardedAdsQueue.push_back({slot.serial, {std::move(call)}, false});
        eng::Handle<AdMobRewardedInterstitialAds> self(this);
        eng::MainThreadQueue* mainThread = &eng::Engine::current().mainThread();
        int serial = slot.serial;
        slot.ad->show([self, mainThread, serial](const eng::AdReward& reward) {
            mainThread->post([self, serial, type = reward.type] {
                eng::Log::info(type + "  获得奖励");
                if (AdMobRewardedInterstitialAds* wrapper = self.get())
                    wrapper->Record({serial, Outcome::Reward, nullptr});
            });
        });
        return;
    }
    // Nothing to show: the caller hears "no reward" now rather than never.
    if (call) call(false);
}

void AdMobRewardedInterstitialAds::update() {
    std::vector<Event> events;
    events.swap(events_);
    for (Event& event : events) {
        auto slot = std::find_if(cacheAds.begin(), cacheAds.end(),
                                 [&](const MyAd& s) { return s.serial == event.serial; });
        bool cached = slot != cacheAds.end();
        switch (event.outcome) {
            case Outcome::Loaded:
                if (cached) {
                    slot->ad = std::move(event.ad);
                    Listen(*slot);
                }
                break;
            case Outcome::FailedToLoad:
                if (cached) cacheAds.erase(slot);
                break;
            case Outcome::Reward:
                for (PendingShow& show : rewardedAdsQueue)
                    if (show.serial == event.serial) show.isReward = true;
                break;
            case Outcome::Closed:
            case Outcome::FailedToShow:
                // A failed presentation ends like a dismissal without reward.
                if (event.outcome == Outcome::FailedToShow)
                    eng::Log::warning("rewarded interstitial failed to show");
                if (cached) {
                    cacheAds.erase(slot);
                    RequestAd();
                }
                FinishShow(event.serial);
                break;
        }
    }
}

void AdMobRewardedInterstitialAds::FinishShow(int serial) {
    auto it = std::find_if(rewardedAdsQueue.begin(), rewardedAdsQueue.end(),
                           [&](const PendingShow& p) { return p.serial == serial; });
    if (it == rewardedAdsQueue.end()) return;
    PendingShow show = std::move(*it);
    rewardedAdsQueue.erase(it);
    if (rewardedAdsQueue.empty()) AdvertAudio::ChangeAudioVolume(1);
    for (auto& action : show.actions)
        if (action) action(show.isReward);
}

}  // namespace tt
