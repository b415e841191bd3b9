/*
 * Supplies the activity object that the app reads from the player class, and remembers what it was
 * asked to start. startActivity reads the intent through its Java getters, logs it and appends a
 * plain copy to a list; startedIntents returns a snapshot of that list. The list belongs to the
 * Activity and is guarded by its mutex.
 */
#include "engine/platform/standins/PlayerStandIn.h"

#include "engine/core/Log.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/standins/AndroidIntentStandIn.h"

namespace eng {

class PlayerStandIn::Activity : public JavaInstance {
public:
    Activity() : JavaInstance(JavaBridge::kActivityClass) {}

    JavaValue call(const std::string& method, const JavaArgs& args) override {
        if (method == "startActivity" && args.size() == 1) {
            const JavaObject intent = javaArg<JavaObject>(args, 0);
            // Null is tested before className is asked for, so a missing intent raises its own
            // error.
            if (intent.isNull())
                JavaException::raise("NullPointerException: startActivity with a null intent");
            if (intent.className() != AndroidIntentStandIn::kClassName)
                JavaException::raise("IllegalArgumentException: startActivity needs an Intent, not " +
                                     intent.className());
            // The getters run before the mutex is taken, so no call into another object happens
            // while it is held. Data or package that was never set arrives as an empty string.
            StartedIntent started{text(intent, "getAction"), text(intent, "getDataString"),
                                  text(intent, "getPackage")};
            Log::info("activity: startActivity " + started.action + " " + started.data + " (" +
                      started.package + "); nothing is started on the desktop");
            std::lock_guard lock(mutex_);
            started_.push_back(std::move(started));
            return {};
        }
        noSuchMethod(method, args);
    }

    std::vector<StartedIntent> started() const {
        // The copy is made under the lock, so callers can go through it while further intents
        // arrive.
        std::lock_guard lock(mutex_);
        return started_;
    }

private:
    // A getter's text; empty for Java's null.
    static std::string text(const JavaObject& object, const std::string& getter) {
        const JavaValue value = object.call(getter, {});
        return value.isNull() ? std::string() : value.as<std::string>();
    }

    mutable std::mutex mutex_;
    std::vector<StartedIntent> started_;
};

// activity_ is built from activityInstance_, so the latter must stay declared first in the class:
// members are initialised in declaration order. Both share one object; the typed pointer is kept
// to reach started().
PlayerStandIn::PlayerStandIn()
    : JavaClassStandIn(JavaBridge::kPlayerClass),
      activityInstance_(std::make_shared<Activity>()),
      activity_(activityInstance_) {}

JavaValue PlayerStandIn::getStatic(const std::string& field) {
    if (field == "currentActivity") return activity_;
    return JavaClassStandIn::getStatic(field);
}

std::vector<PlayerStandIn::StartedIntent> PlayerStandIn::startedIntents() const {
    return activityInstance_->started();
}

}  // namespace eng
