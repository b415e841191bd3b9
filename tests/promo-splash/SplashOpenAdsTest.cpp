// The splash and app-open adverts: the facade's refusals before Init, the one start-up call with
// its lines, the continuation run once whatever the splash answers, the app-open advert on a
// return from the background, and the extension's answers reaching the volumes on the main thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <thread>

#include "SplashWorld.h"
#include "engine/core/AppFocus.h"
#include "engine/core/Log.h"
#include "engine/platform/JavaProxy.h"
#include "engine/services/PlatformInfo.h"
#include "game/framework/save/SaveReadInfo.h"
#include "game/promo/ads/AdMobSplashOpenAds.h"
#include "game/promo/ads/AdmobExtClientAndroid.h"
#include "game/promo/ads/AdmobExtClientDefault.h"
#include "game/promo/ads/AdmobExtension.h"

namespace tt::test {
namespace {

using Calls = std::vector<std::string>;

// Compares whole strings, arguments included, so "showSplash 6.000000" does not match a call with
// another time.
bool has(const Calls& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// Where `line` comes in the captured log; npos when it is not there.
std::size_t lineAt(const eng::LogCapture& log, const std::string& line) {
    // Matches part of a line and returns its index, so that tests can compare the order of two
    // lines. A missing line gives npos, the largest value, which sorts after every real index.
    const auto& lines = log.lines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(line) != std::string::npos) return i;
    return std::string::npos;
}

// Fixture for the wrapper and the extension behind it. A test either puts in a recording client,
// which notes calls and answers nothing by itself, or leaves the phone's client in place, whose
// platform calls show up in standInCalls().
class SplashOpenAds : public SplashWorld {
protected:
    std::shared_ptr<RecordingClient> recording() {
        // The client is shared with the extension, so the test can read its calls afterwards. It
        // has to be put in before start(), which makes the first calls.
        auto client = std::make_shared<RecordingClient>();
        AdmobExtension::Instance().SetClient(client);
        return client;
    }
    void start() {
        // Counts the runs instead of setting a flag, so a continuation that ran twice would be
        // noticed.
        AdMobSplashOpenAds::Instance()->InitAndSplashAds([this] { ++finished; });
    }
    void backAndForth() {
        eng::AppFocus& focus = world.engine().service<eng::AppFocus>();
        focus.setBackground(true);
        // One frame passes in the background, and none after the return: the caller steps on and
        // so controls how much of the delay has gone by.
        world.step();
        focus.setBackground(false);
    }
    int finished = 0;
};

TEST_F(SplashOpenAds, BeforeInitTheFacadeRefusesEverythingAndTheSplashCompletesAtOnce) {
    auto client = recording();
    AdmobExtension& ext = AdmobExtension::Instance();
    int completed = 0;
    auto token = ext.SplashCompleteCallback.subscribe([&] { ++completed; });
    // Init has not been called. Each of these calls must stop in the facade, but ShowSplash still
    // reports completion, or a caller waiting for the splash would hang.
    ext.InitSplash("splash-unit");
    ext.ShowSplash(6);
    ext.CacheOpenAd("open-unit", 1);
    ext.ShowOpenAd();
    ext.AddTestDevice("device");
    EXPECT_FALSE(ext.IsInBackground());
    EXPECT_FALSE(ext.IsFromBackground());
    EXPECT_EQ(completed, 1);
    // The message is built only when the check fails, and then the list has a first element to
    // print.
    EXPECT_TRUE(client->calls.empty()) << client->calls.front();

    // The phone's client makes no platform call either, and a return from the background shows nothing.
    AdmobExtension::Instance().SetClient(std::make_shared<AdmobExtClientAndroid>());
    // Asking for the instance creates the wrapper, so there is something to react to the return
    // that follows.
    AdMobSplashOpenAds::Instance();
    backAndForth();
    // Half a second is longer than the 0.2 s between a return and its advert, so a late call would
    // be seen.
    world.stepSeconds(0.5);
    EXPECT_TRUE(standInCalls().empty()) << standInCalls().front();
}

TEST_F(SplashOpenAds, TheOneCallStartsTheExtensionWithTheUnitsAndPrintsItsLines) {
    auto client = recording();
    eng::LogCapture log;
    start();
    // The whole list is compared, so order matters too: Init comes before any unit is used, and
    // the splash is shown before the open advert is loaded.
    EXPECT_EQ(client->calls,
              (Calls{"Init", "InitSplash splash-unit", "ShowSplash 6", "CacheOpenAd open-unit 1"}));
    const std::size_t init = lineAt(log, "init splash splash-unit");
    const std::size_t show = lineAt(log, "call show splash timeout 6f");
    const std::size_t cache = lineAt(log, "call cache open-unit");
    // Only the last index needs this check. A missing cache line would be npos and satisfy the
    // comparison, while a missing earlier line fails it.
    ASSERT_NE(cache, std::string::npos);
    EXPECT_LT(init, show);
    EXPECT_LT(show, cache);
    EXPECT_EQ(finished, 0) << "the continuation waits for the splash";

    // A second call changes nothing: no calls, no second set of listeners.
    start();
    EXPECT_EQ(client->calls.size(), 4u);
    EXPECT_TRUE(log.contains("InitAndSplashAds was called again"));
    AdmobExtension::Instance().OnSplashComplete();
    // A second set of listeners would have run the continuation twice for this one completion.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(log.contains("Splash Complete"));
}

// Each way the splash can end runs the continuation exactly once, at its first answer; with no
// answer at all the back-stop runs it 8 s (unscaled) after the splash was asked for.
TEST_F(SplashOpenAds, TheContinuationRunsOnceWhateverTheSplashAnswers) {
    struct Case {
        const char* name;
        bool fails;
        bool completes;
    };
    for (const Case& c : {Case{"failure then completion", true, true}, Case{"failure alone", true, false},
                          Case{"completion alone", false, true}}) {
        SCOPED_TRACE(c.name);
        // A world of its own per case gives a new extension and wrapper; otherwise the second
        // start-up call would be ignored. The units and the client must then be set again.
        eng::TestWorld own(1.0 / 60.0);
        setUnits(kUnits);
        AdmobExtension::Instance().SetClient(std::make_shared<RecordingClient>());
        int runs = 0;
        AdMobSplashOpenAds::Instance()->InitAndSplashAds([&] { ++runs; });
        // One second in, the splash has not answered and the back-stop is not due, so nothing may
        // have run.
        own.stepSeconds(1.0);
        EXPECT_EQ(runs, 0);
        eng::LogCapture log;
        if (c.fails) AdmobExtension::Instance().OnSplashFailed("no fill");
        if (c.completes) AdmobExtension::Instance().OnSplashComplete();
        EXPECT_EQ(runs, 1);
        if (c.fails) {
            EXPECT_TRUE(log.contains("Splash failed no fill"));
        }
        // Ten seconds in all, well past the eight of the back-stop, which must have been made
        // harmless by the first answer.
        own.stepSeconds(9.0);
        EXPECT_EQ(runs, 1) << "the back-stop does not run it again";
    }
}

TEST_F(SplashOpenAds, ASplashThatNeverAnswersIsEndedByTheBackstopAfterEightSeconds) {
    recording();
    world.engine().time().setTimeScale(0);  // unscaled: a paused game does not hold it up
    start();
    world.step(474);  // 7.9 s of frames
    EXPECT_EQ(finished, 0);
    // 474 frames at 60 a second are 7.9 s, and 9 more make 483 frames or 8.05 s, so the back-stop
    // has to fire within these nine.
    world.step(9);
    EXPECT_EQ(finished, 1);
    // An answer that comes after the back-stop must not start the game a second time.
    AdmobExtension::Instance().OnSplashComplete();
    EXPECT_EQ(finished, 1);
}

TEST_F(SplashOpenAds, EmptyUnitsTurnThePhoneClientsAdvertsOff) {
    struct Case {
        const char* units;
        bool splashShown;
        bool completesAtOnce;
    };
    // With no splash unit the splash is over at once, inside the start-up call; with no open unit
    // the splash runs as usual and just the app-open advert is left out.
    for (const Case& c : {Case{R"({"Ad_splash": "", "Ad_open": "open-unit"})", false, true},
                          Case{R"({"Ad_splash": "splash-unit", "Ad_open": ""})", true, false}}) {
        SCOPED_TRACE(c.units);
        eng::TestWorld own(1.0 / 60.0);
        setUnits(c.units);
        int runs = 0;
        AdMobSplashOpenAds::Instance()->InitAndSplashAds([&] { ++runs; });
        const Calls calls = standInCalls();
        EXPECT_TRUE(has(calls, "init"));
        EXPECT_EQ(has(calls, "showSplash 6.000000"), c.splashShown);
        EXPECT_EQ(has(calls, "initSplash splash-unit"), c.splashShown);
        // Each case leaves one unit empty, so the app-open advert is loaded exactly when the
        // splash is not shown.
        EXPECT_EQ(has(calls, "cacheOpenAds open-unit 1"), c.splashShown == false);
        EXPECT_EQ(runs, c.completesAtOnce ? 1 : 0);
        EXPECT_TRUE(stepUntil([&] { return runs == 1; }));
        // Either empty unit clears the client's validity: a return from the background asks for nothing.
        own.engine().service<eng::AppFocus>().setBackground(true);
        own.step();
        own.engine().service<eng::AppFocus>().setBackground(false);
        own.stepSeconds(0.5);
        EXPECT_FALSE(has(standInCalls(), "showOpenAd"));
    }
}

TEST_F(SplashOpenAds, AReturnFromTheBackgroundShowsTheAppOpenAdvertAfterAFifthOfASecond) {
    start();
    // The splash has to be over before the trip, so that its own answers do not mix with those of
    // the app-open advert.
    ASSERT_TRUE(stepUntil([&] { return finished == 1; }));
    // The volumes as each answer leaves them (the wrapper hears first).
    float whileShown = -1, afterClose = -1;
    AdmobExtension& ext = AdmobExtension::Instance();
    auto shown = ext.OpenAdShowedCallback.subscribe([&] { whileShown = soundVolume() + musicVolume(); });
    auto closed = ext.OpenAdCompleteCallback.subscribe([&] { afterClose = soundVolume() + musicVolume(); });
    eng::LogCapture log;
    backAndForth();
    EXPECT_TRUE(log.contains("try to show open ad"));
    world.stepSeconds(0.15);
    EXPECT_FALSE(has(standInCalls(), "showOpenAd")) << "not before 0.2 s";
    // 0.15 s and 0.1 s make 0.25 s, just past the delay of 0.2 s.
    world.stepSeconds(0.1);
    EXPECT_TRUE(has(standInCalls(), "showOpenAd"));
    ASSERT_TRUE(stepUntil([&] { return afterClose >= 0; }));
    EXPECT_TRUE(log.contains("open ad showed"));
    EXPECT_TRUE(log.contains("open ad complete"));
    EXPECT_EQ(whileShown, 0.0f) << "muted while it is up";
    EXPECT_EQ(afterClose, 2.0f);
    EXPECT_EQ(soundVolume(), 1.0f);
    EXPECT_EQ(musicVolume(), 1.0f);
}

TEST_F(SplashOpenAds, FocusComingBackWithoutABackgroundTripShowsNothing) {
    start();
    ASSERT_TRUE(stepUntil([&] { return finished == 1; }));
    eng::LogCapture log;
    eng::AppFocus& focus = world.engine().service<eng::AppFocus>();
    // Focus is lost without the app going to the background, as under a system dialog, so the
    // client must not report a return.
    focus.setFocused(false);
    world.step();
    focus.setFocused(true);
    world.stepSeconds(0.5);
    EXPECT_FALSE(log.contains("try to show open ad"));
    EXPECT_FALSE(has(standInCalls(), "showOpenAd"));
}

TEST_F(SplashOpenAds, TwoReturnsCloseTogetherAskForOneAdvert) {
    auto client = recording();
    start();
    // The wrapper asks the client whether the app comes from the background, so the recording
    // client has to be told to say yes.
    client->fromBackground = true;
    auto* wrapper = AdMobSplashOpenAds::Instance();
    wrapper->onApplicationFocus(true);
    world.stepSeconds(0.1);
    // The second return comes 0.1 s after the first, while the first advert is still waiting out
    // its 0.2 s, so the two must share one request.
    wrapper->onApplicationFocus(true);
    world.stepSeconds(0.5);
    EXPECT_EQ(std::count(client->calls.begin(), client->calls.end(), "ShowOpenAd"), 1);
}

// The extension answers on its own thread; the volumes change only in the main thread's frame.
TEST_F(SplashOpenAds, AnswersFromAnotherThreadChangeTheVolumesOnlyOnTheMainThread) {
    auto client = std::make_shared<AdmobExtClientAndroid>();
    AdmobExtension::Instance().SetClient(client);
    start();
    ASSERT_TRUE(stepUntil([&] { return finished == 1; }));
    world.step();
    // join() returns once the call has ended, so the unchanged volume below shows that the answer
    // was queued and not that the thread was slow.
    std::thread([client] { client->invoke("OnOpenAdShowed", {}); }).join();
    EXPECT_EQ(soundVolume(), 1.0f) << "not before the main thread runs it";
    world.step();
    EXPECT_EQ(soundVolume(), 0.0f);
    EXPECT_EQ(musicVolume(), 0.0f);
    std::thread([client] { client->invoke("OnOpenAdComplete", {}); }).join();
    world.step();
    EXPECT_EQ(soundVolume(), 1.0f);
    EXPECT_EQ(musicVolume(), 1.0f);
}

TEST_F(SplashOpenAds, TheDefaultClientCompletesTheSplashAndAnswersTrue) {
    AdmobExtension::Instance().SetClient(std::make_shared<AdmobExtClientDefault>());
    // No frame is stepped: this client completes the splash inside the call, so the continuation
    // has already run on return.
    start();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(AdmobExtension::Instance().IsInBackground());
    EXPECT_TRUE(AdmobExtension::Instance().IsFromBackground());
}

TEST(SplashVersions, DottedPartsCompareAsNumbers) {
    struct Case {
        const char* recorded;
        const char* current;
        bool atLeast;
    };
    // As text "10" sorts before "9", but as a number it is larger, so 0.0.10 is at least 0.0.9. A
    // missing part counts as zero, which makes 1.2 equal to 1.2.0.
    for (const Case& c :
         {Case{"1.0.0", "1.0.0", true}, Case{"0.0.10", "0.0.9", true}, Case{"0.0.9", "0.0.10", false},
          Case{"1.2", "1.2.0", true}, Case{"1.10", "1.9.9", true}, Case{"2.0", "10.0", false},
          Case{"1.0.1", "1.0", true}})
        EXPECT_EQ(AdMobSplashOpenAds::IsAtLeast(c.recorded, c.current), c.atLeast)
            << c.recorded << " vs " << c.current;
}

TEST_F(SplashOpenAds, TheRecordedStoreVersionIsPrintedBesideTheAppsAndCompared) {
    // A reference into the saved data, so each new value below is what the wrapper reads on its
    // next call.
    MyDataInfo& info = SaveReadInfo::Instance()->DataInfo();
    AdMobSplashOpenAds* ads = AdMobSplashOpenAds::Instance();
    eng::LogCapture log;
    info.storeVersion_ios = "0.0.1";
    // The recorded version must be at least the app's own: 0.0.1 is below it and 99.0 above, and
    // an absent record counts as not reviewed.
    EXPECT_FALSE(ads->IsReviewed_IOS());
    EXPECT_TRUE(log.contains("0.0.1   " + eng::PlatformInfo::appVersion()));
    info.storeVersion_ios = "99.0";
    EXPECT_TRUE(ads->IsReviewed_IOS());
    info.storeVersion_ios = std::nullopt;
    EXPECT_FALSE(ads->IsReviewed_IOS()) << "no record";
}

}  // namespace
}  // namespace tt::test
