// The analytics wrapper over the analytics SDK stand-in and the native bridges (alert plugin,
// utility plugin, user centre) over the "Java" stand-ins, on both platform paths.
#include <algorithm>
#include <thread>

#include "AdsWorld.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/services/Files.h"
#include "engine/services/PlatformInfo.h"
#include "engine/services/UrlOpener.h"
#include "game/framework/analytics/AnalyticsService.h"
#include "game/framework/analytics/MyFlurry.h"
#include "game/framework/native/AlertCloseListener.h"
#include "game/framework/native/GameObjectDelegate.h"
#include "game/framework/native/LumoUser.h"
#include "game/framework/native/LumoUserClient.h"
#include "game/framework/native/LumoUtils.h"
#include "game/framework/native/LumoUtilsClient.h"
#include "game/framework/native/MyAlert.h"
#include "game/framework/native/NativeBridge.h"
#include "game/promo/ads/AdMobInterstitialAds.h"

namespace tt::test {
namespace {

// sdk() here hides the AdsWorld one, so in these tests it means the analytics SDK and not the
// advert SDK. events() returns a copy, so events logged later do not change a list already taken.
class Analytics : public AdsWorld {
protected:
    eng::AnalyticsSdk& sdk() { return AnalyticsService::Get().sdk(); }
    std::vector<eng::AnalyticsEvent> events() { return sdk().events(); }
};

// The check is scripted to take 30 ms before InitFirebase() starts it, which leaves a window for
// calls made too soon. In that window LogEvent is dropped but StartTime is kept, so three events
// are expected: entry, exit and the timer, which logs once at EndTime under its own name.
TEST_F(Analytics, EventsAreDroppedBeforeTheCheckAndLoggedByExactNameAfterIt) {
    sdk().scriptCheck(eng::AnalyticsSdk::kAvailable, 30ms);
    MyFlurry::Instance()->InitFirebase();
    MyFlurry::LogEvent("too early");
    MyFlurry::StartTime("Floor1楼场景时长");
    ASSERT_TRUE(stepUntil([] { return MyFlurry::isFirebaseInit(); }));
    MyFlurry::LogEvent("Floor1楼场景进入");
    world.stepSeconds(2.0);
    MyFlurry::LogEvent("Floor1楼场景退出");
    MyFlurry::EndTime("Floor1楼场景时长");

    auto logged = events();
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[0].name, "Floor1楼场景进入");
    EXPECT_EQ(logged[1].name, "Floor1楼场景退出");
    EXPECT_EQ(logged[2].name, "Floor1楼场景时长");
    EXPECT_EQ(logged[2].parameter, std::optional<std::string>("time"));
    // Started before readiness, still timed: at least the 2 s stepped, plus the wait for the check.
    EXPECT_GE(logged[2].value, 2.0);
    EXPECT_LT(logged[2].value, 10.0);
    std::string file = eng::Files::read(dataDir / eng::AnalyticsSdk::kFileName).value_or("");
    EXPECT_NE(file.find("Floor1楼场景进入"), std::string::npos) << file;
    EXPECT_NE(file.find("\"time\""), std::string::npos) << file;
    EXPECT_EQ(file.find("too early"), std::string::npos);
}

// A failed check leaves isFirebaseInit() false, so the wait is on the logged status instead.
// EndTime must still remove its timer although no event is sent, or timers would pile up while
// analytics is unavailable.
TEST_F(Analytics, TimersAreRemovedWhetherOrNotAnalyticsIsReadyAndUnknownNamesAreLogged) {
    sdk().scriptCheck(2, 5ms);
    eng::LogCapture log;
    MyFlurry::Instance()->InitFirebase();
    ASSERT_TRUE(stepUntil([&] { return log.contains("status 2"); })) << "the failed check is logged";
    EXPECT_FALSE(MyFlurry::isFirebaseInit());
    MyFlurry::StartTime("lobby");
    world.step(10);
    MyFlurry::EndTime("lobby");  // discarded
    EXPECT_TRUE(AnalyticsService::Get().timers.empty());
    // Cleared so that the message found next can only come from the second EndTime.
    log.clear();
    MyFlurry::EndTime("lobby");
    EXPECT_TRUE(log.contains("计时器的键名不存在")) << "ending a timer that is not running";
    MyFlurry::LogEvent("开始按钮");
    EXPECT_TRUE(events().empty());
}

class NativeBridges : public AdsWorld {
protected:
    // Switches to the phone path and installs a presenter that answers each dialog at once with
    // `button`. Each call makes a new presenter with an empty request list, which the cases with a
    // fresh world count on. The fixture's destructor puts the platform back.
    void actAsPhone(int button) {
        eng::PlatformInfo::setActAsPhone(true);
        presenter = std::make_shared<ButtonPresenter>(button);
        NativeBridge::Get().setAlertPresenter(presenter);
    }
    std::vector<std::string> calls(const char* className) {
        return NativeBridge::Get().findClass(className)->calls();
    }
    std::shared_ptr<ButtonPresenter> presenter;
};

// The presenter presses index 1 in both dialogs, which this plugin reports as -2, even for the
// alert that offers only OK. Two such log lines prove that both answers came through; a single
// "rating -2" then shows that the second did not reach the first dialog's handler.
TEST_F(NativeBridges, AlertPluginAnswersEachDialogsOwnHandlerOnTheMainThread) {
    actAsPhone(1);
    std::vector<std::string> answers;
    auto main = std::this_thread::get_id();
    bool allOnMain = true;
    eng::LogCapture log;
    // The first two strings are the title and message and the rest are the buttons, which is why
    // the plugin asks for at least three.
    MyAlert::ShowAlertDialog({"Rate", "Please", "Later", "Now"}, [&](int index) {
        answers.push_back("rating " + std::to_string(index));
        allOnMain = allOnMain && std::this_thread::get_id() == main;
    });
    // The network-error alert sets no handler: its answer must not reach the rating handler.
    MyAlert::ShowAlertDialog({"Connect Error", "No network", "OK"});
    // Both dialogs are answered (each with the second button, as the phone's dialog reports it:
    // -2) before the handlers are looked at.
    ASSERT_TRUE(stepUntil([&] {
        const auto& lines = log.lines();
        return std::count(lines.begin(), lines.end(), "Button tapped: -2") == 2;
    }));
    EXPECT_EQ(answers, std::vector<std::string>{"rating -2"});
    EXPECT_TRUE(allOnMain);
    ASSERT_EQ(presenter->requests.size(), 2u);
    EXPECT_EQ(presenter->requests[0].buttons, (std::vector<std::string>{"Later", "Now"}));
    EXPECT_EQ(presenter->requests[1].title, "Connect Error");
    EXPECT_EQ(
        NativeBridge::Get().findClass(MyAlert::pluginName)->getStatic("mainActivity").as<eng::JavaObject>(),
        NativeBridge::Get().currentActivity());
}

TEST_F(NativeBridges, AlertDialogRefusesTooFewStringsAndOtherPlatforms) {
    struct Case {
        const char* name;
        bool phone;
        std::vector<std::string> strings;
        const char* logged;
        std::size_t shown;
    };
    const Case cases[] = {
        {"two strings", true, {"t", "m"}, "AlertView requires at least 3 strings", 0},
        {"desktop", false, {"t", "m", "OK"}, "AlertView not supported on this platform", 0},
        {"three strings", true, {"t", "m", "OK"}, nullptr, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::TestWorld fresh;
        actAsPhone(0);
        // Comes after actAsPhone(), which turns the phone path on; the other way round the desktop
        // case would run as a phone.
        eng::PlatformInfo::setActAsPhone(c.phone);
        eng::LogCapture log;
        int handled = 0;
        MyAlert::ShowAlertDialog(c.strings, [&](int) { ++handled; });
        // A shown dialog's answer comes back through the main thread's queue: waited for, however
        // busy the machine; then nothing more may arrive.
        if (c.shown) {
            EXPECT_TRUE(stepUntil([&] { return handled == static_cast<int>(c.shown); }));
        }
        settle(40ms);
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged));
        }
        EXPECT_EQ(presenter->requests.size(), c.shown);
        EXPECT_EQ(handled, static_cast<int>(c.shown));
    }
}

