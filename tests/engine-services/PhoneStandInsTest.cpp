#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "Pump.h"
#include "engine/core/Log.h"
#include "engine/platform/AdvertSdk.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/JavaClass.h"
#include "engine/platform/JavaProxy.h"
#include "engine/platform/standins/AdmobExtStandIn.h"
#include "engine/platform/standins/MorvAppManagerStandIn.h"
#include "engine/services/Files.h"

namespace eng {
namespace {

using namespace std::chrono_literals;

// Answers every dialog with a fixed button, recording what was asked, on the main thread.
class ScriptedPresenter : public AlertPresenter {
public:
    explicit ScriptedPresenter(int button) : button_(button) {}
    // The answer is given before this returns, so the request and the thread are recorded first.
    void present(const AlertRequest& request, std::function<void(int)> answer) override {
        requests.push_back(request);
        onMainThread = std::this_thread::get_id() == mainThread;
        answer(button_);
    }
    std::vector<AlertRequest> requests;
    // Taken at construction, so the presenter has to be made on the thread that counts as the main
    // one.
    std::thread::id mainThread = std::this_thread::get_id();
    bool onMainThread = false;

private:
    int button_;
};

// A callback proxy like the app's: notes the call and the thread it came on, then hands the
// result to the main thread.
class RecordingProxy : public JavaProxy {
public:
    // Keeps a reference to the queue, which has to outlive the proxy.
    RecordingProxy(std::string interfaceName, MainThreadQueue& queue)
        : JavaProxy(std::move(interfaceName)), queue_(queue) {}
    JavaValue invoke(const std::string& method, const JavaArgs& args) override {
        // This one name goes to the base class and is not recorded.
        if (method == "unknownCallback") return JavaProxy::invoke(method, args);
        // Compared here, on the calling thread. Inside the posted function the answer would be
        // that of the draining thread, which is the main one.
        bool offMain = std::this_thread::get_id() != mainThread_;
        // Keeps the method name and the first argument only, read as an int: onButtonTapped with
        // -2 becomes "onButtonTapped -2", and a call without arguments is just its name.
        std::string text = method + (args.empty() ? "" : " " + std::to_string(args[0].as<int>()));
        // The text and the flag are copied because the locals are gone when the queue is drained.
        // The proxy is captured as a bare pointer, so it has to be alive at that time.
        queue_.post([this, text, offMain] {
            calls.push_back(text);
            allOffMainThread = allOffMainThread && offMain;
        });
        return {};
    }
    std::vector<std::string> calls;
    // Also true when no call came at all, so it says something only next to a check that calls
    // arrived.
    bool allOffMainThread = true;

private:
    MainThreadQueue& queue_;
    std::thread::id mainThread_ = std::this_thread::get_id();
};

class JavaBridgeTest : public ::testing::Test {
protected:
    // Declared before the bridge, which is built on it, and so destroyed after it.
    MainThreadQueue queue;
    JavaBridge bridge{queue};
};

// The plugin reports its buttons as the phone's dialog does: -1, -2, -3 for the first, second
// and third, whatever the texts.
TEST_F(JavaBridgeTest, AlertPluginAnswersTheTappedButtonOnTheJavaThread) {
    JavaClass plugin("com.zentrix.kelvo.MyPlugin");
    JavaObject activity = JavaClass(JavaBridge::kPlayerClass).getStaticAs<JavaObject>("currentActivity");
    EXPECT_FALSE(activity.isNull());
    plugin.setStatic("mainActivity", activity);
    EXPECT_EQ(plugin.getStaticAs<JavaObject>("mainActivity"), activity);
    JavaObject instance = plugin.callStaticAs<JavaObject>("getInstance");
    // Asking twice has to give the same object.
    EXPECT_EQ(instance, plugin.callStaticAs<JavaObject>("getInstance"));
    // Each round taps another button: index 0, 1 and 2 are to come back as -1, -2 and -3, which is
    // -(button + 1).
    for (int button = 0; button < 3; ++button) {
        SCOPED_TRACE(button);
        auto presenter = std::make_shared<ScriptedPresenter>(button);
        bridge.setAlertPresenter(presenter);
        auto proxy = std::make_shared<RecordingProxy>("com.zentrix.kelvo.MyPlugin$AlertViewCallback", queue);
        // The first two strings are not buttons; the request the presenter sees is to list only
        // the last three.
        instance.callAs("showAlertView", std::vector<std::string>{"Rate", "Please", "Later", "Now", "Never"},
                        proxy);
        // An assertion, not an expectation, because the checks below make no sense before the
        // callback has arrived.
        ASSERT_TRUE(test::pumpUntil(queue, [&] { return !proxy->calls.empty(); }));
        EXPECT_EQ(proxy->calls,
                  (std::vector<std::string>{"onButtonTapped " + std::to_string(-(button + 1))}));
        EXPECT_TRUE(proxy->allOffMainThread);
        ASSERT_EQ(presenter->requests.size(), 1u);
        EXPECT_TRUE(presenter->onMainThread);
        EXPECT_EQ(presenter->requests[0].buttons, (std::vector<std::string>{"Later", "Now", "Never"}));
    }
}

// Goes through the other Java classes on one bridge. Here the alert reports the button's index
// unchanged, so the second button is "OnClosed 1", unlike the negative numbers of the plugin
// above.
TEST_F(JavaBridgeTest, UtilsAlertAndUserCentreCallBack) {
    bridge.setAlertPresenter(std::make_shared<ScriptedPresenter>(1));
    JavaClass utils("com.lumoworld.kelvo.android.LumoUtils");
    utils.callStaticAs("setActivity", bridge.currentActivity());
    auto listener =
        std::make_shared<RecordingProxy>("com.lumoworld.kelvo.android.LumoAlert$OnCloseListener", queue);
    utils.callStaticAs("showAlert", listener, "t", "m", std::vector<std::string>{"No", "Yes"});
    // Nothing is checked afterwards; the call only has to be accepted with a string and a bool.
    utils.callStaticAs("showToast", "hi", true);

    JavaObject manager =
        JavaClass("com.morvgames.qtot.MorvAppManager").callStaticAs<JavaObject>("getInstance");
    manager.callAs("changeActivity", bridge.currentActivity());
    manager.callAs("showUC");
    EXPECT_FALSE(manager.callAs<bool>("needLogin"));
    auto verified = std::make_shared<RecordingProxy>("com.morvgames.qtot.IParentVerifiedCallback", queue);
    manager.callAs("needParentVerify", verified);

    JavaObject analytics =
        JavaClass("com.morvgames.analytics.MorvAnalyticsManager").callStaticAs<JavaObject>("getInstance");
    analytics.callAs("start");
    analytics.callAs("logEvent", "floor", "time", 2.5);

    // Both callbacks are waited for together, since nothing here fixes which of them comes first.
    ASSERT_TRUE(test::pumpUntil(queue, [&] { return !listener->calls.empty() && !verified->calls.empty(); }));
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"OnClosed 1"}));
    EXPECT_EQ(verified->calls, (std::vector<std::string>{"onParentVerified"}));
    EXPECT_TRUE(listener->allOffMainThread && verified->allOffMainThread);
    // The analytics calls raise no callback, so they are read from the class's own record. The 2.5
    // is expected there with six decimals, as 2.500000.
    auto calls = bridge.findClass("com.morvgames.analytics.MorvAnalyticsManager")->calls();
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "logEvent floor time=2.500000"}));
}

