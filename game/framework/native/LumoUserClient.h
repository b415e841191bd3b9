#pragma once
// The user-centre client of the phone platform: holds the partner's user-centre and analytics
// managers and calls them by method name. It is also the parent-verified callback object the
// manager calls back on its own thread; the answer moves to the main thread and then to the
// forwarder object "lumouserdelegate", whose per-frame update runs the request's callback.
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/JavaObject.h"
#include "engine/platform/JavaProxy.h"
#include "game/framework/native/GameObjectDelegate.h"
#include "game/framework/native/ILumoUserClient.h"

namespace tt {

class LumoUserClient final : public eng::JavaProxy,
                             public ILumoUserClient,
                             public std::enable_shared_from_this<LumoUserClient> {
public:
    static constexpr const char* kVerifiedInterface = "com.morvgames.qtot.IParentVerifiedCallback";
    static constexpr const char* kDelegateName = "lumouserdelegate";

    // Makes the forwarder and fetches both managers; a failing bridge call propagates.
    LumoUserClient();
    ~LumoUserClient() override;

    // "onParentVerified", called on the manager's thread.
    eng::JavaValue invoke(const std::string& method, const eng::JavaArgs& args) override;

    void ShowUC() override;
    void ShowPrivacy() override;
    void ShowProtocol() override;
    void ShowParentVerify(CallBack<> callback) override;
    void ShowPrivacyAtFirst(CallBack<> onPrivacyAgreed) override;
    bool IsLogined() override;
    void ShowFirstParentSetting() override;
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const std::string& propertyName, double value) override;
    void LogEvent(const std::string& eventName, const std::string& propertyName, float value) override;
    void LogEvent(const std::string& eventName, const std::string& propertyName,
                  const std::string& value) override;
    void LogEvent(const std::string& eventName, const std::string& propertyName, int value) override;
    void LogEvent(const std::string& eventName, const std::string& propertyName, bool value) override;

    eng::JavaObject morvAppManager;
    eng::JavaObject morvAnalytics;
    eng::Handle<GameObjectDelegate> delegateObj;
    // Main thread only: the callback of the last parent-verify request.
    CallBack<> parentVerifyRequestCallback;

private:
    eng::MainThreadQueue& mainThread_;
};

}  // namespace tt
