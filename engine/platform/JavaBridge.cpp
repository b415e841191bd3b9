#include "engine/platform/JavaBridge.h"

#include "engine/core/Log.h"
#include "engine/platform/JavaProxy.h"
#include "engine/platform/SdlAlertPresenter.h"
#include "engine/platform/standins/AdmobExtStandIn.h"
#include "engine/platform/standins/AlertPluginStandIn.h"
#include "engine/platform/standins/AndroidIntentStandIn.h"
#include "engine/platform/standins/AndroidUriStandIn.h"
#include "engine/platform/standins/LumoUtilsStandIn.h"
#include "engine/platform/standins/MorvAnalyticsStandIn.h"
#include "engine/platform/standins/MorvAppManagerStandIn.h"
#include "engine/platform/standins/PlayerStandIn.h"

namespace eng {
namespace {

std::mutex currentMutex;
JavaBridge* currentBridge = nullptr;

}  // namespace

JavaBridge::JavaBridge(MainThreadQueue& mainThread, bool withStandIns)
    : mainThread_(mainThread), presenter_(std::make_shared<SdlAlertPresenter>()) {
    auto player = std::make_shared<PlayerStandIn>();
    activity_ = player->activity();
    registerClass(player);
    if (withStandIns) {
        registerClass(std::make_shared<AlertPluginStandIn>(*this));
        registerClass(std::make_shared<LumoUtilsStandIn>(*this));
        registerClass(std::make_shared<MorvAppManagerStandIn>(*this));
        registerClass(std::make_shared<MorvAnalyticsStandIn>());
        registerClass(std::make_shared<AdmobExtStandIn>(*this));
        registerClass(std::make_shared<AndroidUriStandIn>());
        registerClass(std::make_shared<AndroidIntentStandIn>());
    }
    std::lock_guard lock(currentMutex);
    previous_ = currentBridge;
    currentBridge = this;
}

JavaBridge::~JavaBridge() {
    {
        std::lock_guard lock(currentMutex);
        // With bridge A made before B, destroying B makes A current again. The link is a plain
        // pointer, so bridges must go in the reverse order of their making.
        if (currentBridge == this) currentBridge = previous_;
    }
}

JavaBridge& JavaBridge::current() {
    std::lock_guard lock(currentMutex);
    // Thrown directly, so unlike JavaException::raise() it leaves no log line.
    if (!currentBridge) throw JavaException("no native bridge is running");
    return *currentBridge;
}

void JavaBridge::registerClass(std::shared_ptr<JavaClassStandIn> standIn) {
    std::lock_guard lock(mutex_);
    // The pointer is moved only inside the assignment, after className() has been read. A class
    // registered under a taken name replaces the old one, but JavaClass handles already made keep
    // theirs.
    classes_[standIn->className()] = std::move(standIn);
}

std::shared_ptr<JavaClassStandIn> JavaBridge::findClass(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : it->second;
}

void JavaBridge::setAlertPresenter(std::shared_ptr<AlertPresenter> presenter) {
    std::lock_guard lock(mutex_);
    presenter_ = std::move(presenter);
}

std::shared_ptr<AlertPresenter> JavaBridge::alertPresenter() const {
    std::lock_guard lock(mutex_);
    return presenter_;
}

void JavaBridge::callProxy(std::shared_ptr<JavaProxy> proxy, std::string method, JavaArgs args,
                           std::chrono::milliseconds delay) {
    if (!proxy) {
        Log::error("native bridge: callback " + method + " on a null proxy");
        return;
    }
    // The job owns the proxy, method and arguments, so the caller's own may be gone when the delay
    // ends.
    javaThread_.postAfter(delay,
                          [proxy = std::move(proxy), method = std::move(method), args = std::move(args)] {
                              try {
                                  proxy->invoke(method, args);
                              } catch (const JavaException&) {
                                  // Already logged where it was raised.
                              }
                          });
}

void JavaBridge::showAlert(AlertRequest request, std::function<void(int)> answer) {
    // The job and the button callback both capture the bridge, which must still be alive when they
    // run. The presenter is looked up inside the job, so one set before the queue gets there is
    // used.
    mainThread_.post([this, request = std::move(request), answer = std::move(answer)]() mutable {
        auto presenter = alertPresenter();
        if (!presenter) {
            Log::error("native bridge: no alert presenter; alert \"" + request.title + "\" not shown");
            return;
        }
        presenter->present(
            request, [this, answer](int index) { javaThread_.post([answer, index] { answer(index); }); });
    });
}

}  // namespace eng
