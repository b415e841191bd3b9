// The built-in video advert on the stand-in clip: its count and label, skipping, the finished
// panel, the answer and the mute, the analytics events and the store link, both languages, and
// the ways a video can fail to play, none of which may give a reward or leave the game muted.
#include <gtest/gtest.h>

#include <algorithm>

#include "InsideWorld.h"
#include "engine/core/Log.h"
#include "engine/ui/UIImage.h"

namespace tt::test {
namespace {

// Keeps each answer in order, so a test can tell one answer from two and not only true from false.
// The callback from take() points back at this object, which must therefore stay alive and in
// place for as long as the advert may answer.
struct Answers {
    std::vector<bool> got;
    CallBack<bool> take() {
        return [this](bool earned) { got.push_back(earned); };
    }
};

bool has(const std::vector<std::string>& v, const std::string& x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

TEST(InsideAdvert, CdStepPushesALaggingCountBackAndOpensSkippingAfterFiveSeconds) {
    InsideWorld w;
    InsideRewardAd* ad = w.ad();
    ASSERT_DOUBLE_EQ(ad->videoLenth, 30.2);
    Answers a;
    ad->ShowAds(a.take());
    EXPECT_EQ(w.text("InsideRewardAd/ad_panel/skipBtn/Text"), "32s") << "ceil(30.2 + 1)";
    EXPECT_FALSE(ad->canSkip);
    struct Case {
        double videoTime;
        int reported;
        int leftAfter;  // 99: not pushed
        const char* label;
        bool canSkip;
    };
    const Case cases[] = {
        {0.0, 32, 99, "32s", false},      // rem 30.2 is not past 31
        {0.0, 30, 31, "30s", false},      // the video lags: one second past what it has left
        {5.0, 27, 99, "27s", false},      // rem 25.2 is within a second of 27 - 1: in step
        {5.0, 25, 26, "25s/跳过", true},  // behind again, and under 30.2 - 5: skip opens
        {29.5, 1, 99, "1s/跳过", true},   // under a second left: no push
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Skipping is closed again before each row, so a row that expects it open has to open it
        // itself and does not inherit it from the row before.
        ad->canSkip = false;
        w.video()->setTime(c.videoTime);
        ad->cd->SetLeftCD(TimeSpan(99));
        // In the fourth row the video has 30.2 - 5.0 = 25.2 s left, more than 25 - 1 = 24, so the
        // count is set to 26 while the label still says 25s.
        ad->CdStep(TimeSpan(c.reported));
        EXPECT_EQ(ad->cd->GetLeftCD().count(), c.leftAfter);
        EXPECT_EQ(w.text("InsideRewardAd/ad_panel/skipBtn/Text"), c.label)
            << "the label keeps the reported value";
        EXPECT_EQ(ad->canSkip, c.canSkip);
    }
}

TEST(InsideAdvert, WatchedToTheEndShowsTheFinishedPanelAndAnswersTrueOnce) {
    InsideWorld w;
    Answers a;
    EXPECT_EQ(w.soundVolume(), 1.0f);
    w.ad()->ShowAds(a.take());
    EXPECT_TRUE(w.active("InsideRewardAd/ad_panel"));
    EXPECT_TRUE(w.video()->isPlaying());
    EXPECT_EQ(w.soundVolume(), 0.0f);
    EXPECT_EQ(w.musicVolume(), 0.0f);
    // The count opens at 32 s, so the panel must be missing after 20 s and up after 20 + 12.5 =
    // 32.5 s.
    w.seconds(20);
    EXPECT_FALSE(w.active("InsideRewardAd/finished_panel"));
    w.seconds(12.5);
    EXPECT_TRUE(w.active("InsideRewardAd/finished_panel")) << "about a second after the 30.2 s video";
    EXPECT_FALSE(w.active("InsideRewardAd/ad_panel/skipBtn"));
    EXPECT_TRUE(w.ad()->canReward);
    EXPECT_EQ(w.soundVolume(), 0.0f) << "muted on the finished panel too";
    w.click("InsideRewardAd/ad_panel/skipBtn");  // hidden; ignored after the reward anyway
    EXPECT_FALSE(w.active("InsideRewardAd/skipHint_panel"));
    EXPECT_TRUE(a.got.empty());
    w.seconds(60);
    EXPECT_TRUE(a.got.empty()) << "waits for the child's close";

    w.click("InsideRewardAd/finished_panel/card/closeBtn");
    // The second click lands on a closed advert and must not answer again, so the list below holds
    // a single true.
    w.click("InsideRewardAd/finished_panel/card/closeBtn");
    EXPECT_EQ(a.got, std::vector<bool>{true});
    EXPECT_FALSE(w.active("InsideRewardAd/ad_panel"));
    EXPECT_FALSE(w.active("InsideRewardAd/finished_panel"));
    EXPECT_EQ(w.soundVolume(), 1.0f);
    EXPECT_EQ(w.musicVolume(), 1.0f);
    // Closing also rewinds the video and drops the flags and the stored callback. Left behind,
    // they could open skipping early or hand out a reward in the next show.
    EXPECT_EQ(w.video()->time(), 0.0);
    EXPECT_FALSE(w.ad()->canSkip || w.ad()->canReward || w.ad()->onReward);
    EXPECT_TRUE(has(w.events(), "内置广告-关闭广告"));
    EXPECT_TRUE(w.find("InsideRewardAd/ad_panel/skipBtn")->activeSelf()) << "ready for the next show";
}

TEST(InsideAdvert, SkipOpensOnlyInTheMiddleAndGivingUpAnswersFalse) {
    InsideWorld w;
    Answers a;
    w.ad()->ShowAds(a.take());
    // After 2 s the count is near 30, still above the 25.2 at which skipping opens. Six seconds
    // later it is near 24, and the same click brings up the hint.
    w.seconds(2);
    w.click("InsideRewardAd/ad_panel/skipBtn");
    EXPECT_FALSE(w.active("InsideRewardAd/skipHint_panel")) << "not in the first seconds";
    w.seconds(6);
    w.click("InsideRewardAd/ad_panel/skipBtn");
    ASSERT_TRUE(w.active("InsideRewardAd/skipHint_panel"));
    EXPECT_FALSE(w.video()->isPlaying());
    // Both values are taken with the hint open and compared after 30 s of frames. A video paused
    // by anything else is closed without a reward within such a time, so this also shows that the
    // hint's own pause is told apart.
    const double left = w.ad()->cd->GetLeftCD().count();
    const double at = w.video()->time();
    w.seconds(30);
    EXPECT_EQ(w.ad()->cd->GetLeftCD().count(), left) << "the count waits under the hint";
    EXPECT_EQ(w.video()->time(), at);
    EXPECT_TRUE(a.got.empty()) << "the hint's time is not a stall";
    EXPECT_EQ(w.soundVolume(), 0.0f);

    w.click("InsideRewardAd/skipHint_panel/card/continue");
    EXPECT_FALSE(w.active("InsideRewardAd/skipHint_panel"));
    EXPECT_TRUE(w.video()->isPlaying());
    w.seconds(3);
    EXPECT_LT(w.ad()->cd->GetLeftCD().count(), left);
    w.click("InsideRewardAd/ad_panel/skipBtn");
    w.click("InsideRewardAd/skipHint_panel/card/giveup");
    // A second click on the closed hint must not add a second false.
    w.click("InsideRewardAd/skipHint_panel/card/giveup");
    EXPECT_EQ(a.got, std::vector<bool>{false});
    EXPECT_EQ(w.soundVolume(), 1.0f);

    // In the last second of the video the skip button does nothing.
    Answers b;
    w.ad()->ShowAds(b.take());
    w.seconds(8);
    // Eight seconds in, skipping is already open, so it is the 0.6 s left of the 30.2 s that makes
    // the button refuse.
    w.video()->setTime(29.6);
    w.click("InsideRewardAd/ad_panel/skipBtn");
    EXPECT_FALSE(w.active("InsideRewardAd/skipHint_panel"));
}

TEST(InsideAdvert, DownloadOpensTheStorePageAndTheVideoGoesOn) {
    InsideWorld w;
    Answers a;
    w.ad()->ShowAds(a.take());
    w.seconds(1);
    w.click("InsideRewardAd/ad_panel/bar/downloadBtn");
    ASSERT_EQ(w.links, std::vector<std::string>{"market://details?id=com.lumoworld.quillora"});
    EXPECT_TRUE(has(w.events(), "内置广告-点击广告"));
    EXPECT_TRUE(w.video()->isPlaying());
    EXPECT_TRUE(w.ad()->IsShowing());

    eng::LogCapture log;
    // The id now holds spaces and punctuation. The list must still have just the link from the
    // click above.
    w.ad()->packageId = "com.x; rm -rf /";
    w.ad()->OpenMarket();
    EXPECT_EQ(w.links.size(), 1u) << "a package id that is not one opens nothing";
}

TEST(InsideAdvert, TextsAndPicturesFollowTheLanguage) {
    {
        // The language is chosen when the world is made, so each one gets a world of its own, gone
        // before the next is built.
        InsideWorld w({}, /*chinese=*/false);
        EXPECT_EQ(w.text("InsideRewardAd/ad_panel/bar/gameIntro"), "Create your own life story!");
        EXPECT_EQ(w.text("InsideRewardAd/ad_panel/adHint"), "AD");
        EXPECT_EQ(w.text("InsideRewardAd/skipHint_panel/card/title"),
                  "Watch the full video to get the reward. ");
        EXPECT_EQ(w.text("InsideRewardAd/skipHint_panel/card/giveup"), "Give up");
        EXPECT_EQ(w.text("InsideRewardAd/skipHint_panel/card/continue"), "Continue");
        EXPECT_EQ(w.text("InsideRewardAd/finished_panel/card/gameName"), "Quillora");
        for (const char* b :
             {"InsideRewardAd/ad_panel/bar/downloadBtn", "InsideRewardAd/finished_panel/card/downloadBtn"})
            EXPECT_EQ(w.find(b)->getComponent<eng::UIImage>()->sprite(), w.ad()->downloadSpr_en) << b;
    }
    {
        InsideWorld w({}, /*chinese=*/true);
        EXPECT_EQ(w.text("InsideRewardAd/ad_panel/bar/gameIntro"), "创造属于你的独一无二的故事！");
        EXPECT_EQ(w.text("InsideRewardAd/finished_panel/card/gameIntro"), "创造属于你的独一无二的故事！");
        EXPECT_EQ(w.text("InsideRewardAd/ad_panel/adHint"), "广告");
        EXPECT_EQ(w.text("InsideRewardAd/skipHint_panel/card/title"), "观看完整版才能获得奖励");
        EXPECT_EQ(w.text("InsideRewardAd/skipHint_panel/card/giveup"), "放弃奖励");
        EXPECT_EQ(w.text("InsideRewardAd/skipHint_panel/card/continue"), "继续观看");
        EXPECT_NE(w.find("InsideRewardAd/ad_panel/bar/downloadBtn")->getComponent<eng::UIImage>()->sprite(),
                  w.ad()->downloadSpr_en);
    }
}

TEST(InsideAdvert, AClipThatCannotPlayAnswersFalseAtOnceUnmuted) {
    struct Case {
        const char* name;
        ClipSpec clip;
    };
    // The first clip has a proper length but cannot be prepared; the second prepares but has
    // nothing to play. Either must be refused inside ShowAds itself, as no frame is stepped before
    // the answer is checked.
    const Case cases[] = {{"unpreparable", {30.2, false}}, {"length 0", {0.0, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made before the world, so messages logged while the scene is set up are caught too.
        eng::LogCapture log;
        InsideWorld w(c.clip);
        Answers a;
        w.ad()->ShowAds(a.take());
        EXPECT_EQ(a.got, std::vector<bool>{false});
        EXPECT_FALSE(w.active("InsideRewardAd/ad_panel"));
        EXPECT_EQ(w.soundVolume(), 1.0f);
        EXPECT_TRUE(log.contains("cannot play"));
    }
}

TEST(InsideAdvert, AVideoThatStopsOrNeverEndsClosesWithoutReward) {
    struct Case {
        const char* name;
        std::function<void(InsideWorld&)> spoil;
        const char* logged;
    };
    // Each row spoils a running video in its own way and names the log text that tells which guard
    // closed it. The looping one starts over before its count runs out, so the time left grows
    // again and the count alone would never end the show.
    const Case cases[] = {
        {"player error", [](InsideWorld& w) { w.video()->errorReceived().raise("decode failed"); }, "failed"},
        {"paused by something else", [](InsideWorld& w) { w.video()->pause(); }, "stopped playing"},
        {"looping, so its count is pushed back for good", [](InsideWorld& w) { w.video()->setLooping(true); },
         "ran past its count"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::LogCapture log;
        InsideWorld w;
        Answers a;
        w.ad()->ShowAds(a.take());
        w.seconds(2);
        c.spoil(w);
        // About twice the length of the video, which leaves time for the slowest guard to act. The
        // single false also shows that nothing answers again afterwards.
        w.seconds(60);
        EXPECT_EQ(a.got, std::vector<bool>{false});
        EXPECT_FALSE(w.active("InsideRewardAd/ad_panel"));
        EXPECT_FALSE(w.active("InsideRewardAd/finished_panel"));
        EXPECT_EQ(w.soundVolume(), 1.0f);
        EXPECT_TRUE(log.contains(c.logged));
    }
}

TEST(InsideAdvert, ASecondShowWhileOneIsUpAnswersFalseAndTheFirstKeepsItsAnswer) {
    InsideWorld w;
    Answers first;
    Answers second;
    w.ad()->ShowAds(first.take());
    w.seconds(3);
    // Refused on the spot, without touching the callback, the video or the count of the show
    // already up.
    w.ad()->ShowAds(second.take());
    EXPECT_EQ(second.got, std::vector<bool>{false});
    // With the 3 s before it this makes 33 s, just past the 32 s count, so the finished panel is
    // there to be closed.
    w.seconds(30);
    w.click("InsideRewardAd/finished_panel/card/closeBtn");
    EXPECT_EQ(first.got, std::vector<bool>{true});
    EXPECT_EQ(second.got.size(), 1u);

    // A caller that shows again from its answer gets a fresh advert.
    Answers third;
    // The inner show runs from within the first one's answer. The advert must therefore count as
    // closed before it calls back; otherwise the inner call would be refused with false, as the
    // second caller was, and third would not stay empty.
    w.ad()->ShowAds(CallBack<bool>([&](bool) { w.ad()->ShowAds(third.take()); }));
    w.seconds(8);
    w.click("InsideRewardAd/ad_panel/skipBtn");
    w.click("InsideRewardAd/skipHint_panel/card/giveup");
    EXPECT_TRUE(w.ad()->IsShowing());
    EXPECT_TRUE(third.got.empty());
}

TEST(InsideAdvert, IncompleteSceneDataIsLoggedAndAnswersFalse) {
    eng::LogCapture log;
    InsideWorld w;
    // An advert component on an object with no children, so the panels it looks up by name are not
    // there. It has to answer before anything is muted, or the caller would wait for good in a
    // silent game.
    eng::GameObject* bare = w.world().create("BareAdvert");
    auto* ad = bare->addComponent<InsideRewardAd>();
    w.world().step();
    Answers a;
    ad->ShowAds(a.take());
    EXPECT_EQ(a.got, std::vector<bool>{false});
    EXPECT_TRUE(log.contains("no \"ad_panel\""));
    EXPECT_EQ(w.soundVolume(), 1.0f);
}

TEST(InsideAdvert, TheShippedTrailerPlaysForTwelvePointTwoSecondsAndDecodes) {
    // The length given here is 0, yet the advert reports about 12.2 s, so it is taken from the
    // trailer itself.
    InsideWorld w(ClipSpec{0, true, /*shipped=*/true});
    EXPECT_NEAR(w.ad()->videoLenth, 12.2, 0.05);
    Answers a;
    w.ad()->ShowAds(a.take());
    // The count starts at 12.2 + 1 = 13.2 rounded up.
    EXPECT_EQ(w.text("InsideRewardAd/ad_panel/skipBtn/Text"), "14s");
    w.seconds(5);
    const eng::Image& frame = w.video()->frame();
    EXPECT_EQ(frame.width, 320);
    EXPECT_EQ(frame.height, 180);
    auto* raw = w.find("InsideRewardAd/ad_panel/video")->getComponent<eng::RawImage>();
    EXPECT_EQ(raw->texture(), w.video()->texture()) << "the frames show in the raw image";
    const auto [lo, hi] = std::minmax_element(frame.pixels.begin(), frame.pixels.end());
    EXPECT_GT(*hi - *lo, 100) << "a picture, not a blank";
    // Together with the 5 s above this is 15 s, past the 14 s count.
    w.seconds(10);
    EXPECT_TRUE(w.active("InsideRewardAd/finished_panel"));
}

}  // namespace
}  // namespace tt::test
