/*
 * Builds the small world the start-screen tests run in, and drives it frame by frame. The
 * constructor scripts adverts and analytics, registers the logo armatures and then loads either
 * the JSON scene built here or the shipped one, in that order, because the scene refers to what
 * was registered before it. When the recording managers are started, they write a Snapshot of the
 * engine's singletons into a shared trace before passing the call on. The stepping helpers advance
 * game time, while the analytics wait runs on the real clock.
 */
#include "StartWorld.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <thread>

#include "engine/anim/ArmatureData.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/services/DataPaths.h"
#include "engine/services/PlatformInfo.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/analytics/AnalyticsService.h"
#include "game/framework/analytics/MyFlurry.h"
#include "game/framework/core/SingletonRegistry.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/LumoworldAnim.h"
#include "game/promo/ads/AdMobInterstitialAds.h"
#include "game/promo/ads/AdMobRewardedAds.h"
#include "game/promo/ads/AdMobRewardedInterstitialAds.h"
#include "game/promo/ads/AdvertService.h"
#include "support/FreshDir.h"

namespace starttest {

namespace {

// Looks T up by its type id in the current engine's registry. The cast is unchecked, so the entry
// filed under typeid(T) must really be a T. Callers test the result for null, which stands for a
// singleton that is not there.
template <class T>
T* existing() {
    auto* c = eng::Engine::current().service<tt::SingletonRegistry>().get(typeid(T));
    return static_cast<T*>(c);
}

// Reads the singletons as they are at this moment. When one is missing, its field keeps the
// default from Snapshot, so a count of 0 can mean either no wrapper or a wrapper that has
// requested nothing.
Snapshot snapshot(const std::string& who) {
    Snapshot s;
    s.who = who;
    eng::Engine& engine = eng::Engine::current();
    // Kept means that the object lives in the engine's kept scene, so the test compares scene
    // addresses; a wrapper in an ordinary scene gives false.
    if (auto* flurry = existing<tt::MyFlurry>())
        s.analyticsKept = flurry->gameObject()->scene() == &engine.scenes().keptScene();
    if (auto* ads = existing<tt::AdMobInterstitialAds>()) s.interstitialCount = ads->adsCount;
    if (auto* ads = existing<tt::AdMobRewardedAds>()) s.rewardedAds = ads->rewardedAds.size();
    if (auto* ads = existing<tt::AdMobRewardedInterstitialAds>()) s.riSlots = ads->cacheAds.size();
    if (auto* logo = existing<tt::LumoworldAnim>()) s.logoStarted = logo->isInit;
    if (auto* cp = tt::CPManager::instance()) s.cpManagerInited = cp->inited();
    return s;
}

// One bone and no slots: the logo steps only need lengths.
void addArmature(const std::string& path, const std::string& animation, float seconds) {
    nlohmann::json data = nlohmann::json::parse(R"({
        "bones": [{"name": "root"}],
        "animations": [{"playTimes": 1,
                        "bones": [{"bone": "root", "rotate": [{"time": 0, "angle": 0}]}]}]})");
    data["name"] = path;
    data["animations"][0]["name"] = animation;
    data["animations"][0]["duration"] = seconds;
    // The second key closes the turn at the animation's end: for 0.5 s the bone has angle 0 at
    // time 0 and 30 at time 0.5, so the last key and the duration agree.
    data["animations"][0]["bones"][0]["rotate"].push_back({{"time", seconds}, {"angle", 30}});
    std::string error;
    auto parsed = eng::ArmatureData::parse(data, error);
    // A failed ASSERT returns from this function, so data that does not parse is never registered.
    // The caller still carries on, with the test marked as failed.
    ASSERT_NE(parsed, nullptr) << error;
    eng::Resources::add<eng::ArmatureData>(path, parsed);
}

std::filesystem::path freshDir() {
    return testsupport::freshDir("tt-start");
}

}  // namespace

