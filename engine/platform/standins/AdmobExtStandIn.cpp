#include "engine/platform/standins/AdmobExtStandIn.h"

#include "engine/platform/JavaBridge.h"
#include "engine/platform/JavaProxy.h"

namespace eng {

class AdmobExtStandIn::Extension : public JavaInstance {
public:
    explicit Extension(AdmobExtStandIn& owner) : JavaInstance(kClassName), owner_(owner) {}

    JavaValue call(const std::string& method, const JavaArgs& args) override {
        JavaBridge& bridge = owner_.bridge_;
        AdmobExtScript script = owner_.script();
        if (method == "init" && args.size() == 2) {
            javaArg<JavaObject>(args, 0);
            std::lock_guard lock(mutex_);
            client_ = javaArg<std::shared_ptr<JavaProxy>>(args, 1);
            owner_.record("init");
            return {};
        }
        if (method == "isAppBackground" && args.empty()) return owner_.background_.load();
        if (method == "isFromBackground" && args.empty()) return owner_.fromBackground_.load();
        std::shared_ptr<JavaProxy> client;
        {
            std::lock_guard lock(mutex_);
            client = client_;
        }
        if (method == "initSplash" && args.size() == 1) {
            owner_.record("initSplash " + javaArg<std::string>(args, 0));
        } else if (method == "showSplash" && args.size() == 1) {
            owner_.record("showSplash " + std::to_string(javaArg<float>(args, 0)));
            if (script.splashFails)
                bridge.callProxy(client, "OnSplashFailed", {"no fill"}, script.splashTime);
            bridge.callProxy(client, "OnSplashComplete", {}, script.splashTime);
        } else if (method == "cacheOpenAds" && args.size() == 2) {
            int count = javaArg<int>(args, 1);
            owner_.record("cacheOpenAds " + javaArg<std::string>(args, 0) + " " + std::to_string(count));
            cacheTarget_ = count;
            if (count > 0) {
                loaded_ = true;
                bridge.callProxy(client, "OnOpenAdLoaded", {}, script.openAdLoadTime);
            }
        } else if (method == "showOpenAd" && args.empty()) {
            owner_.record("showOpenAd");
            owner_.fromBackground_ = false;
            if (!loaded_.exchange(false)) {
                bridge.callProxy(client, "OnOpenAdFailed", {"no app-open advert loaded"});
                return {};
            }
            bridge.callProxy(client, "OnOpenAdShowed");
            bridge.callProxy(client, "OnOpenAdComplete", {}, script.openAdShowTime);
            if (cacheTarget_ > 0) {
                loaded_ = true;
                bridge.callProxy(client, "OnOpenAdLoaded", {}, script.openAdShowTime + script.openAdLoadTime);
            }
        } else if (method == "addTestDevice" && args.size() == 1) {
            owner_.record("addTestDevice " + javaArg<std::string>(args, 0));
        } else {
            noSuchMethod(method, args);
        }
        return {};
    }

private:
    AdmobExtStandIn& owner_;
    std::mutex mutex_;
    std::shared_ptr<JavaProxy> client_;
    std::atomic<int> cacheTarget_{0};
    std::atomic<bool> loaded_{false};
};

AdmobExtStandIn::AdmobExtStandIn(JavaBridge& bridge) : JavaClassStandIn(kClassName), bridge_(bridge) {}

std::shared_ptr<JavaInstance> AdmobExtStandIn::construct(const JavaArgs& args) {
    if (!args.empty()) return JavaClassStandIn::construct(args);
    return std::make_shared<Extension>(*this);
}

void AdmobExtStandIn::setScript(AdmobExtScript script) {
    std::lock_guard lock(mutex_);
    script_ = script;
}

AdmobExtScript AdmobExtStandIn::script() const {
    std::lock_guard lock(mutex_);
    return script_;
}

void AdmobExtStandIn::setAppInBackground(bool background) {
    if (!background && background_) fromBackground_ = true;
    background_ = background;
}

}  // namespace eng
