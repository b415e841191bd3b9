#pragma once
// The native alert plugin: a dialog with a title, a message and one or more buttons, shown by the
// plugin on the phone platform only. The tapped button's index comes back on the plugin's thread
// and is handed to the main thread, where the handler given with that very dialog runs. Each
// dialog carries its own handler, so one caller's answer can never run another caller's handler.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/JavaClass.h"
#include "engine/platform/JavaObject.h"
#include "engine/platform/JavaProxy.h"
#include "game/framework/core/CallBack.h"
#include "game/framework/core/MonoSingleton.h"

namespace tt {

class MyAlert final : public MonoSingleton<MyAlert> {
public:
    static constexpr const char* pluginName = "com.zentrix.kelvo.MyPlugin";

    // The plugin's callback object for one dialog.
    class AlertViewCallback final : public eng::JavaProxy {
    public:
        static constexpr const char* kInterface = "com.zentrix.kelvo.MyPlugin$AlertViewCallback";
        AlertViewCallback(CallBack<int> handler, eng::MainThreadQueue& mainThread);
        // "onButtonTapped"(int), called on the plugin's thread.
        eng::JavaValue invoke(const std::string& method, const eng::JavaArgs& args) override;

        CallBack<int> alertHandler;

    private:
        eng::MainThreadQueue& mainThread_;
    };

    // The plugin's class, its "mainActivity" set to the current activity on first use; cached.
    static const eng::JavaClass& PluginClass();
    // The plugin's instance (its static getInstance()); cached.
    static const eng::JavaObject& PluginInstance();

    // strings = {title, message, button texts...}. `handler` (may be empty) gets the tapped
    // button's index on the main thread.
    static void ShowAlertDialog(const std::vector<std::string>& strings, CallBack<int> handler = {});

private:
    std::optional<eng::JavaClass> pluginClass_;
    eng::JavaObject pluginInstance_;
};

}  // namespace tt