// The snapshot comes before the base call, so it shows the state this manager found and not what
// its own start changed.
void RecordingCPManager::DoInit() {
    trace_->push_back(snapshot("CPManager"));
    CPManager::DoInit();
}

// Same order as above. Here cpManagerInited tells whether the cross-promotion manager was already
// started when this one's turn came.
void RecordingLoadingCpManager::DoInit() {
    trace_->push_back(snapshot("LoadingCpManager"));
    LoadingCpManager::DoInit();
}

StartEnvironment::StartEnvironment() : dir(freshDir()) {
    eng::DataPaths::setDataDir(dir);
    eng::PlatformInfo::setActAsPhone(false);
    eng::PlatformInfo::setLanguageOverride(eng::SystemLanguage::English);
    tt::DontDestory::ForgetLanguage();
    eng::Screen::setSize(1280, 720);
}

// The overrides are dropped before the directory is deleted. StartWorld declares this object ahead
// of its TestWorld, so the world is already gone by now. The error_code form keeps a failed
// removal from throwing out of a destructor.
StartEnvironment::~StartEnvironment() {
    eng::PlatformInfo::setLanguageOverride(std::nullopt);
    eng::DataPaths::setDataDir({});
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

nlohmann::json StartWorld::scene() {
    using nlohmann::json;
    auto armature = [](const std::string& name, const std::string& data) {
        return json{{"name", name}, {"components", {{{"type", "Armature"}, {"data", data}}}}};
    };
    // Takes the fields by value and adds the type, so the calls below list layout values alone.
    auto rect = [](json fields) {
        fields["type"] = "RectTransform";
        return fields;
    };
    json objects = json::array();
    objects.push_back({{"name", "Main Camera"},
                       {"tag", "MainCamera"},
                       {"position", {0, 0, -10}},
                       {"components",
                        {{{"type", "Camera"}, {"orthographicSize", 5.4}},
                         {{"type", "Start_Anim"},
                          {"tuzi", "Tuzi"},
                          {"shizi", "Shizi"},
                          {"gameName_Tf", "GameName"},
                          {"chiBang_Tf", "ChiBang"},
                          {"startImg", "UI/StartBtn/StartImg"},
                          {"startBtn", "UI/StartBtn"},
                          {"UI", "UI"}}}}});
    objects.push_back({{"name", "Tuzi"}, {"position", {-6, -2, 0}}});
    objects.push_back({{"name", "Shizi"}, {"position", {6, -2, 0}}});
    objects.push_back({{"name", "GameName"}, {"position", {0, 2, 0}}});
    objects.push_back({{"name", "ChiBang"}, {"position", {0, 2, 0}}});
    // The button's own image has alpha 0; StartImg lies over it, stretched by its 0 to 1 anchors
    // and a zero sizeDelta. StartImg has raycastTarget off, so a tap on the picture goes to the
    // button beneath.
    objects.push_back({{"name", "UI"},
                       {"components", {{{"type", "RectTransform"}}, {{"type", "Canvas"}}}},
                       {"children",
                        {{{"name", "StartBtn"},
                          {"components",
                           {rect({{"anchorMin", {0.5, 0}},
                                  {"anchorMax", {0.5, 0}},
                                  {"anchoredPosition", {0, 150}},
                                  {"sizeDelta", {280, 112}}}),
                            {{"type", "Image"}, {"color", {1, 1, 1, 0}}},
                            {{"type", "Button"}}}},
                          {"children",
                           {{{"name", "StartImg"},
                             {"components",
                              {rect({{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}),
                               {{"type", "Image"}, {"raycastTarget", false}}}}}}}}}}});
    // The UAC_ fields hold scene paths to the four children, and each child's data name must match
    // a path registered with addArmature in the constructor.
    objects.push_back({{"name", "Logo"},
                       {"components",
                        {{{"type", "LumoworldAnim"},
                          {"UAC_nubboqiu", "Logo/Ball"},
                          {"UAC_qiu", "Logo/Qiu"},
                          {"UAC_nubbotu", "Logo/Head"},
                          {"UAC_lumoword", "Logo/Word"}},
                         {{"type", "AudioSource"}, {"enabled", false}}}},
                       {"children",
                        {armature("Ball", "TestLogo/ball"), armature("Qiu", "TestLogo/qiu"),
                         armature("Head", "TestLogo/head"), armature("Word", "TestLogo/word")}}});
    return {{"objects", objects}};
}

StartWorld::StartWorld(StartOptions options) : world_(kStep) {
    eng::Screen::setSize(options.screenWidth, options.screenHeight);
    tt::AdvertService::Sdk();  // made before any scripted outcome is set
    // With no fill as the default for these three formats, requests are still made and can be
    // counted, but bring no advert.
    eng::AdOutcome noFill;
    noFill.fill = false;
    for (auto format :
         {eng::AdFormat::Interstitial, eng::AdFormat::Rewarded, eng::AdFormat::RewardedInterstitial})
        tt::AdvertService::Sdk().setDefaultOutcome(format, noFill);
    // The check is scripted to answer after 1 ms of real time, which is why waitForAnalytics
    // sleeps instead of stepping frames.
    tt::AnalyticsService::Get().sdk().scriptCheck(eng::AnalyticsSdk::kAvailable,
                                                  std::chrono::milliseconds(1));
    addArmature("TestLogo/ball", "hd_1", kLogoSeconds[0]);
    addArmature("TestLogo/qiu", "hd", 0.2f);
    addArmature("TestLogo/head", "hd", kLogoSeconds[1]);
    addArmature("TestLogo/word", "hd", kLogoSeconds[2]);
    addArmature("TestLogo/hd1_only", "hd_1", 0.2f);  // lacks "hd"
    if (options.shippedScene) {
        // The shipped scene brings its own managers, so this path returns early and the edit and
        // cpManagers options have no effect on it.
        EXPECT_NE(world_.engine().scenes().loadSceneNow("Start"), nullptr);
        return;
    }
    nlohmann::json data = scene();
    // An empty std::function would throw if called, hence the test.
    if (options.edit) options.edit(data);
    world_.loadScene("Start", data);
    if (options.cpManagers) {
        // Both recorders append to the same trace, so its order is the order of the DoInit calls.
        // The trace is declared before world_ and so outlives the managers that point to it.
        world_.create("CPManager")->addComponent<RecordingCPManager>(&trace);
        world_.create("LoadingCpManager")->addComponent<RecordingLoadingCpManager>(&trace);
    }
}

StartWorld::~StartWorld() = default;

// The small tolerance absorbs rounding in the summed frame times. Without it, 40 frames of 0.02 s
// that add up to a hair under 0.8 would cost one frame too many. A time already passed steps
// nothing.
void StartWorld::stepTo(double t) {
    while (now() < t - 1e-9) step();
}

// The condition is tested before the first step, so one that already holds costs no frame. It is
// also tested once more after the step that passes the limit, before giving up.
bool StartWorld::stepUntil(const std::function<bool()>& condition, double limitSeconds) {
    const double end = now() + limitSeconds;
    while (!condition()) {
        if (now() > end) return false;
        step();
    }
    return true;
}

// Game time stands still during this wait, so a test can call it without moving the intro along.
bool StartWorld::waitForAnalytics(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!tt::MyFlurry::isFirebaseInit()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void StartWorld::tapUi(const std::string& path) {
    eng::GameObject* o = world_.find(path);
    ASSERT_NE(o, nullptr) << path;  // NOLINT
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre.
    const auto corners = o->getComponent<eng::RectTransform>()->worldCorners();
    const eng::Vector2 centre((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    eng::ScriptedInput& in = world_.engine().service<eng::Input>().scripted();
    in.touchDown(0, centre);
    // A frame runs between press and release, so the input is seen as a finger going down and then
    // up, not as both at once.
    step();
    in.touchUp(0, centre);
    step();
}

}  // namespace starttest
