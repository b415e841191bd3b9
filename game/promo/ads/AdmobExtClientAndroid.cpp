/*
 * Connects the advert facade to a Java extension object in both directions. Init creates the Java
 * object and hands it this proxy; commands go out through send and ask, while Java's callbacks
 * come in through invoke and are posted to the main thread. Without a started client, send does
 * nothing and ask answers false.
 */
#include "game/promo/ads/AdmobExtClientAndroid.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/JavaClass.h"
#include "engine/platform/JavaException.h"
#include "game/framework/native/NativeBridge.h"
#include "game/promo/ads/AdmobExtension.h"

namespace tt {

AdmobExtClientAndroid::AdmobExtClientAndroid()
    : eng::JavaProxy(kClientInterface), mainThread_(eng::Engine::current().mainThread()) {}

eng::JavaValue AdmobExtClientAndroid::invoke(const std::string& method, const eng::JavaArgs& args) {
    using Answer = void (AdmobExtension::*)();
    using Failure = void (AdmobExtension::*)(const std::string&);
    // At most one of the two gets set, as the method name picks a plain answer or one with a
    // reason. An unknown name goes to the base proxy.
    Answer answer = nullptr;
    Failure failure = nullptr;
    if (method == "OnSplashComplete") answer = &AdmobExtension::OnSplashComplete;
    if (method == "OnOpenAdLoaded") answer = &AdmobExtension::OnOpenAdLoaded;
    if (method == "OnOpenAdShowed") answer = &AdmobExtension::OnOpenAdShowed;
    if (method == "OnOpenAdComplete") answer = &AdmobExtension::OnOpenAdComplete;
    if (method == "OnSplashFailed") failure = &AdmobExtension::OnSplashFailed;
    if (method == "OnOpenAdFailed") failure = &AdmobExtension::OnOpenAdFailed;
    if (!answer && !failure) return eng::JavaProxy::invoke(method, args);
    std::string reason;
    // Copied out now, because the posted work may run after this call has returned and args has
    // gone.
    if (failure) reason = eng::javaArg<std::string>(args, 0);
    // The facade's listeners change the game's volumes and start its scenes: main thread only.
    mainThread_.post([answer, failure, reason] {
        AdmobExtension& facade = AdmobExtension::Instance();
        if (answer) (facade.*answer)();
        if (failure) (facade.*failure)(reason);
    });
    return {};
}

void AdmobExtClientAndroid::send(const char* method, const eng::JavaArgs& args) {
    if (client_.isNull()) return;
    try {
        client_.call(method, args);
    } catch (const eng::JavaException&) {
        // Logged where it was raised.
    }
}

bool AdmobExtClientAndroid::ask(const char* method) {
    if (client_.isNull()) return false;
    try {
        return client_.callAs<bool>(method);
    } catch (const eng::JavaException&) {
        return false;
    }
}

void AdmobExtClientAndroid::Init() {
    try {
        NativeBridge::Get();
        eng::JavaObject activity =
            eng::JavaClass(eng::JavaBridge::kPlayerClass).getStaticAs<eng::JavaObject>("currentActivity");
        client_ = eng::JavaObject::create(kExtensionClass, {});
        // shared_from_this needs a shared_ptr that already owns this object, so Init cannot be
        // called from the constructor.
        client_.callAs("init", activity, std::static_pointer_cast<eng::JavaProxy>(shared_from_this()));
    } catch (const eng::JavaException&) {
        eng::Log::error("AdmobExtClientAndroid: the advert extension cannot be started");
        // A client whose init threw is dropped, so later commands stop at the null tests in send
        // and ask.
        client_ = eng::JavaObject();
    }
}

void AdmobExtClientAndroid::InitSplash(const std::string& adId) {
    if (adId.empty()) {
        isValid_ = false;
        return;
    }
    // ShowSplash and ShowOpenAd both test this flag, so InitSplash has to come before them.
    isValid_ = true;
    send("initSplash", {eng::JavaValue(adId)});
}

void AdmobExtClientAndroid::ShowSplash(float timeoutInSeconds) {
    // Without a unit the splash counts as complete at once, inside the caller's own call, so
    // whoever waits for it is not held up.
    if (isValid_)
        send("showSplash", {eng::JavaValue(timeoutInSeconds)});
    else
        AdmobExtension::Instance().SplashCompleteCallback.raise();
}

void AdmobExtClientAndroid::CacheOpenAd(const std::string& adId, int count) {
    if (adId.empty()) {
        isValid_ = false;
        return;
    }
    send("cacheOpenAds", {eng::JavaValue(adId), eng::JavaValue(count)});
}

void AdmobExtClientAndroid::ShowOpenAd() {
    if (isValid_) send("showOpenAd");
}

bool AdmobExtClientAndroid::IsAppBackground() {
    return ask("isAppBackground");
}

void AdmobExtClientAndroid::AddTestDevice(const std::string& device) {
    send("addTestDevice", {eng::JavaValue(device)});
}

bool AdmobExtClientAndroid::IsFromBackground() {
    return ask("isFromBackground");
}

}  // namespace tt
