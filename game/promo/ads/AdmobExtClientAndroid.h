#pragma once
// The phone's advert extension client: calls the maker's extension object through the native
// bridge and is the callback object the extension answers on its own thread. Each answer moves
// to the main thread before the facade raises it. `isValid` holds while a splash unit is set: an
// empty splash or app-open unit clears it, and then neither a splash nor an app-open advert is
// asked for (a splash then completes at once).
#include <memory>
#include <string>

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/JavaObject.h"
#include "engine/platform/JavaProxy.h"
#include "game/promo/ads/IAdmobExtClient.h"

namespace tt {

class AdmobExtClientAndroid final : public eng::JavaProxy,
                                    public IAdmobExtClient,
                                    public std::enable_shared_from_this<AdmobExtClientAndroid> {
public:
    static constexpr const char* kExtensionClass = "com.lumoworld.kelvo.admobext.AdmobExt";
    static constexpr const char* kClientInterface = "com.lumoworld.kelvo.admobext.AdmobExt$IAdsClient";

    // Makes no call into the platform until Init.
    AdmobExtClientAndroid();

    // The extension's answers, on its thread.
    eng::JavaValue invoke(const std::string& method, const eng::JavaArgs& args) override;

    void Init() override;
    void InitSplash(const std::string& adId) override;
    void ShowSplash(float timeoutInSeconds) override;
    void CacheOpenAd(const std::string& adId, int count) override;
    void ShowOpenAd() override;
    bool IsAppBackground() override;
    void AddTestDevice(const std::string& device) override;
    bool IsFromBackground() override;

    bool isValid() const { return isValid_; }

private:
    // Call the extension; a bridge failure is logged where it is raised (and answers false).
    void send(const char* method, const eng::JavaArgs& args = {});
    bool ask(const char* method);

    eng::MainThreadQueue& mainThread_;
    eng::JavaObject client_;
    bool isValid_ = false;
};

}  // namespace tt
