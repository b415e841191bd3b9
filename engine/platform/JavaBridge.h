#pragma once
// platform/: desktop stand-ins for the phone-only services: this native bridge with its stand-in
// classes, the advertising SDK and the analytics SDK.
//
// The native bridge on the desktop: a registry of stand-in "Java" classes by name, the thread
// their callbacks come from (as the phone's Java threads), and the player class that gives the
// current activity. One bridge is current at a time; JavaClass and JavaObject reach it.
//
// Failure contract: a call to an unknown class, method or field, or with arguments of the wrong
// type, logs an error and throws JavaException.
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/AlertPresenter.h"
#include "engine/platform/JavaClassStandIn.h"
#include "engine/platform/WorkerThread.h"

namespace eng {

class JavaProxy;

class JavaBridge {
public:
    // The engine's player class; its static field "currentActivity" is the activity object.
    static constexpr const char* kPlayerClass = "com.toytower.engine.Player";
    static constexpr const char* kActivityClass = "android.app.Activity";

    // Registers the player class and, unless `empty`, every stand-in the app's bridges need.
    explicit JavaBridge(MainThreadQueue& mainThread, bool withStandIns = true);
    ~JavaBridge();
    JavaBridge(const JavaBridge&) = delete;
    JavaBridge& operator=(const JavaBridge&) = delete;

    // The bridge made last and still alive; throws JavaException when there is none.
    static JavaBridge& current();

    void registerClass(std::shared_ptr<JavaClassStandIn> standIn);
    // Nothing for an unknown name.
    std::shared_ptr<JavaClassStandIn> findClass(const std::string& name) const;
    template <class T>
    std::shared_ptr<T> standIn(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(findClass(name));
    }

    // Where stand-ins raise callbacks: never the main thread.
    WorkerThread& javaThread() { return javaThread_; }
    MainThreadQueue& mainThread() { return mainThread_; }

    // Dialogs of the stand-ins go here (on the main thread). The default uses SDL's message box.
    void setAlertPresenter(std::shared_ptr<AlertPresenter> presenter);
    std::shared_ptr<AlertPresenter> alertPresenter() const;

    JavaObject currentActivity() const { return activity_; }

    // Calls proxy.method(args) on the Java thread after `delay`; a failing proxy call is logged.
    void callProxy(std::shared_ptr<JavaProxy> proxy, std::string method, JavaArgs args = {},
                   std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    // Shows a dialog on the main thread; `answer` then runs on the Java thread with the button index.
    void showAlert(AlertRequest request, std::function<void(int)> answer);

private:
    MainThreadQueue& mainThread_;
    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<JavaClassStandIn>> classes_;
    std::shared_ptr<AlertPresenter> presenter_;
    JavaObject activity_;
    JavaBridge* previous_ = nullptr;
    WorkerThread javaThread_{"java"};  // last: stops before the rest goes away
};

}  // namespace eng
