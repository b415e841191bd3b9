#pragma once
// The engine's player class as the app's bridges see it: its static field "currentActivity"
// holds the activity object that every native plugin is given. The activity answers
// startActivity(Intent): on the desktop nothing is started; each intent is recorded (action,
// data, package) for tests and the log.
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/JavaClassStandIn.h"

namespace eng {

class PlayerStandIn : public JavaClassStandIn {
public:
    // One intent handed to startActivity.
    struct StartedIntent {
        std::string action;
        std::string data;
        std::string package;
        friend bool operator==(const StartedIntent&, const StartedIntent&) = default;
    };

    PlayerStandIn();
    JavaValue getStatic(const std::string& field) override;
    JavaObject activity() const { return activity_; }
    // Every intent the activity was asked to start, in order. Safe from any thread.
    std::vector<StartedIntent> startedIntents() const;

private:
    class Activity;
    std::shared_ptr<Activity> activityInstance_;
    JavaObject activity_;
};

}  // namespace eng
