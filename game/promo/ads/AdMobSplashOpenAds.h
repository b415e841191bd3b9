#pragma once
// Splash and app-open adverts behind one call: InitAndSplashAds starts the advert extension, shows
// the launch splash and keeps an app-open advert loaded; its continuation runs exactly once, when
// the splash completes or fails, or at the latest 8 s (unscaled) after the splash was asked for.
// Each time the app comes back from the background it shows the app-open advert 0.2 s later,
// with the game muted while it is up. Kept across scene loads once started.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "game/framework/core/CallBack.h"
#include "game/framework/core/MonoSingleton.h"

namespace tt {

class AdMobSplashOpenAds final : public MonoSingleton<AdMobSplashOpenAds> {
public:
    static constexpr float kSplashTimeout = 6.0f;
    static constexpr double kSplashBackstopSeconds = 8.0;
    static constexpr double kOpenAdDelaySeconds = 0.2;

    void InitAndSplashAds(CallBack<> onSplashFinished);
    void onApplicationFocus(bool focused) override;
    // Whether the store's recorded version is at least this app's (dotted parts compared as numbers).
    bool IsReviewed_IOS();
    static bool IsAtLeast(const std::string& recorded, const std::string& current);

private:
    void FinishSplash(const char* why);
    eng::Task SplashBackstop();
    eng::Task ShowOpenAdSoon();

    bool started_ = false;
    bool splashDone_ = false;
    CallBack<> onSplashFinished_;
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