// sdk() is the advert SDK here. With nothing loaded the fake-reward show differs from ShowAds:
// ShowAds runs its callback at once, while this one raises an alert and drops the callback.
TEST_F(NativeBridges, InterstitialNetworkErrorAlertGoesThroughThePluginWithoutAHandler) {
    actAsPhone(0);
    sdk().setDefaultOutcome(eng::AdFormat::Interstitial, outcome(false));
    bool ran = false;
    AdMobInterstitialAds::ShowAds_FakeReward([&] { ran = true; });
    ASSERT_TRUE(stepUntil([&] { return !presenter->requests.empty(); })) << "the error alert shows";
    settle(40ms);
    EXPECT_FALSE(ran) << "the fake-reward show drops its callback when nothing is loaded";
    ASSERT_EQ(presenter->requests.size(), 1u);
    EXPECT_EQ(presenter->requests[0].title, "Connect Error");
    EXPECT_EQ(presenter->requests[0].buttons, std::vector<std::string>{"OK"});
}

// This plugin hands back the plain button index, so pressing the second button gives 1, unlike the
// -2 of the alert plugin. In the rating dialog index 1 is the yes button, which both runs the
// closed callback and opens the store page.
TEST_F(NativeBridges, UtilityAlertAnswersWithThePressedButtonThroughItsForwarder) {
    actAsPhone(1);
    std::vector<std::string> opened;
    // The backend writes to a local list, so it has to be taken out again before the test returns.
    eng::UrlOpener::setBackend([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    eng::PlatformInfo::setPackageId("com.toytower.test");
    std::vector<int> answers;
    LumoUtils::ShowAlert("t", "m", {"No", "Yes"}, [&](int index) { answers.push_back(index); });
    ASSERT_NE(world.find(AlertCloseListener::kObjectName), nullptr);
    ASSERT_TRUE(stepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<int>{1});

    bool closed = false;
    LumoUtils::ShowRateAlert([&] { closed = true; });
    ASSERT_TRUE(stepUntil([&] { return closed; }));
    EXPECT_EQ(presenter->requests.back().title, LumoUtils::rateUsEn.title);
    EXPECT_EQ(presenter->requests.back().buttons,
              (std::vector<std::string>{LumoUtils::rateUsEn.btnNo, LumoUtils::rateUsEn.btnYes}));
    // Waited for separately, so the test does not depend on whether the page opens before or after
    // the closed callback.
    ASSERT_TRUE(stepUntil([&] { return !opened.empty(); }));
    EXPECT_EQ(opened.back(), "market://details?id=com.toytower.test&showAllReviews=true");
    eng::UrlOpener::setBackend({});
    EXPECT_EQ(calls(LumoUtilsClient::kClassName).front(), "setActivity");
}

// The handler is set before the thread starts, and join() makes sure both answers have been sent
// before the frame. One step must then run both in the order they were sent, which fails if a
// later answer replaces an earlier one.
TEST_F(NativeBridges, TwoAlertAnswersInOneFrameBothRun) {
    actAsPhone(0);
    auto client = std::dynamic_pointer_cast<LumoUtilsClient>(LumoUtils::client());
    ASSERT_NE(client, nullptr);
    std::vector<int> answers;
    client->alertCloseListener->OnClosedCallback = [&](int index) { answers.push_back(index); };
    std::thread java([&] {
        client->alertCloseListener->invoke("OnClosed", {0});
        client->alertCloseListener->invoke("OnClosed", {1});
    });
    java.join();
    EXPECT_TRUE(answers.empty()) << "nothing runs on the plugin's thread";
    world.step();
    EXPECT_EQ(answers, (std::vector<int>{0, 1}));
}

// The fixture starts on the desktop path, so no client and no listener object are made. The answer
// callback is dropped, so callers must not wait for it off the phone.
TEST_F(NativeBridges, UtilitiesOffThePhoneOnlyLog) {
    eng::LogCapture log;
    bool answered = false;
    LumoUtils::ShowAlert("t", "m", {"OK"}, [&](int) { answered = true; });
    settle(20ms);
    EXPECT_FALSE(answered);
    EXPECT_EQ(LumoUtils::client(), nullptr);
    EXPECT_TRUE(log.contains("not supported on this platform"));
    EXPECT_EQ(world.find(AlertCloseListener::kObjectName), nullptr);
}

TEST_F(NativeBridges, UserCentreStartsAtStartUpAndRunsTheLastVerifyRequestOnTheMainThread) {
    // Has to come before the first frame, because the start-up hook makes the client there, and
    // only on the phone path.
    actAsPhone(1);
    world.step();  // the start-up hook makes the client
    auto client = std::dynamic_pointer_cast<LumoUserClient>(LumoUser::client());
    ASSERT_NE(client, nullptr);
    GameObjectDelegate* forwarder = client->delegateObj.get();
    ASSERT_NE(forwarder, nullptr);
    EXPECT_EQ(forwarder->gameObject()->name(), LumoUserClient::kDelegateName);
    EXPECT_TRUE(forwarder->gameObject()->hidden());
    EXPECT_EQ(calls("com.morvgames.qtot.MorvAppManager").front(), "changeActivity");

    std::vector<std::string> verified;
    LumoUser::ShowParentVerify([&] { verified.push_back("first"); });
    // Stored over the first request, whose callback is lost: no frame has run in between to
    // deliver its verification.
    LumoUser::ShowParentVerify([&] { verified.push_back("second"); });
    ASSERT_TRUE(stepUntil([&] { return verified.size() >= 2; }));
    settle(30ms);
    // Both verifications come after the second request: each runs the request now stored.
    EXPECT_EQ(verified, (std::vector<std::string>{"second", "second"}));

    LumoUser::LogEvent("floor", "time", 2.5);
    LumoUser::LogEvent("floor", "name", "Floor1");
    LumoUser::ShowUC();
    EXPECT_FALSE(LumoUser::IsLogined());
    auto analytics = calls("com.morvgames.analytics.MorvAnalyticsManager");
    // Entry 0 is the start call, so the two log calls need at least 3 entries.
    ASSERT_GE(analytics.size(), 3u);
    EXPECT_EQ(analytics[0], "start");
    // The number is written with six decimals: 2.5 becomes 2.500000.
    EXPECT_EQ(analytics[1], "logEvent floor time=2.500000");
}

// The check on `agreed` follows the call with no step in between, so an answer on a later frame
// fails the test. The desktop pass has no client and must answer all the same.
TEST_F(NativeBridges, PrivacyStepRunsItsCallbackBeforeReturningOnBothPlatforms) {
    for (bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        eng::TestWorld fresh(1.0 / 60.0, /*appStartupHooks=*/true);
        if (phone) actAsPhone(0);
        fresh.step();
        EXPECT_EQ(LumoUser::client() != nullptr, phone);
        bool agreed = false;
        LumoUser::ShowPrivacyAtFirst([&] { agreed = true; });
        EXPECT_TRUE(agreed);
        EXPECT_FALSE(LumoUser::IsLogined());
        eng::PlatformInfo::setActAsPhone(false);
    }
}

}  // namespace
}  // namespace tt::test