TEST_F(JavaBridgeTest, UnknownClassesMethodsAndBadArgumentsFailAsBridgeCallsFail) {
    // Each failing call is wrapped in a function, so that it throws inside EXPECT_THROW and not
    // while the table is being built.
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"unknown class", [] { JavaClass("com.example.Nope"); }},
        {"unknown static method", [] { JavaClass("com.zentrix.kelvo.MyPlugin").callStaticAs("nope"); }},
        {"unknown instance method",
         [] {
             JavaClass("com.zentrix.kelvo.MyPlugin").callStaticAs<JavaObject>("getInstance").callAs("nope");
         }},
        {"wrong argument type",
         [] { JavaClass("com.lumoworld.kelvo.android.LumoUtils").callStaticAs("showToast", 1, 2); }},
        {"wrong result type",
         [] {
             // needLogin gives a bool, so asking for an int has to fail instead of being
             // converted.
             JavaClass("com.morvgames.qtot.MorvAppManager")
                 .callStaticAs<JavaObject>("getInstance")
                 .callAs<int>("needLogin");
         }},
        {"null object", [] { JavaObject().callAs("showUC"); }},
        {"too few alert strings",
         [] {
             // Two strings leave none over for a button.
             JavaClass("com.zentrix.kelvo.MyPlugin")
                 .callStaticAs<JavaObject>("getInstance")
                 .callAs("showAlertView", std::vector<std::string>{"t", "m"}, std::shared_ptr<JavaProxy>());
         }},
        {"unknown constructor", [] { JavaObject::create("com.zentrix.kelvo.MyPlugin", {}); }},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so that a line logged by an earlier one cannot count for
        // this one.
        LogCapture log;
        EXPECT_THROW(c.call(), JavaException) << c.name;
        EXPECT_FALSE(log.lines().empty()) << c.name << ": the failure is logged";
    }
}

