#include "game/promo/ads/AdMobRewardedAds.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/framework/analytics/MyFlurry.h"
#include "game/framework/core/MyConst.h"
#include "game/promo/ads/AdvertAudio.h"
#include "game/promo/ads/AdvertService.h"
#include "game/promo/ads/InsideRewardAd.h"

namespace tt {
namespace {
eng::ComponentRegistration<AdMobRewardedAds> registration("AdMobRewardedAds");
}

void AdMobRewardedAds::InitRewardAds(int adCount) {
    AdMobRewardedAds* self = Instance();
    eng::dontDestroyOnLoad(self->gameObject());
    self->adsCount = adCount;
    for (int i = 0; i < adCount; ++i) self->RequestAd();
}

void AdMobRewardedAds::ShowAds(CallBack<bool> call) {
    Instance()->Show(std::move(call));
}

void AdMobRewardedAds::ShowAds(CallBack<> call) {
    ShowAds(CallBack<bool>([call = std::move(call)](bool earned) {
        if (earned && call) call();
    }));
}

void AdMobRewardedAds::RequestAd() {
    const std::string& unit = MyConst::MyGameId().Ad_video;
    if (unit.empty()) {
        eng::Log::warning("no rewarded advert unit is set; no advert is requested");
        return;
    }
    int serial = ++nextSerial_;
    auto ad = AdvertService::Sdk().create(eng::AdFormat::Rewarded, unit);
    rewardedAds.push_back({serial, ad});

    eng::Handle<AdMobRewardedAds> self(this);
    eng::MainThreadQueue* mainThread = &eng::Engine::current().mainThread();
    auto hand = [self, mainThread, serial](Outcome outcome) {
        mainThread->post([self, serial, outcome] {
            if (AdMobRewardedAds* wrapper = self.get()) wrapper->Record(serial, outcome);
        });
    };
    eng::AdListener listener;
    listener.failedToLoad = [hand](const eng::AdError&) { hand(Outcome::FailedToLoad); };
    listener.earnedReward = [hand](const eng::AdReward&) { hand(Outcome::Reward); };
    listener.closed = [hand] { hand(Outcome::Closed); };
    listener.failedToShow = [hand](const eng::AdError&) { hand(Outcome::FailedToShow); };
    ad->setListener(std::move(listener));
    ad->load();
}

void AdMobRewardedAds::Show(CallBack<bool> call) {
    if (rewardedAds.empty() && adsCount > 0)
        for (int i = 0; i < adsCount; ++i) RequestAd();
    for (const CachedAd& cached : rewardedAds) {
        if (!cached.ad->isLoaded()) continue;
        MyFlurry::LogEvent("激励视频-播放激励视频");
        AdvertAudio::ChangeAudioVolume(0);
        rewardedAdsQueue.push_back({cached.serial, {std::move(call)}, false});
        cached.ad->show();
        return;
    }
    MyFlurry::LogEvent("激励视频-自己的广告");
    InsideRewardAd::Instance()->ShowAds(CallBack<bool>([call = std::move(call)](bool earned) {
        if (call) call(earned);
    }));
}

void AdMobRewardedAds::update() {
    std::vector<Event> events;
    events.swap(events_);
    for (const Event& event : events) {
        if (event.outcome == Outcome::Reward) {
            for (PendingShow& show : rewardedAdsQueue)
                if (show.serial == event.serial) show.isReward = true;
            continue;
        }
        auto it = std::find_if(rewardedAds.begin(), rewardedAds.end(),
                               [&](const CachedAd& c) { return c.serial == event.serial; });
        bool cached = it != rewardedAds.end();
        if (cached) rewardedAds.erase(it);
        if (event.outcome == Outcome::FailedToLoad) continue;
        // Closed, or failed to show (a close without reward): replaced once, then the callbacks.
        if (event.outcome == Outcome::FailedToShow) eng::Log::warning("rewarded advert failed to show");
        if (cached) RequestAd();
        FinishShow(event.serial);
    }
}

void AdMobRewardedAds::FinishShow(int serial) {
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
