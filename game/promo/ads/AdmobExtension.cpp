/*
 * Passes advert requests down to a replaceable client and raises the client's answers as events.
 * Init sets a flag that the other requests test together with the client pointer, so a request
 * made too early is dropped, not queued, and must be repeated after Init. The answer methods are
 * not gated by that flag.
 */
#include "game/promo/ads/AdmobExtension.h"

#include "engine/core/Log.h"
#include "game/promo/ads/AdmobExtClientAndroid.h"

namespace tt {

AdmobExtension::AdmobExtension(eng::Engine&) : client_(std::make_shared<AdmobExtClientAndroid>()) {}

AdmobExtension& AdmobExtension::Instance() {
    return eng::Engine::current().service<AdmobExtension>();
}

void AdmobExtension::SetClient(std::shared_ptr<IAdmobExtClient> client) {
    client_ = std::move(client);
}

void AdmobExtension::Init() {
    // SetClient does not call Init on the client it stores, so one swapped in later gets requests
    // without it unless Init is called again.
    inited_ = true;
    if (client_) client_->Init();
}

void AdmobExtension::InitSplash(const std::string& adId) {
    if (inited_ && client_) client_->InitSplash(adId);
}

void AdmobExtension::ShowSplash(float timeoutInSeconds) {
    // A refused show still raises completion, inside this very call, so a caller must subscribe
    // before asking.
    if (inited_ && client_)
        client_->ShowSplash(timeoutInSeconds);
    else
        SplashCompleteCallback.raise();
}

void AdmobExtension::CacheOpenAd(const std::string& adId, int count) {
    if (inited_ && client_) client_->CacheOpenAd(adId, count);
}

void AdmobExtension::ShowOpenAd() {
    if (inited_ && client_) client_->ShowOpenAd();
}

bool AdmobExtension::IsInBackground() {
    return inited_ && client_ && client_->IsAppBackground();
}

void AdmobExtension::AddTestDevice(const std::string& device) {
    if (inited_ && client_) client_->AddTestDevice(device);
}

bool AdmobExtension::IsFromBackground() {
    return inited_ && client_ && client_->IsFromBackground();
}

void AdmobExtension::OnSplashComplete() {
    SplashCompleteCallback.raise();
}

void AdmobExtension::OnSplashFailed(const std::string& reason) {
    eng::Log::info("splash failed " + reason);
    SplashFailedCallback.raise(reason);
}

void AdmobExtension::OnOpenAdLoaded() {
    OpenAdLoadedCallback.raise();
}

void AdmobExtension::OnOpenAdFailed(const std::string& reason) {
    OpenAdFailedCallback.raise(reason);
}

void AdmobExtension::OnOpenAdShowed() {
    OpenAdShowedCallback.raise();
}

void AdmobExtension::OnOpenAdComplete() {
    OpenAdCompleteCallback.raise();
}

}  // namespace tt