TEST_F(JavaBridgeTest, AdvertExtensionRaisesItsCallbacks) {
    auto ext = bridge.standIn<AdmobExtStandIn>("com.lumoworld.kelvo.admobext.AdmobExt");
    ext->setScript(AdmobExtScript{10ms, false, true, 10ms, 10ms});
    JavaObject adExt = JavaObject::create("com.lumoworld.kelvo.admobext.AdmobExt", {});
    auto client = std::make_shared<RecordingProxy>("com.lumoworld.kelvo.admobext.AdmobExt$IAdsClient", queue);
    adExt.callAs("init", bridge.currentActivity(), client);
    adExt.callAs("initSplash", "splash-unit");
    adExt.callAs("showSplash", 6.0f);
    adExt.callAs("cacheOpenAds", "open-unit", 1);
    // Its timings run on the game's clock: nothing is due before it is told the time.
    ext->tick(0.005);
    // showing() is empty when no advert is up, so it is tested before its splash flag is read.
    ASSERT_TRUE(ext->showing() && ext->showing()->splash) << "the splash is up";
    // One second is far beyond the 10 ms delays in the script, so the splash ends and the cached
    // advert loads within this single tick. Those are the two callbacks waited for next.
    ext->tick(1.0);
    EXPECT_FALSE(ext->showing());
    ASSERT_TRUE(test::pumpUntil(queue, [&] { return client->calls.size() >= 2; }));
    EXPECT_FALSE(adExt.callAs<bool>("isFromBackground"));
    // isFromBackground is false until the app has gone to the background and come back, which
    // these two calls act out.
    ext->setAppInBackground(true);
    EXPECT_TRUE(adExt.callAs<bool>("isAppBackground"));
    ext->setAppInBackground(false);
    EXPECT_TRUE(adExt.callAs<bool>("isFromBackground"));
    adExt.callAs("showOpenAd");
    ext->tick(1.0);
    ASSERT_TRUE(ext->showing() && !ext->showing()->splash) << "the app-open advert is up";
    ext->tick(2.0);
    ASSERT_TRUE(test::pumpUntil(queue, [&] { return client->calls.size() >= 4; }));
    // Only the first four calls are compared, so a later one does no harm. The assertion above
    // makes sure that there are four; with fewer, the range would run past the end of the list.
    EXPECT_EQ(std::vector<std::string>(client->calls.begin(), client->calls.begin() + 4),
              (std::vector<std::string>{"OnSplashComplete", "OnOpenAdLoaded", "OnOpenAdShowed",
                                        "OnOpenAdComplete"}));
    EXPECT_TRUE(client->allOffMainThread);
}

// Records the SDK's events as the app's wrappers do: noted on the worker thread, acted on in the
// main thread's drain.
struct AdRecorder {
    explicit AdRecorder(MainThreadQueue& q) : queue(q) {}
    MainThreadQueue& queue;
    std::thread::id mainThread = std::this_thread::get_id();
    // Atomic because it is written on whichever thread the SDK calls from, while the test reads it
    // on its own.
    std::atomic<bool> anyOnMainThread{false};
    std::vector<std::string> events;  // main thread only

    AdListener listener() {
        // Every callback below gets a copy of this function, but the copies point to the one
        // recorder and so fill the same list. The thread is compared before posting, as the posted
        // part runs in the drain.
        auto note = [this](std::string event) {
            if (std::this_thread::get_id() == mainThread) anyOnMainThread = true;
            queue.post([this, event] { events.push_back(event); });
        };
        AdListener l;
        l.loaded = [note] { note("loaded"); };
        l.failedToLoad = [note](const AdError&) { note("failedToLoad"); };
        l.opened = [note] { note("opened"); };
        l.earnedReward = [note](const AdReward&) { note("reward"); };
        l.closed = [note] { note("closed"); };
        l.failedToShow = [note](const AdError&) { note("failedToShow"); };
        return l;
    }
};

