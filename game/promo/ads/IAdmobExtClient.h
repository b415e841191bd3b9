#pragma once
// What the splash and app-open advert facade asks of a platform's advert extension. The phone's
// client reaches the maker's extension through the native bridge; other platforms get one that
// does nothing; tests may hand the facade their own.
#include <string>

namespace tt {

class IAdmobExtClient {
public:
    virtual ~IAdmobExtClient() = default;
    virtual void Init() = 0;
    virtual void InitSplash(const std::string& adId) = 0;
    virtual void ShowSplash(float timeoutInSeconds) = 0;
    virtual void CacheOpenAd(const std::string& adId, int count) = 0;
    virtual void ShowOpenAd() = 0;
    virtual bool IsAppBackground() = 0;
    virtual void AddTestDevice(const std::string& device) = 0;
    virtual bool IsFromBackground() = 0;
};

}  // namespace tt
