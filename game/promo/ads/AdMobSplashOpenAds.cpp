/*
 * Drives the launch splash and the app-open advert through AdmobExtension. InitAndSplashAds
 * subscribes to the extension's callbacks, arms a back-stop and asks for the splash; completion,
 * failure and back-stop meet in FinishSplash, where splashDone_ lets the first one through. Later
 * returns to the app start a short named task that shows the app-open advert. The version test
 * stands apart and reads the save data.
 */
#include "game/promo/ads/AdMobSplashOpenAds.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/PlatformInfo.h"
#include "game/framework/core/MyConst.h"
#include "game/framework/save/SaveReadInfo.h"
#include "game/promo/ads/AdmobExtension.h"
#include "game/promo/ads/AdvertAudio.h"

namespace tt {

namespace {
constexpr const char* kOpenAdTask = "ShowOpenAd";

std::vector<long> dottedParts(const std::string& version) {
    std::vector<long> parts;
    std::stringstream in(version);
    std::string part;
    while (std::getline(in, part, '.')) parts.push_back(std::strtol(part.c_str(), nullptr, 10));
    return parts;
}
}  // namespace

void AdMobSplashOpenAds::InitAndSplashAds(CallBack<> onSplashFinished) {
    if (started_) {
        eng::Log::warning("AdMobSplashOpenAds: InitAndSplashAds was called again; ignored");
        return;
    }
    started_ = true;
    onSplashFinished_ = std::move(onSplashFinished);
    eng::dontDestroyOnLoad(gameObject());
    AdmobExtension& ext = AdmobExtension::Instance();
    // Subscribed before ShowSplash, because completion can be raised inside that call: the Android
    // client does so when it has no splash unit.
    subscriptions_ += ext.SplashCompleteCallback.subscribe([this] { FinishSplash("Splash Complete"); });
    subscriptions_ += ext.SplashFailedCallback.subscribe([this](const std::string& reason) {
        eng::Log::info("Splash failed " + reason);
        FinishSplash(nullptr);
    });
    subscriptions_ += ext.OpenAdLoadedCallback.subscribe([] { eng::Log::info("open ad loaded"); });
    subscriptions_ += ext.OpenAdFailedCallback.subscribe(
        [](const std::string& reason) { eng::Log::info("open ad failed " + reason); });
    subscriptions_ += ext.OpenAdShowedCallback.subscribe([] {
        eng::Log::info("open ad showed");
        AdvertAudio::ChangeAudioVolume(0);
    });
    subscriptions_ += ext.OpenAdCompleteCallback.subscribe([] {
        eng::Log::info("open ad complete");
        AdvertAudio::ChangeAudioVolume(1);
    });
    ext.Init();
    const MyID& ids = MyConst::MyGameId();
    eng::Log::info("init splash " + ids.Ad_splash);
    ext.InitSplash(ids.Ad_splash);
    // A splash that only fails, or never answers, must not hold the start screen for good.
    eng::Handle<AdMobSplashOpenAds> self(this);
    // Armed before ShowSplash, whose callbacks may destroy this component. Its 8 s leave 2 s
    // beyond the timeout given to the splash.
    startTask(SplashBackstop());
    eng::Log::info("call show splash timeout 6f");
    ext.ShowSplash(kSplashTimeout);
    if (!self) return;
    eng::Log::info("call cache " + ids.Ad_open);
    ext.CacheOpenAd(ids.Ad_open, 1);
}

// The continuation runs once, on the first of completion, failure and the back-stop.
void AdMobSplashOpenAds::FinishSplash(const char* line) {
    if (splashDone_) {
        if (line) eng::Log::info(line);
        return;
    }
    splashDone_ = true;
    // Moved to a local first, since the continuation may destroy this component; after the call no
    // member is touched.
    CallBack<> next = std::move(onSplashFinished_);
    onSplashFinished_ = nullptr;
    if (next) next();
    if (line) eng::Log::info(line);
}

eng::Task AdMobSplashOpenAds::SplashBackstop() {
    co_await eng::waitForSecondsRealtime(kSplashBackstopSeconds);
    if (splashDone_) co_return;
    eng::Log::warning("AdMobSplashOpenAds: the splash has not answered in 8 s; the game goes on");
    FinishSplash(nullptr);
}

void AdMobSplashOpenAds::onApplicationFocus(bool focused) {
    // Focus can also return without the app having been in the background, and that shows no
    // advert.
    if (!focused || !AdmobExtension::Instance().IsFromBackground()) return;
    eng::Log::info("try to show open ad");
    // Two returns close together ask for one advert.
    stopTask(kOpenAdTask);
    startTask(kOpenAdTask, ShowOpenAdSoon());
}

eng::Task AdMobSplashOpenAds::ShowOpenAdSoon() {
    co_await eng::waitForSecondsRealtime(kOpenAdDelaySeconds);
    AdmobExtension::Instance().ShowOpenAd();
}

bool AdMobSplashOpenAds::IsAtLeast(const std::string& recorded, const std::string& current) {
    std::vector<long> a = dottedParts(recorded);
    std::vector<long> b = dottedParts(current);
    // The shorter list is padded with zeros, so 1.2 equals 1.2.0. Parts compare as numbers from
    // the left: 1.10 against 1.9.2 becomes 1, 10, 0 against 1, 9, 2 and counts as newer.
    const std::size_t n = std::max(a.size(), b.size());
    a.resize(n, 0);
    b.resize(n, 0);
    return a >= b;
}

bool AdMobSplashOpenAds::IsReviewed_IOS() {
    const std::optional<std::string>& stored = SaveReadInfo::Instance()->DataInfo().storeVersion_ios;
    const std::string current = eng::PlatformInfo::appVersion();
    eng::Log::info(stored.value_or("") + "   " + current);
    // Without a recorded version the answer is false. A record of 1.4 under an app at 1.5 also
    // gives false, until the record reaches 1.5.
    return stored && !stored->empty() && IsAtLeast(*stored, current);
}

}  // namespace tt
