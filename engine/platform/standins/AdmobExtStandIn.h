#pragma once
// The maker's splash and app-open advert extension "com.lumoworld.kelvo.admobext.AdmobExt": made
// with no arguments, then init(activity, client), initSplash(id), showSplash(float timeout),
// cacheOpenAds(id, int count), showOpenAd(), isAppBackground(), isFromBackground(),
// addTestDevice(id). The client (interface AdmobExt$IAdsClient) hears OnSplashComplete,
// OnSplashFailed(reason), OnOpenAdLoaded, OnOpenAdFailed(reason), OnOpenAdShowed and
// OnOpenAdComplete on the Java thread. Timings and a failing splash can be scripted.
#include <atomic>
#include <chrono>

#include "engine/platform/JavaClassStandIn.h"

namespace eng {

class JavaBridge;

struct AdmobExtScript {
    std::chrono::milliseconds splashTime{300};
    bool splashFails = false;
    std::chrono::milliseconds openAdLoadTime{300};
    std::chrono::milliseconds openAdShowTime{1000};
};

class AdmobExtStandIn : public JavaClassStandIn {
public:
    static constexpr const char* kClassName = "com.lumoworld.kelvo.admobext.AdmobExt";
    static constexpr const char* kClientInterface = "com.lumoworld.kelvo.admobext.AdmobExt$IAdsClient";

    explicit AdmobExtStandIn(JavaBridge& bridge);
    std::shared_ptr<JavaInstance> construct(const JavaArgs& args) override;

    void setScript(AdmobExtScript script);
    AdmobExtScript script() const;
    // The engine reports focus changes here: leaving sets "in background", coming back sets
    // "from background" until the next showOpenAd.
    void setAppInBackground(bool background);
    bool appInBackground() const { return background_; }
    bool fromBackground() const { return fromBackground_; }

private:
    class Extension;
    JavaBridge& bridge_;
    mutable std::mutex mutex_;
    AdmobExtScript script_;
    std::atomic<bool> background_{false};
    std::atomic<bool> fromBackground_{false};
};

}  // namespace eng
