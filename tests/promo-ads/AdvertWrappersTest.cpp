// The four advert wrappers over the scripted advertising SDK stand-in: start-up requests, the
// cache rules, muting, failed shows, the built-in fallback and the hand-over of the SDK's
// worker-thread events to the main thread.
#include <thread>

#include "AdsWorld.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "game/framework/analytics/AnalyticsService.h"
#include "game/framework/analytics/MyFlurry.h"
#include "game/promo/ads/AdMobBannerAds.h"
#include "game/promo/ads/AdMobInterstitialAds.h"
#include "game/promo/ads/AdMobRewardedAds.h"
#include "game/promo/ads/AdMobRewardedInterstitialAds.h"

namespace tt::test {
namespace {

// What a caller's callback saw when it ran.
struct Answer {
    int calls = 0;
    bool reward = false;
    float soundAtCall = -1;
    float musicAtCall = -1;
    bool onMainThread = false;
};

class AdvertWrappers : public AdsWorld {
protected:
    // Makes a callback that fills `answer`, which is held by reference and must outlive the
    // advert. The fold over the arguments stores the flag of a CallBack<bool>; for a CallBack<> it
    // expands to nothing and `reward` stays false. The main thread is taken to be the one that
    // calls recorder(), so call it from the test body.
    template <class... A>
    CallBack<A...> recorder(Answer& answer) {
        return [this, &answer, main = std::this_thread::get_id()](A... args) {
            ++answer.calls;
            ((answer.reward = args), ...);
            answer.soundAtCall = soundVolume();
            answer.musicAtCall = musicVolume();
            answer.onMainThread = std::this_thread::get_id() == main;
        };
    }

