/*
 * Makes the Java calls behind the user-centre facade and receives the parent-verified answer. The
 * constructor sets up the bridge, a forwarder object and the two Java managers, which the other
 * methods then call by name. ShowParentVerify stores its callback and passes this object as the
 * Java proxy; invoke later posts a task that hands the stored callback to the forwarder.
 * ShowPrivacyAtFirst stays in C++ and runs its callback at once.
 */
#include "game/framework/native/LumoUserClient.h"

#include "engine/core/Engine.h"
#include "engine/platform/JavaClass.h"
#include "game/framework/native/NativeBridge.h"

namespace tt {

LumoUserClient::LumoUserClient()
    : eng::JavaProxy(kVerifiedInterface), mainThread_(eng::Engine::current().mainThread()) {
    // Makes the bridge if this engine has none yet; the Java classes below are reached through it.
    NativeBridge::Get();
    eng::GameObject* forwarder = eng::createObject(kDelegateName);
    forwarder->setHidden(true);
    // The client outlives scene changes, so its forwarder must too: invoke drops an answer when
    // delegateObj no longer leads to an object.
    eng::dontDestroyOnLoad(forwarder);
    delegateObj = forwarder->addComponent<GameObjectDelegate>();

    eng::JavaObject activity =
        eng::JavaClass(eng::JavaBridge::kPlayerClass).getStaticAs<eng::JavaObject>("currentActivity");
    morvAppManager =
        eng::JavaClass("com.morvgames.qtot.MorvAppManager").callStaticAs<eng::JavaObject>("getInstance");
    morvAppManager.callAs("changeActivity", activity);
    morvAnalytics = eng::JavaClass("com.morvgames.analytics.MorvAnalyticsManager")
                        .callStaticAs<eng::JavaObject>("getInstance");
    morvAnalytics.callAs("start");
}

LumoUserClient::~LumoUserClient() = default;

eng::JavaValue LumoUserClient::invoke(const std::string& method, const eng::JavaArgs& args) {
    if (method != "onParentVerified") return eng::JavaProxy::invoke(method, args);
    // The request's callback is read on the main thread, where it is written; the weak reference
    // keeps a late answer from reaching a client that is gone.
    std::weak_ptr<LumoUserClient> weak = weak_from_this();
    mainThread_.post([weak] {
        auto self = weak.lock();
        if (!self) return;
        if (GameObjectDelegate* forwarder = self->delegateObj.get())
            forwarder->InvokeAction(self->parentVerifyRequestCallback);
    });
    return {};
}

void LumoUserClient::ShowUC() {
    morvAppManager.callAs("showUC");
}

void LumoUserClient::ShowPrivacy() {
    morvAppManager.callAs("showPrivacy");
}

void LumoUserClient::ShowProtocol() {
    morvAppManager.callAs("showProtocol");
}

void LumoUserClient::ShowFirstParentSetting() {
    morvAppManager.callAs("showFirstSetting");
}

void LumoUserClient::ShowParentVerify(CallBack<> callback) {
    // Stored before the Java call so that the answer finds it. There is one slot: a second request
    // made before the first is answered replaces the first callback.
    parentVerifyRequestCallback = std::move(callback);
    // shared_from_this needs a shared_ptr owner and throws std::bad_weak_ptr without one;
    // LumoUser::DoInit meets this by using make_shared.
    morvAppManager.callAs("needParentVerify", shared_from_this());
}

void LumoUserClient::ShowPrivacyAtFirst(CallBack<> onPrivacyAgreed) {
    if (onPrivacyAgreed) onPrivacyAgreed();
}

bool LumoUserClient::IsLogined() {
    return morvAppManager.callAs<bool>("needLogin");
}

void LumoUserClient::LogEvent(const std::string& eventName) {
    morvAnalytics.callAs("logEvent", eventName);
}

// Here and in the overloads below, the value goes to the bridge in its own C++ type, not as text
// or as one common number type.
void LumoUserClient::LogEvent(const std::string& eventName, const std::string& propertyName, double value) {
    morvAnalytics.callAs("logEvent", eventName, propertyName, value);
}

void LumoUserClient::LogEvent(const std::string& eventName, const std::string& propertyName, float value) {
    morvAnalytics.callAs("logEvent", eventName, propertyName, value);
}

void LumoUserClient::LogEvent(const std::string& eventName, const std::string& propertyName,
                              const std::string& value) {
    morvAnalytics.callAs("logEvent", eventName, propertyName, value);
}

void LumoUserClient::LogEvent(const std::string& eventName, const std::string& propertyName, int value) {
    morvAnalytics.callAs("logEvent", eventName, propertyName, value);
}

void LumoUserClient::LogEvent(const std::string& eventName, const std::string& propertyName, bool value) {
    morvAnalytics.callAs("logEvent", eventName, propertyName, value);
}

}  // namespace tt
