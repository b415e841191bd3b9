#pragma once
// The utility plugin's alert listener. The plugin calls OnClosed on its own thread; the index is
// moved to the main thread, where the callback of the alert now tracked is handed, with it, to the
// forwarder object "AlertCloseListener" (kept across engine scene loads).
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/JavaProxy.h"
#include "game/framework/core/CallBack.h"
#include "game/framework/native/AlertCloseMonoObject.h"
#include "game/framework/native/IAlertCloseListener.h"

namespace tt {

class AlertCloseListener final : public eng::JavaProxy,
                                 public IAlertCloseListener,
                                 public std::enable_shared_from_this<AlertCloseListener> {
public:
    static constexpr const char* kInterface = "com.lumoworld.kelvo.android.LumoAlert$OnCloseListener";
    static constexpr const char* kObjectName = "AlertCloseListener";

    AlertCloseListener();

    eng::JavaValue invoke(const std::string& method, const eng::JavaArgs& args) override;
    // Any thread.
    void OnClosed(int index) override;

    // Main thread only: the callback of the alert now shown.
    CallBack<int> OnClosedCallback;
    eng::Handle<AlertCloseMonoObject> monoObject;

private:
    eng::MainThreadQueue& mainThread_;
};

}  // namespace tt
