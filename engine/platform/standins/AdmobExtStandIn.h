#pragma once
// The maker's splash and app-open advert extension "com.lumoworld.kelvo.admobext.AdmobExt": made
// with no arguments, then init(activity, client), initSplash(id), showSplash(float timeout),
// cacheOpenAds(id, int count), showOpenAd(), isAppBackground(), isFromBackground(),
// addTestDevice(id). The client (interface AdmobExt$IAdsClient) hears OnSplashComplete,
// OnSplashFailed(reason), OnOpenAdLoaded, OnOpenAdFailed(reason), OnOpenAdShowed and
// OnOpenAdComplete on the Java thread.
//
// Its adverts are timed in the game's unscaled time, which reaches it through tick() on the main
// thread (AdmobExtView), so a fixed-step run sees them at the same frames every time; while one
// is up, showing() names it for the on-screen placeholder. Timings and a failing or silent splash
// can be scripted. Each call is recorded (and logged as the other stand-ins do).
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/JavaClassStandIn.h"
#include "engine/platform/JavaObject.h"

namespace eng {

class JavaBridge;
class JavaProxy;

struct AdmobExtScript {
    std::chrono::milliseconds splashTime{2000};  // the splash is up this long, then reports
    bool splashFails = false;                    // it reports OnSplashFailed first
    bool splashCompletes = true;                 // it reports OnSplashComplete
    std::chrono::milliseconds openAdLoadTime{300};
    std::chrono::milliseconds openAdShowTime{1500};
};

// The advert the extension has up, for the placeholder.
struct AdmobExtShowing {
    bool splash = false;  // else the app-open advert
    double secondsLeft = 0;
};

class AdmobExtStandIn : public JavaClassStandIn {
public:
    static constexpr const char* kClassName = "com.lumoworld.kelvo.admobext.AdmobExt";
    static constexpr const char* kClientInterface = "com.lumoworld.kelvo.admobext.AdmobExt$IAdsClient";

    explicit AdmobExtStandIn(JavaBridge& bridge);
    std::shared_ptr<JavaInstance> construct(const JavaArgs& args) override;

    void setScript(AdmobExtScript script);
    AdmobExtScript script() const;
    // The engine reports background changes here: leaving sets "in background", coming back sets
    // "from background" until the next showOpenAd.
    void setAppInBackground(bool background);
    bool appInBackground() const { return background_; }
    bool fromBackground() const { return fromBackground_; }

    // Main thread, each frame: the game's unscaled time; the callbacks that are due go out.
    void tick(double unscaledNow);
    std::optional<AdmobExtShowing> showing() const;

private:
    class Extension;
    struct Due {
        double at = 0;
        std::shared_ptr<JavaProxy> client;
        std::string method;
        JavaArgs args;
    };
    void schedule(std::shared_ptr<JavaProxy> client, std::string method, JavaArgs args, double after);
    void show(AdmobExtShowing showing);

    JavaBridge& bridge_;
    mutable std::mutex mutex_;
    AdmobExtScript script_;
    double now_ = 0;
    std::vector<Due> due_;
    std::optional<AdmobExtShowing> shown_;
    double shownUntil_ = 0;
    std::atomic<bool> background_{false};
    std::atomic<bool> fromBackground_{false};
};

}  // namespace eng