TEST(AdvertSdk, ScriptedOutcomesArriveOnTheWorkerAndReachTheMainThread) {
    struct Case {
        const char* name;
        AdFormat format;
        AdOutcome outcome;
        std::vector<std::string> expected;
    };
    // The base outcome: an advert that loads, shows and pays. Each variant below changes a single
    // field, so a case that fails points to that field. The interstitial case uses the base
    // unchanged, to show that the format alone keeps the reward away.
    AdOutcome fill{true, 5ms, false, true, 5ms};
    AdOutcome noFill = fill;
    noFill.fill = false;
    AdOutcome showFails = fill;
    showFails.showFails = true;
    AdOutcome noReward = fill;
    noReward.reward = false;
    AdOutcome slow = fill;
    slow.loadDelay = 80ms;
    const Case cases[] = {
        {"rewarded, watched", AdFormat::Rewarded, fill, {"loaded", "opened", "reward", "closed"}},
        {"rewarded, skipped", AdFormat::Rewarded, noReward, {"loaded", "opened", "closed"}},
        {"interstitial never pays", AdFormat::Interstitial, fill, {"loaded", "opened", "closed"}},
        {"no fill", AdFormat::Interstitial, noFill, {"failedToLoad"}},
        {"show fails", AdFormat::RewardedInterstitial, showFails, {"loaded", "failedToShow"}},
        {"slow load", AdFormat::Rewarded, slow, {"loaded", "opened", "reward", "closed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new queue and SDK for each case, so no script or late event carries over. The queue
        // comes first and is thus destroyed last, after the SDK that leads to posts on it.
        MainThreadQueue queue;
        AdvertSdk sdk;
        std::atomic<bool> initDone{false};
        sdk.initialize([&] { initDone = true; });
        sdk.script(c.format, c.outcome);
        AdRecorder recorder{queue};
        auto advert = sdk.create(c.format, "unit");
        advert->setListener(recorder.listener());
        advert->load();
        EXPECT_FALSE(advert->isLoaded()) << "a load never ends inside the call";
        // Either "loaded" or "failedToLoad" ends this wait. Its result is not checked, because a
        // timeout shows up when the events are compared.
        test::pumpUntil(queue, [&] { return !recorder.events.empty(); });
        // With no fill there is nothing to show, and the list has to stay at "failedToLoad".
        if (advert->isLoaded()) advert->show();
        test::pumpUntil(
            queue, [&] { return recorder.events.size() >= c.expected.size(); }, 3s);
        // The condition is never true, so this drains for the full 20 ms and would pick up a
        // surplus event.
        test::pumpUntil(
            queue, [] { return false; }, 20ms);  // nothing more may come
        EXPECT_EQ(recorder.events, c.expected);
        EXPECT_FALSE(recorder.anyOnMainThread);
        EXPECT_TRUE(initDone);
    }
}

TEST(AdvertSdk, RewardedInterstitialLoadsThroughItsCallbackAndShowsWithRewardCallback) {
    MainThreadQueue queue;
    AdvertSdk sdk;
    // This outcome, without a fill, is meant for the first load only. The second load is made
    // without a new script and is expected to succeed.
    sdk.script(AdFormat::RewardedInterstitial, AdOutcome{false, 5ms, false, true, 5ms});
    std::shared_ptr<Advert> loaded;
    std::optional<AdError> error;
    std::atomic<int> answers{0};
    auto done = [&](std::shared_ptr<Advert> advert, std::optional<AdError> e) {
        // The advert and the error are copied, since the parameters end with the callback. The
        // rest is captured by reference and belongs to the test body, which waits for the result.
        queue.post([&, advert, e] {
            loaded = advert;
            error = e;
        });
        ++answers;
    };
    sdk.loadRewardedInterstitial("unit", done);
    ASSERT_TRUE(test::pumpUntil(queue, [&] { return error.has_value(); }));
    EXPECT_EQ(loaded, nullptr);
    error.reset();
    sdk.loadRewardedInterstitial("unit", done);
    ASSERT_TRUE(test::pumpUntil(queue, [&] { return loaded != nullptr; }));
    AdRecorder recorder{queue};
    loaded->setListener(recorder.listener());
    std::atomic<bool> rewarded{false};
    // The reward is reported twice over: to this function and to the listener's earnedReward. The
    // flag is set directly on the calling thread, without the queue, and so is atomic.
    loaded->show([&](const AdReward&) { rewarded = true; });
    ASSERT_TRUE(test::pumpUntil(queue, [&] { return recorder.events.size() >= 3; }));
    EXPECT_TRUE(rewarded);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"opened", "reward", "closed"}));
}

