/*
 * Passes named events to the current engine's AnalyticsService, which holds the readiness flag and
 * the running timers. InitFirebase has to come first, as events are dropped until its check sets
 * the flag. A timed event is a start time stored by name, then the difference logged at its end.
 */
#include "game/framework/analytics/MyFlurry.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/framework/analytics/AnalyticsService.h"

namespace tt {
namespace {
eng::ComponentRegistration<MyFlurry> registration("MyFlurry");

double now() {
    return eng::Engine::current().time().realtimeSinceStartup();
}

}  // namespace

void MyFlurry::InitFirebase() {
    eng::dontDestroyOnLoad(gameObject());
    AnalyticsService& service = AnalyticsService::Get();
    // Captured as pointers, so the callback looks up no engine or service from the worker thread.
    std::atomic<bool>* ready = &service.ready;
    eng::MainThreadQueue* mainThread = &eng::Engine::current().mainThread();
    // The service owns the SDK, whose worker stops before the flag and the engine's queue go.
    service.sdk().checkDependencies([ready, mainThread](int status) {
        if (status == eng::AnalyticsSdk::kAvailable) {
            *ready = true;
            return;
        }
        // The flag stays false here, so events go on being dropped.
        mainThread->post([status] {
            eng::Log::error("analytics dependency check failed, status " + std::to_string(status));
        });
    });
}

bool MyFlurry::isFirebaseInit() {
    return AnalyticsService::Get().ready;
}

void MyFlurry::LogEvent(const std::string& eventName) {
    AnalyticsService& service = AnalyticsService::Get();
    if (service.ready) service.sdk().logEvent(eventName);
}

void MyFlurry::StartTime(const std::string& eventName) {
    // A second start under the same name overwrites the first.
    AnalyticsService::Get().timers[eventName] = now();
}

void MyFlurry::EndTime(const std::string& eventName) {
    AnalyticsService& service = AnalyticsService::Get();
    auto it = service.timers.find(eventName);
    if (it == service.timers.end()) {
        eng::Log::error("计时器的键名不存在: " + eventName);
        return;
    }
    double seconds = now() - it->second;
    // Erased even when the event is then dropped, so a second EndTime logs the error.
    service.timers.erase(it);
    if (service.ready) service.sdk().logEvent(eventName, "time", seconds);
}

}  // namespace tt
