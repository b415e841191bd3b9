#pragma once
// The bottom banner: made and loaded on the first show request, then shown or hidden. A banner the
// viewer closes comes back 3 s later. Scene data can bind ShowAds to a control.
#include <memory>

#include "engine/platform/Advert.h"
#include "game/framework/core/MonoSingleton.h"

namespace tt {

class AdMobBannerAds final : public MonoSingleton<AdMobBannerAds> {
public:
    static constexpr double kReshowSeconds = 3;

    std::shared_ptr<eng::Advert> bannerView;

    void ShowAds(bool isShow);

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void RequestBanner();

    bool closed_ = false;  // main thread only, set from the queue
};

}  // namespace tt
