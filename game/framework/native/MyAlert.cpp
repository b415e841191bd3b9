/*
 * Shows a native alert and brings the tapped button back to C++. ShowAlertDialog checks its input,
 * wraps the handler in an AlertViewCallback made for that dialog and passes it to the Java plugin.
 * PluginInstance builds on PluginClass, and both cache what they fetch in the singleton. A tap
 * enters through invoke, which reads the index and posts the handler to the main thread.
 */
#include "game/framework/native/MyAlert.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/services/PlatformInfo.h"
#include "game/framework/native/NativeBridge.h"

namespace tt {
namespace {
eng::ComponentRegistration<MyAlert> registration("MyAlert");
}

MyAlert::AlertViewCallback::AlertViewCallback(CallBack<int> handler, eng::MainThreadQueue& mainThread)
    : eng::JavaProxy(kInterface), alertHandler(std::move(handler)), mainThread_(mainThread) {}

eng::JavaValue MyAlert::AlertViewCallback::invoke(const std::string& method, const eng::JavaArgs& args) {
    if (method != "onButtonTapped") return eng::JavaProxy::invoke(method, args);
    // Read before posting, since args belongs to this call; the task holds copies of the index and
    // the handler and does not need this object.
    int index = eng::javaArg<int>(args, 0);
    // The handler was fixed when the dialog was shown; nothing shared is read here.
    mainThread_.post([handler = alertHandler, index] {
        eng::Log::info("Button tapped: " + std::to_string(index));
        if (handler) handler(index);
    });
    return {};
}

const eng::JavaClass& MyAlert::PluginClass() {
    MyAlert* self = Instance();
    if (!self->pluginClass_) {
        NativeBridge::Get();  // the bridge must exist before any class is opened
        eng::JavaClass plugin(pluginName);
        eng::JavaObject activity =
            eng::JavaClass(eng::JavaBridge::kPlayerClass).getStaticAs<eng::JavaObject>("currentActivity");
        plugin.setStatic("mainActivity", activity);
        // Stored last: if a step above throws, the cache stays empty and the next call starts
        // over.
        self->pluginClass_ = plugin;
    }
    return *self->pluginClass_;
}

const eng::JavaObject& MyAlert::PluginInstance() {
    // Must come first: it sets mainActivity before getInstance runs.
    const eng::JavaClass& plugin = PluginClass();
    MyAlert* self = Instance();
    if (self->pluginInstance_.isNull())
        self->pluginInstance_ = plugin.callStaticAs<eng::JavaObject>("getInstance");
    return self->pluginInstance_;
}

void MyAlert::ShowAlertDialog(const std::vector<std::string>& strings, CallBack<int> handler) {
    // Title, message and at least one button: two strings are refused, three pass. Neither early
    // return runs the handler.
    if (strings.size() <= 2) {
        eng::Log::error("AlertView requires at least 3 strings");
        return;
    }
    if (!eng::PlatformInfo::isAndroid()) {
        eng::Log::warning("AlertView not supported on this platform");
        return;
    }
    auto proxy = std::make_shared<AlertViewCallback>(std::move(handler), eng::Engine::current().mainThread());
    PluginInstance().callAs("showAlertView", strings, proxy);
}

}  // namespace tt
