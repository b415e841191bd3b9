#pragma once
// The advert extension client of platforms without the extension: asks for nothing; a splash
// completes at once and both background questions answer true.
#include "game/promo/ads/IAdmobExtClient.h"

namespace tt {

class AdmobExtClientDefault final : public IAdmobExtClient {
public:
    void Init() override {}
    void InitSplash(const std::string&) override {}
    void ShowSplash(float timeoutInSeconds) override;
    void CacheOpenAd(const std::string&, int) override {}
    void ShowOpenAd() override {}
    bool IsAppBackground() override { return true; }
    void AddTestDevice(const std::string&) override {}
    bool IsFromBackground() override { return true; }
};

}  // namespace tt
