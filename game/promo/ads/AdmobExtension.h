#pragma once
// The one way into the splash and app-open advert extension: forwards to its client only once
// Init has been called, and raises the extension's six answers on the main thread as events.
// Before Init every call is refused: a splash completes at once and both background questions
// answer false, without a call reaching the platform. One per engine, made on first use with the
// phone's client.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "game/promo/ads/IAdmobExtClient.h"

namespace tt {

class AdmobExtension final : public eng::EngineService {
public:
    explicit AdmobExtension(eng::Engine& engine);
    static AdmobExtension& Instance();

    // Tests and other platforms: the client calls go to from now on.
    void SetClient(std::shared_ptr<IAdmobExtClient> client);
    IAdmobExtClient* client() const { return client_.get(); }
    bool inited() const { return inited_; }

    void Init();
    void InitSplash(const std::string& adId);
    void ShowSplash(float timeoutInSeconds);
    void CacheOpenAd(const std::string& adId, int count);
    void ShowOpenAd();
    bool IsInBackground();
    void AddTestDevice(const std::string& device);
    bool IsFromBackground();

    // The extension's answers, main thread.
    void OnSplashComplete();
    void OnSplashFailed(const std::string& reason);
    void OnOpenAdLoaded();
    void OnOpenAdFailed(const std::string& reason);
    void OnOpenAdShowed();
    void OnOpenAdComplete();

    eng::Event<> SplashCompleteCallback;
    eng::Event<const std::string&> SplashFailedCallback;
    eng::Event<> OpenAdLoadedCallback;
    eng::Event<const std::string&> OpenAdFailedCallback;
    eng::Event<> OpenAdShowedCallback;
    eng::Event<> OpenAdCompleteCallback;

private:
    std::shared_ptr<IAdmobExtClient> client_;
    bool inited_ = false;
};

}  // namespace tt