TEST(AdvertSdk, PlaceholderPaysOnlyAfterTheCountdown) {
    // The same steps run twice, with only the time before closing changed.
    for (bool waitOut : {true, false}) {
        SCOPED_TRACE(waitOut ? "countdown finished" : "closed early");
        MainThreadQueue queue;
        AdvertSdk sdk;
        // With a countdown of 3 seconds, the update by 3.5 below finishes it and the one by 1.0
        // does not.
        sdk.setPlaceholderMode(true, 3);
        AdRecorder recorder{queue};
        auto advert = sdk.create(AdFormat::Rewarded, "unit");
        advert->setListener(recorder.listener());
        advert->load();
        ASSERT_TRUE(test::pumpUntil(queue, [&] { return advert->isLoaded(); }));
        advert->show();
        auto placeholder = sdk.placeholder();
        ASSERT_NE(placeholder, nullptr);
        placeholder->update(waitOut ? 3.5 : 1.0);
        EXPECT_EQ(placeholder->finished(), waitOut);
        placeholder->close();
        // The placeholder has to be gone as soon as close() returns, while the listener's events
        // still wait in the queue.
        EXPECT_EQ(sdk.placeholder(), nullptr);
        // "closed" is the last event in both runs, so once it has come the list is complete. The
        // list is tested for being empty first, because back() needs an element.
        ASSERT_TRUE(test::pumpUntil(
            queue, [&] { return !recorder.events.empty() && recorder.events.back() == "closed"; }));
        std::vector<std::string> expected = {"loaded", "opened"};
        if (waitOut) expected.push_back("reward");
        expected.push_back("closed");
        EXPECT_EQ(recorder.events, expected);
    }
}

TEST(AnalyticsSdk, DependencyCheckGatesEventsWhichGoToJsonLines) {
    test::TempDir dir;
    auto file = dir.path() / AnalyticsSdk::kFileName;
    // Runs once with the status that lets events through and once with a different one.
    for (int status : {AnalyticsSdk::kAvailable, 2}) {
        SCOPED_TRACE(status);
        // Both rounds use the same path. The file written in the first would otherwise still be
        // there when the second checks that none was made.
        std::filesystem::remove(file);
        MainThreadQueue queue;
        AnalyticsSdk sdk(file);
        // The delay leaves time for the "too early" event to be logged before the check has ended.
        sdk.scriptCheck(status, 20ms);
        std::optional<int> result;
        std::thread::id mainThread = std::this_thread::get_id();
        std::atomic<bool> onWorker{false};
        sdk.checkDependencies([&](int s) {
            onWorker = std::this_thread::get_id() != mainThread;
            // The status is copied, as the parameter is gone by the time the queue is drained.
            queue.post([&, s] { result = s; });
        });
        sdk.logEvent("too early");
        ASSERT_TRUE(test::pumpUntil(queue, [&] { return result.has_value(); }));
        EXPECT_EQ(*result, status);
        EXPECT_TRUE(onWorker);
        sdk.logEvent("开始按钮");
        sdk.logEvent("Floor1楼场景时长", "time", 12.5);
        auto events = sdk.events();
        if (status != AnalyticsSdk::kAvailable) {
            EXPECT_TRUE(events.empty());
            // A failed check must not even create the file.
            EXPECT_FALSE(std::filesystem::exists(file));
            continue;
        }
        // Two and not three: the event logged before the check ended is dropped, not kept for
        // later.
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].name, "开始按钮");
        EXPECT_EQ(events[1].parameter, std::optional<std::string>("time"));
        EXPECT_DOUBLE_EQ(events[1].value, 12.5);
        std::string lines = Files::read(file).value_or("");
        // The text searched for runs through the closing brace and the line break, so it also
        // shows that an event without a parameter has no params and that it ends its line. What
        // comes before "event" on the line is left open.
        EXPECT_NE(lines.find("\"event\":\"开始按钮\"}\n"), std::string::npos) << lines;
        EXPECT_NE(lines.find("\"event\":\"Floor1楼场景时长\",\"params\":{\"time\":12.5}}\n"),
                  std::string::npos)
            << lines;
        EXPECT_EQ(lines.find("too early"), std::string::npos);
    }
}

}  // namespace
}  // namespace eng
