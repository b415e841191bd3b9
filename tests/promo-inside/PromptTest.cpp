// The watch-advert prompt: previews and labels, cancel, the count's end and confirm reaching the
// rewarded interstitial when one is loaded and the built-in advert otherwise, one answer however
// the child taps; and the rewarded wrapper falling back to the built-in advert.
#include <gtest/gtest.h>

#include <algorithm>

#include "InsideWorld.h"
#include "engine/core/Log.h"
#include "engine/platform/AdvertSdk.h"
#include "game/framework/core/Game.h"
#include "game/promo/ads/AdMobRewardedAds.h"
#include "game/promo/ads/AdMobRewardedInterstitialAds.h"
#include "game/promo/ads/AdvertService.h"

namespace tt::test {
namespace {

using RewardType = WatchAdHintPanel::RewardType;

// Keeps the answers in order, so a test notices a second answer that a plain flag would hide. The
// callback points at this object, which must stay in place while a prompt can still answer.
struct PromptAnswers {
    std::vector<RewardType> got;
    CallBack<RewardType> take() {
        return [this](RewardType t) { got.push_back(t); };
    }
};

bool has(const std::vector<std::string>& v, const std::string& x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

// Both delays are 5 ms, far inside the 3000 ms that stepUntil allows by default.
eng::AdOutcome outcome(bool fill, bool reward) {
    eng::AdOutcome o;
    o.fill = fill;
    o.reward = reward;
    o.loadDelay = 5ms;
    o.showDuration = 5ms;
    return o;
}

// No rewarded interstitial fills unless a test says so.
struct PromptWorld : InsideWorld {
    // Runs after the base has built its world, so a test that wants a filled advert sets its own
    // outcome afterwards and replaces this one.
    explicit PromptWorld(bool chinese = false) : InsideWorld({}, chinese) {
        AdvertService::Sdk().setDefaultOutcome(eng::AdFormat::RewardedInterstitial, outcome(false, false));
    }
    bool panelShown() { return active("Game/WatchAdHintPanel/panel"); }
};

TEST(WatchAdPrompt, ShowsTheFloorsPackPreviewAndCountsFiveToZero) {
    struct Case {
        SceneNameType floor;
        const char* preview;  // nullptr: none
    };
    // Floor4 has no pack to preview: its null entry makes the loop below expect all three pictures
    // to be hidden.
    const Case cases[] = {{SceneNameType::Floor1, "pre_ins"},
                          {SceneNameType::Floor2, "pre_royal"},
                          {SceneNameType::Floor3, "pre_sea"},
                          {SceneNameType::Floor4, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preview ? c.preview : "Floor4");
        // A fresh world for each floor, so no open prompt or running count carries over.
        PromptWorld w;
        PromptAnswers a;
        w.prompt()->CountDownShowAds(a.take(), c.floor);
        EXPECT_TRUE(w.panelShown());
        EXPECT_TRUE(w.active("Game/Mask"));
        for (const char* p : {"pre_ins", "pre_royal", "pre_sea"})
            EXPECT_EQ(w.active(std::string("Game/WatchAdHintPanel/panel/") + p),
                      c.preview && std::string(c.preview) == p)
                << p;
        EXPECT_EQ(w.text("Game/WatchAdHintPanel/panel/cdHintText"), "Ad will start in5s...");
        std::vector<std::string> labels{w.text("Game/WatchAdHintPanel/panel/cdHintText")};
        // The opening label plus five one-second steps gives six labels, 5s down to 0s. An advert
        // that starts early ends the loop with fewer labels, which the size check catches; a slow
        // count fails on the last label.
        for (int i = 0; i < 5 && !w.ad()->IsShowing(); ++i) {
            w.seconds(1.0);
            labels.push_back(w.text("Game/WatchAdHintPanel/panel/cdHintText"));
        }
        EXPECT_EQ(labels.back(), "Ad will start in0s...");
        EXPECT_EQ(labels.size(), 6u);
        EXPECT_TRUE(w.ad()->IsShowing()) << "the advert starts when the count reaches 0";
        // Starting the advert is not an answer yet; that comes when the advert ends.
        EXPECT_TRUE(a.got.empty());
        // Longer than the 0.3 s the panel takes to hide.
        w.seconds(0.4);
        EXPECT_FALSE(w.panelShown());
    }
    PromptWorld zh(/*chinese=*/true);
    // An empty callback is enough here, since just the first label is read and nobody waits for
    // the answer.
    zh.prompt()->CountDownShowAds({}, SceneNameType::Floor1);
    EXPECT_EQ(zh.text("Game/WatchAdHintPanel/panel/cdHintText"), "广告将在5s后开始");
}

TEST(WatchAdPrompt, CancelAnswersCancelHintOnceWithNothingPlayed) {
    PromptWorld w;
    PromptAnswers a;
    w.prompt()->CountDownShowAds(a.take(), SceneNameType::Floor2);
    w.seconds(1.0);
    w.click("Game/WatchAdHintPanel/panel/cancelBtn");
    w.click("Game/WatchAdHintPanel/panel/cancelBtn");   // during the 0.3 s hide
    w.click("Game/WatchAdHintPanel/panel/confirmBtn");  // and confirm as well
    EXPECT_EQ(a.got, std::vector<RewardType>{RewardType::cancelHint});
    // Ten seconds go well past the five-second count, so a count that survived the cancel would
    // have started an advert or answered again.
    w.seconds(10);
    EXPECT_EQ(a.got.size(), 1u) << "the count is over too";
    EXPECT_FALSE(w.ad()->IsShowing());
    EXPECT_FALSE(w.panelShown());
    EXPECT_FALSE(w.active("Game/Mask"));
    EXPECT_FALSE(has(w.events(), "插页激励视频-播内置广告"));
}

TEST(WatchAdPrompt, WithNoRewardedInterstitialTheBuiltInAdvertAnswers) {
    // Each case ends the same built-in advert in another way; the last tap decides which answer
    // the prompt passes on.
    struct Case {
        const char* name;
        const char* lastTap;  // how the child ends the built-in advert
        RewardType answer;
    };
    const Case cases[] = {{"watched", "InsideRewardAd/finished_panel/card/closeBtn", RewardType::reward},
                          {"given up", "InsideRewardAd/skipHint_panel/card/giveup", RewardType::cancelAd}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PromptWorld w;
        PromptAnswers a;
        w.prompt()->CountDownShowAds(a.take(), SceneNameType::Floor1);
        w.click("Game/WatchAdHintPanel/panel/confirmBtn");
        w.click("Game/WatchAdHintPanel/panel/confirmBtn");  // a double tap: one advert
        ASSERT_TRUE(w.ad()->IsShowing());
        EXPECT_TRUE(has(w.events(), "插页激励视频-播内置广告"));
        // The count lasts 5 s. If confirm had left it running, it would have fired by now, while
        // the advert is still playing.
        w.seconds(6);  // past where the prompt's own count would have ended
        EXPECT_TRUE(a.got.empty());
        if (c.answer == RewardType::reward) {
            // Together with the 6 s above this makes 36 s, past the end of the 30.2 s clip, so the
            // finished panel is up for the last tap.
            w.seconds(30);
        } else {
            // Eight seconds into a 30.2 s clip: the advert is unfinished, and skipping leads to
            // the hint panel with its give-up button.
            w.seconds(2);
            w.click("InsideRewardAd/ad_panel/skipBtn");
        }
        w.click(c.lastTap);
        // The whole list is compared, so a double answer fails as well as a wrong one.
        EXPECT_EQ(a.got, std::vector<RewardType>{c.answer});
        EXPECT_FALSE(w.prompt()->onReward) << "cleared once answered";
        EXPECT_FALSE(w.prompt()->IsOpen());
    }
}

TEST(WatchAdPrompt, ALoadedRewardedInterstitialPlaysInstead) {
    for (const bool reward : {true, false}) {
        SCOPED_TRACE(reward ? "rewarded" : "closed early");
        PromptWorld w;
        // Set before the load is started, so that the load finds a fill; the reward flag then
        // decides between the answers reward and cancelAd.
        AdvertService::Sdk().setDefaultOutcome(eng::AdFormat::RewardedInterstitial, outcome(true, reward));
        AdMobRewardedInterstitialAds::InitRewardedInterstitialAds(1);
        // Loading takes some real time, and a prompt confirmed before it is done would fall back
        // to the built-in advert.
        ASSERT_TRUE(w.stepUntil([] { return WatchAdHintPanel::HaveCanUseAds(); }));
        PromptAnswers a;
        w.prompt()->CountDownShowAds(a.take(), SceneNameType::Floor3);
        w.click("Game/WatchAdHintPanel/panel/confirmBtn");
        EXPECT_TRUE(has(w.events(), "插页激励视频-播正常广告"));
        EXPECT_FALSE(w.ad()->IsShowing());
        // The loaded advert ends after a real delay, so this waits for the answer instead of
        // stepping a fixed number of seconds.
        ASSERT_TRUE(w.stepUntil([&] { return !a.got.empty(); }));
        EXPECT_EQ(a.got, std::vector<RewardType>{reward ? RewardType::reward : RewardType::cancelAd});
    }
}

TEST(WatchAdPrompt, ASecondPromptOrAMissingPanelAnswersCancelHintAtOnce) {
    eng::LogCapture log;
    PromptWorld w;
    PromptAnswers first;
    PromptAnswers second;
    w.prompt()->CountDownShowAds(first.take(), SceneNameType::Floor1);
    w.prompt()->CountDownShowAds(second.take(), SceneNameType::Floor2);
    // Checked without a step in between: the refusal comes from within the call itself.
    EXPECT_EQ(second.got, std::vector<RewardType>{RewardType::cancelHint});
    // pre_ins belongs to Floor1; had the second call taken over, Floor2's pre_royal would show.
    EXPECT_TRUE(w.active("Game/WatchAdHintPanel/panel/pre_ins")) << "the open prompt is left as it was";
    w.click("Game/WatchAdHintPanel/panel/cancelBtn");
    // The refused second call must not have replaced the first caller's callback.
    EXPECT_EQ(first.got, std::vector<RewardType>{RewardType::cancelHint});

    // Removes just the panel child. The WatchAdHintPanel component sits on its parent, so prompt()
    // still finds it and the call can report the missing panel.
    w.world().engine().destroyImmediate(w.find("Game/WatchAdHintPanel/panel"));
    PromptAnswers third;
    w.prompt()->CountDownShowAds(third.take(), SceneNameType::Floor1);
    EXPECT_EQ(third.got, std::vector<RewardType>{RewardType::cancelHint});
    EXPECT_TRUE(log.contains("no prompt panel"));
    EXPECT_FALSE(w.ad()->IsShowing());
}

TEST(RewardedFallback, WithNoRewardedAdvertLoadedTheBuiltInOnePlaysAndAnswersOnce) {
    InsideWorld w;
    AdvertService::Sdk().setDefaultOutcome(eng::AdFormat::Rewarded, outcome(false, false));
    AdMobRewardedAds::InitRewardAds(2);
    // With no fill the list of loaded adverts runs empty; showing before that could meet an advert
    // still being loaded.
    ASSERT_TRUE(w.stepUntil([] { return AdMobRewardedAds::Instance()->rewardedAds.empty(); }));
    std::vector<bool> got;
    int paid = 0;
    // The callback type is spelled out because ShowAds takes two kinds: this one is told whether
    // the reward was earned, the one without arguments further down is called for a reward.
    AdMobRewardedAds::ShowAds(CallBack<bool>([&](bool earned) { got.push_back(earned); }));
    EXPECT_TRUE(has(w.events(), "激励视频-自己的广告"));
    ASSERT_TRUE(w.ad()->IsShowing());
    // The game's sound is muted while the built-in advert plays and must be back at 1 after it
    // closes.
    EXPECT_EQ(w.soundVolume(), 0.0f);
    // Longer than the 30.2 s clip, so the advert has finished and its close button ends it with a
    // reward.
    w.seconds(33);
    w.click("InsideRewardAd/finished_panel/card/closeBtn");
    w.seconds(1);
    EXPECT_EQ(got, std::vector<bool>{true});
    EXPECT_EQ(w.soundVolume(), 1.0f);

    AdMobRewardedAds::ShowAds(CallBack<>([&] { ++paid; }));
    // Eight seconds leave the clip unfinished, so this second showing can be given up.
    w.seconds(8);
    w.click("InsideRewardAd/ad_panel/skipBtn");
    w.click("InsideRewardAd/skipHint_panel/card/giveup");
    w.seconds(1);
    EXPECT_EQ(paid, 0) << "given up: nothing paid";
    // The first caller's callback must not be called again by the second advert.
    EXPECT_EQ(got.size(), 1u);
}

}  // namespace
}  // namespace tt::test