    // Adds isLoaded() as 0 or 1, so an advert still loading does not count: two cached with one
    // loaded gives 1, and asking for 2 is false.
    bool loadedInterstitials(std::size_t n) {
        std::size_t loaded = 0;
        for (auto& c : AdMobInterstitialAds::Instance()->interstitialAds) loaded += c.ad->isLoaded();
        return loaded >= n;
    }
    bool loadedRewarded(std::size_t n) {
        std::size_t loaded = 0;
        for (auto& c : AdMobRewardedAds::Instance()->rewardedAds) loaded += c.ad->isLoaded();
        return loaded >= n;
    }
    // Waits out the analytics check, because events logged before it are dropped and the name
    // checks would find nothing. A timeout marks the test failed but returns only from this
    // helper.
    void analyticsReady() {
        MyFlurry::Instance()->InitFirebase();
        ASSERT_TRUE(stepUntil([] { return MyFlurry::isFirebaseInit(); }));
    }
    std::vector<std::string> analyticsNames() {
        std::vector<std::string> names;
        for (auto& e : AnalyticsService::Get().sdk().events()) names.push_back(e.name);
        return names;
    }
};

// The rewarded wrappers fill their caches inside the Init call, while the interstitial wrapper
// waits for its first frame. That is why adsCount can still be set after Instance() has made it,
// and why the sizes read 0, 2 and 1 before the step.
TEST_F(AdvertWrappers, StartUpRequestsRewardedFirstThenInterstitialsOneFrameLater) {
    // The start-up continuation's three calls, in its order.
    AdMobInterstitialAds::Instance()->adsCount = 2;
    AdMobRewardedAds::InitRewardAds(2);
    AdMobRewardedInterstitialAds::InitRewardedInterstitialAds(1);
    EXPECT_EQ(AdMobInterstitialAds::Instance()->interstitialAds.size(), 0u);
    EXPECT_EQ(AdMobRewardedAds::Instance()->rewardedAds.size(), 2u);
    EXPECT_EQ(AdMobRewardedInterstitialAds::Instance()->cacheAds.size(), 1u);
    world.step();
    EXPECT_EQ(AdMobInterstitialAds::Instance()->interstitialAds.size(), 2u);
    for (const auto& cached : AdMobInterstitialAds::Instance()->interstitialAds)
        EXPECT_EQ(cached.ad->unitId(), "int-unit");
    EXPECT_EQ(AdMobRewardedAds::Instance()->rewardedAds.front().ad->unitId(), "video-unit");

    ASSERT_TRUE(stepUntil([&] {
        return loadedInterstitials(2) && loadedRewarded(2) &&
               AdMobRewardedInterstitialAds::Instance()->GetCanUseAd() != nullptr;
    }));
    EXPECT_TRUE(sdk().initialized()) << "the SDK is initialised before the first advert is asked for";
    // Each wrapper survives engine scene loads.
    for (eng::GameObject* object :
         {AdMobInterstitialAds::Instance()->gameObject(), AdMobRewardedAds::Instance()->gameObject(),
          AdMobRewardedInterstitialAds::Instance()->gameObject()})
        EXPECT_EQ(object->scene(), AdMobInterstitialAds::Instance()->gameObject()->scene());
}

// Follows one interstitial from show to replacement: muted once ShowAds returns, then unmuted,
// then the callback. A failed show has to end the same way, or the caller would hear nothing back
// and the sound would stay off.
TEST_F(AdvertWrappers, InterstitialRunsTheCallbackAfterTheAdvertEndsMutedUntilThenAndReplacesIt) {
    struct Case {
        const char* name;
        eng::AdOutcome first;
    };
    const Case cases[] = {
        {"closed", outcome()},
        {"failed to show", outcome(true, true, true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::TestWorld fresh;  // a new engine per case
        eng::Resources::add<eng::TextAsset>("Config/MyID", std::make_shared<eng::TextAsset>(kUnits));
        // Scripted before Instance() so that the first request takes this outcome; the second
        // advert gets the default one.
        sdk().script(eng::AdFormat::Interstitial, c.first);
        AdMobInterstitialAds* ads = AdMobInterstitialAds::Instance();
        ASSERT_TRUE(stepUntil([&] { return loadedInterstitials(2); }));
        // The first cached advert is the scripted one.
        auto shown = ads->interstitialAds.front().ad;
        Answer answer;
        AdMobInterstitialAds::ShowAds(recorder<>(answer));
        EXPECT_EQ(answer.calls, 0);
        EXPECT_EQ(soundVolume(), 0);
        EXPECT_EQ(musicVolume(), 0);
        ASSERT_TRUE(stepUntil([&] { return answer.calls > 0; }));
        EXPECT_EQ(answer.soundAtCall, 1) << "unmuted before the callback";
        EXPECT_EQ(answer.musicAtCall, 1);
        EXPECT_TRUE(answer.onMainThread);
        // Out of the cache, one replacement in its place.
        EXPECT_EQ(ads->interstitialAds.size(), 2u);
        for (const auto& cached : ads->interstitialAds) EXPECT_NE(cached.ad, shown);
        // Extra frames give a second callback or a second replacement the chance to show up.
        settle();
        EXPECT_EQ(answer.calls, 1);
        EXPECT_EQ(ads->interstitialAds.size(), 2u) << "replaced once";
    }
}

// Covers two ways to have nothing loaded: before the first frame, and after the loads have failed.
// In both the caller is answered inside ShowAds, with no step in between.
TEST_F(AdvertWrappers, InterstitialWithNothingLoadedAnswersInsideTheCall) {
    sdk().setDefaultOutcome(eng::AdFormat::Interstitial, outcome(false));
    AdMobInterstitialAds* ads = AdMobInterstitialAds::Instance();
    Answer before;
    AdMobInterstitialAds::ShowAds(recorder<>(before));  // first launch: nothing has loaded yet
    EXPECT_EQ(before.calls, 1);
    EXPECT_EQ(before.soundAtCall, 1);
    // started() is part of the wait because a cache that has not been filled yet is empty too.
    ASSERT_TRUE(stepUntil([&] { return ads->started() && ads->interstitialAds.empty(); }))
        << "failed loads leave the cache and are not retried";
    settle();
    EXPECT_TRUE(ads->interstitialAds.empty());
    Answer after;
    AdMobInterstitialAds::ShowAds(recorder<>(after));
    EXPECT_EQ(after.calls, 1);
    // Read before the next frame, while the new requests, which will fail as well, are still in
    // the cache.
    EXPECT_EQ(ads->interstitialAds.size(), 2u) << "an empty cache is refilled at a show request";
}

// Runs three outcomes through both overloads, six shows in all. The CallBack<bool> form answers
// every time with the flag, while the CallBack<> form runs only for an earned reward. A skipped
// advert therefore gives one call with false in the first form and no call in the second. The
// failed show is scripted with a reward and must still answer false.
TEST_F(AdvertWrappers, RewardedAnswersWhetherTheRewardWasEarned) {
    struct Case {
        const char* name;
        eng::AdOutcome first;
        bool reward;
    };
    const Case cases[] = {
        {"watched", outcome(true, true), true},
        {"skipped", outcome(true, false), false},
        {"failed to show", outcome(true, true, true), false},
    };
    for (const auto& c : cases) {
        for (bool onlyOnReward : {false, true}) {
            SCOPED_TRACE(std::string(c.name) +
                         (onlyOnReward ? ", callback only on reward" : ", callback with flag"));
            eng::TestWorld fresh;
            eng::Resources::add<eng::TextAsset>("Config/MyID", std::make_shared<eng::TextAsset>(kUnits));
            analyticsReady();
            sdk().script(eng::AdFormat::Rewarded, c.first);
            AdMobRewardedAds::InitRewardAds(2);
            ASSERT_TRUE(stepUntil([&] { return loadedRewarded(2); }));
            Answer answer;
            if (onlyOnReward)
                AdMobRewardedAds::ShowAds(recorder<>(answer));
            else
                AdMobRewardedAds::ShowAds(recorder<bool>(answer));
            EXPECT_EQ(soundVolume(), 0);
            // The queue is watched instead of the callback, because a skipped or failed show does
            // not call a CallBack<> and the wait would time out.
            ASSERT_TRUE(stepUntil([&] { return AdMobRewardedAds::Instance()->rewardedAdsQueue.empty(); }));
            settle();
            EXPECT_EQ(soundVolume(), 1);
            EXPECT_EQ(musicVolume(), 1);
            if (onlyOnReward) {
                EXPECT_EQ(answer.calls, c.reward ? 1 : 0);
            } else {
                ASSERT_EQ(answer.calls, 1);
                EXPECT_EQ(answer.reward, c.reward);
                EXPECT_EQ(answer.soundAtCall, 1);
                EXPECT_TRUE(answer.onMainThread);
            }
            EXPECT_EQ(AdMobRewardedAds::Instance()->rewardedAds.size(), 2u) << "replaced once";
            EXPECT_EQ(analyticsNames(), std::vector<std::string>{"激励视频-播放激励视频"});
        }
    }
}

// Both shows take the fallback in the same frame. The first finds the cache empty and requests 2
// adverts; the second finds those 2 still loading, falls back again and requests no more, so the
// cache ends at 2 and not 4. Each fallback logs its own event.
TEST_F(AdvertWrappers, RewardedFallsBackToTheBuiltInAdvertWhenNoneLoaded) {
    analyticsReady();
    sdk().setDefaultOutcome(eng::AdFormat::Rewarded, outcome(false));
    AdMobRewardedAds::InitRewardAds(2);
    ASSERT_TRUE(stepUntil([] { return AdMobRewardedAds::Instance()->rewardedAds.empty(); }));
    Answer flag;
    Answer onReward;
    AdMobRewardedAds::ShowAds(recorder<bool>(flag));
    AdMobRewardedAds::ShowAds(recorder<>(onReward));
    // The built-in advert answers "no reward" (it has no video yet).
    EXPECT_EQ(flag.calls, 1);
    EXPECT_FALSE(flag.reward);
    EXPECT_EQ(onReward.calls, 0);
    EXPECT_EQ(soundVolume(), 1);
    EXPECT_EQ(analyticsNames(), (std::vector<std::string>{"激励视频-自己的广告", "激励视频-自己的广告"}));
    EXPECT_EQ(AdMobRewardedAds::Instance()->rewardedAds.size(), 2u) << "2 new requests after the first";
}

// The scripted outcomes are used up in order through a cache of one: the first request takes
// "watched", the replacement after that show takes "skipped" and the next takes the failure, so
// each pass of the loop meets the advert it describes.
TEST_F(AdvertWrappers, RewardedInterstitialCacheShowAndFailures) {
    struct Case {
        const char* name;
        eng::AdOutcome outcome;
        bool reward;
    };
    const Case cases[] = {
        {"watched", outcome(), true},
        {"skipped", outcome(true, false), false},
        {"failed to present", outcome(true, true, true), false},
    };
    // The first load and each replacement take the next scripted outcome.
    for (const auto& c : cases) sdk().script(eng::AdFormat::RewardedInterstitial, c.outcome);
    AdMobRewardedInterstitialAds* ads = AdMobRewardedInterstitialAds::Instance();
    // Set before GetCanUseAd(), which on an empty cache makes the requests itself and so needs the
    // count.
    ads->adsCount = 1;
    EXPECT_EQ(ads->GetCanUseAd(), nullptr) << "an empty cache requests adsCount adverts and answers none";
    EXPECT_EQ(ads->cacheAds.size(), 1u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(stepUntil([&] { return ads->GetCanUseAd() != nullptr; }));
        Answer answer;
        AdMobRewardedInterstitialAds::ShowAds(recorder<bool>(answer));
        EXPECT_EQ(soundVolume(), 0);
        EXPECT_EQ(ads->GetCanUseAd(), nullptr) << "the advert on screen is not offered again";
        ASSERT_TRUE(stepUntil([&] { return answer.calls > 0; }));
        EXPECT_EQ(answer.reward, c.reward);
        EXPECT_EQ(answer.soundAtCall, 1);
        EXPECT_TRUE(answer.onMainThread);
        EXPECT_EQ(ads->cacheAds.size(), 1u) << "the slot left and one replacement was requested";
    }
}

// No frame runs between Init and the shows, so the one request is still loading: the flag form
// hears false inside the call and the reward-only form is not called. The failed load is seen only
// later, when frames run.
TEST_F(AdvertWrappers, RewardedInterstitialWithNothingLoadedAnswersNoRewardAtOnce) {
    sdk().setDefaultOutcome(eng::AdFormat::RewardedInterstitial, outcome(false));
    AdMobRewardedInterstitialAds::InitRewardedInterstitialAds(1);
    Answer flag;
    Answer onReward;
    AdMobRewardedInterstitialAds::ShowAds(recorder<bool>(flag));
    AdMobRewardedInterstitialAds::ShowAds(recorder<>(onReward));
    EXPECT_EQ(flag.calls, 1);
    EXPECT_FALSE(flag.reward);
    EXPECT_EQ(onReward.calls, 0);
    EXPECT_EQ(soundVolume(), 1);
    ASSERT_TRUE(stepUntil([] { return AdMobRewardedInterstitialAds::Instance()->cacheAds.empty(); }))
        << "a failed load leaves the cache";
}

// The two adverts differ in both length and reward, 5 ms with a reward against 150 ms without, so
// a mixed-up result or an early unmute would show. The first close must not bring the sound back
// while the second advert is up.
TEST_F(AdvertWrappers, TwoShowsEachGetTheirOwnAdvertsResultAndStayMutedUntilBothEnd) {
    sdk().script(eng::AdFormat::Rewarded, outcome(true, true, false, 5ms));
    sdk().script(eng::AdFormat::Rewarded, outcome(true, false, false, 150ms));
    AdMobRewardedAds::InitRewardAds(2);
    ASSERT_TRUE(stepUntil([&] { return loadedRewarded(2); }));
    Answer first;
    Answer second;
    AdMobRewardedAds::ShowAds(recorder<bool>(first));
    AdMobRewardedAds::ShowAds(recorder<bool>(second));
    ASSERT_TRUE(stepUntil([&] { return first.calls > 0; }));
    EXPECT_TRUE(first.reward);
    EXPECT_EQ(second.calls, 0) << "the second advert is still up";
    EXPECT_EQ(soundVolume(), 0) << "still muted while the second advert shows";
    ASSERT_TRUE(stepUntil([&] { return second.calls > 0; }));
    EXPECT_FALSE(second.reward) << "the second caller hears its own advert's result";
    EXPECT_EQ(second.soundAtCall, 1);
}

// Guards against keeping only the latest event: if one pending close overwrote the other, a caller
// would hear nothing back and its advert would not be replaced.
TEST_F(AdvertWrappers, EventsOfTwoAdvertsArrivingInOneFrameAreBothHandled) {
    AdMobInterstitialAds* ads = AdMobInterstitialAds::Instance();
    ASSERT_TRUE(stepUntil([&] { return loadedInterstitials(2); }));
    Answer first;
    Answer second;
    AdMobInterstitialAds::ShowAds(recorder<>(first));
    AdMobInterstitialAds::ShowAds(recorder<>(second));
    // Both closes come on the SDK's thread while no frame runs; one frame then handles both.
    sleepFor(100ms);
    EXPECT_EQ(first.calls + second.calls, 0) << "nothing runs off the main thread";
    world.step();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_TRUE(first.onMainThread && second.onMainThread);
    EXPECT_EQ(ads->interstitialAds.size(), 2u);
}

// An empty settings object leaves the wrappers used here without a unit. The interstitial show
// must still answer its caller, while the other two make no request and no view.
TEST_F(AdvertWrappers, EmptyUnitIdentifiersMeanNoAdvert) {
    eng::Resources::add<eng::TextAsset>("Config/MyID", std::make_shared<eng::TextAsset>("{}"));
    eng::LogCapture log;
    Answer interstitial;
    AdMobInterstitialAds::ShowAds(recorder<>(interstitial));
    EXPECT_EQ(interstitial.calls, 1);
    AdMobRewardedInterstitialAds::InitRewardedInterstitialAds(1);
    EXPECT_TRUE(AdMobRewardedInterstitialAds::Instance()->cacheAds.empty());
    AdMobBannerAds* banner = world.add<AdMobBannerAds>("Banner");
    banner->ShowAds(true);
    EXPECT_EQ(banner->bannerView, nullptr);
    // Two frames let the interstitial wrapper's first-frame start-up run, so the empty cache below
    // is a result and not just an early look.
    world.step(2);
    EXPECT_TRUE(AdMobInterstitialAds::Instance()->interstitialAds.empty());
    EXPECT_TRUE(log.contains("no interstitial advert unit is set"));
}

// The return after a close is timed in engine seconds, not wall time: 2.5 is short of the 3
// seconds, and 2.5 + 0.6 = 3.1 is past them.
TEST_F(AdvertWrappers, BannerShowsHidesAndComesBackThreeSecondsAfterTheViewerClosesIt) {
    AdMobBannerAds* banner = world.add<AdMobBannerAds>("Banner");
    banner->ShowAds(true);
    ASSERT_NE(banner->bannerView, nullptr);
    EXPECT_EQ(banner->bannerView->unitId(), "banner-unit");
    EXPECT_TRUE(banner->bannerView->visible());
    banner->ShowAds(false);
    EXPECT_FALSE(banner->bannerView->visible());
    banner->ShowAds(true);
    banner->bannerView->userClose();
    ASSERT_TRUE(stepUntil([&] { return !banner->bannerView->visible(); }));
    // The pause lets the close event arrive before any of the 2.5 s is stepped, since a late
    // arrival would push the return back.
    sleepFor(20ms);
    world.stepSeconds(2.5);
    EXPECT_FALSE(banner->bannerView->visible());
    world.stepSeconds(0.6);
    EXPECT_TRUE(banner->bannerView->visible());
}

}  // namespace
}  // namespace tt::test
