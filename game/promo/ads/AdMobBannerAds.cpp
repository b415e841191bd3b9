/*
 * Runs one banner advert and brings it back after a close. The close report goes from the advert's
 * listener through the main-thread queue into closed_, which update turns into a delayed ShowAds.
 * The first ShowAds call makes the advert, even when it asks to hide it.
 */
#include "game/promo/ads/AdMobBannerAds.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/framework/core/DelayToInvoke.h"
#include "game/framework/core/MyConst.h"
#include "game/promo/ads/AdvertService.h"

namespace tt {
namespace {
eng::ComponentRegistration<AdMobBannerAds> registration =
    eng::ComponentRegistration<AdMobBannerAds>("AdMobBannerAds")
        .method<bool>("ShowAds", &AdMobBannerAds::ShowAds);
}

void AdMobBannerAds::start() {
    eng::dontDestroyOnLoad(gameObject());
}

void AdMobBannerAds::ShowAds(bool isShow) {
    if (!bannerView) RequestBanner();
    // Still empty when no advert unit is set; the next call tries again.
    if (!bannerView) return;
    if (isShow)
        bannerView->show();
    else
        bannerView->hide();
}

void AdMobBannerAds::RequestBanner() {
    if (bannerView) {
        bannerView->destroy();
        bannerView.reset();
    }
    const std::string& unit = MyConst::MyGameId().Ad_banner;
    if (unit.empty()) {
        eng::Log::warning("no banner advert unit is set; no banner is requested");
        return;
    }
    bannerView = AdvertService::Sdk().create(eng::AdFormat::Banner, unit);
    // The listener may fire after this component is gone, so it holds a handle and resolves it
    // only on the main thread.
    eng::Handle<AdMobBannerAds> self(this);
    eng::MainThreadQueue* mainThread = &eng::Engine::current().mainThread();
    eng::AdListener listener;
    listener.closed = [self, mainThread] {
        mainThread->post([self] {
            if (AdMobBannerAds* banner = self.get()) banner->closed_ = true;
        });
    };
    bannerView->setListener(std::move(listener));
    bannerView->load();
}

void AdMobBannerAds::update() {
    if (!closed_) return;
    // Cleared at once, so one close starts one delayed show.
    closed_ = false;
    startTask(DelayToInvoke::DelayToInvokeDo(
        this, [this] { ShowAds(true); }, kReshowSeconds));
}

void AdMobBannerAds::onDestroy() {
    if (bannerView) bannerView->destroy();
}

}  // namespace tt
