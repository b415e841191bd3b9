#pragma once
// The partner's analytics manager "com.morvgames.analytics.MorvAnalyticsManager": static
// getInstance(), then start(), logEvent(name) and logEvent(name, property, value) with the value a
// double, float, String, int or boolean. Events are only recorded and logged; nothing is sent.
#include <mutex>

#include "engine/platform/JavaClassStandIn.h"

namespace eng {

class MorvAnalyticsStandIn : public JavaClassStandIn {
public:
    static constexpr const char* kClassName = "com.morvgames.analytics.MorvAnalyticsManager";

    MorvAnalyticsStandIn();
    JavaValue callStatic(const std::string& method, const JavaArgs& args) override;

private:
    class Manager;
    std::mutex mutex_;
    JavaObject instance_;
};

}  // namespace eng
