/*
 * Carries an alert's answer from the plugin's thread through the main thread's queue to a
 * forwarder object made in the constructor.
 */
#include "game/framework/native/AlertCloseListener.h"

#include "engine/core/Engine.h"

namespace tt {

AlertCloseListener::AlertCloseListener()
    : eng::JavaProxy(kInterface), mainThread_(eng::Engine::current().mainThread()) {
    eng::GameObject* forwarder = eng::createObject(kObjectName);
    eng::dontDestroyOnLoad(forwarder);
    monoObject = forwarder->addComponent<AlertCloseMonoObject>();
}

eng::JavaValue AlertCloseListener::invoke(const std::string& method, const eng::JavaArgs& args) {
    if (method != "OnClosed") return eng::JavaProxy::invoke(method, args);
    OnClosed(eng::javaArg<int>(args, 0));
    return {};
}

void AlertCloseListener::OnClosed(int index) {
    // The queued task holds no ownership: if the listener is gone by then, the answer is dropped.
    // OnClosedCallback is read inside the task, so only the main thread touches it.
    std::weak_ptr<AlertCloseListener> weak = weak_from_this();
    mainThread_.post([weak, index] {
        auto self = weak.lock();
        if (!self) return;
        if (AlertCloseMonoObject* forwarder = self->monoObject.get())
            forwarder->InvokeCallback(self->OnClosedCallback, index);
    });
}

}  // namespace tt
