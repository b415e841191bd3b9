#pragma once
// The engine's player class as the app's bridges see it: its static field "currentActivity"
// holds the activity object that every native plugin is given.
#include "engine/platform/JavaClassStandIn.h"

namespace eng {

class PlayerStandIn : public JavaClassStandIn {
public:
    PlayerStandIn();
    JavaValue getStatic(const std::string& field) override;
    JavaObject activity() const { return activity_; }

private:
    JavaObject activity_;
};

}  // namespace eng
