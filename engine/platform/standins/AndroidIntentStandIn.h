#pragma once
// The phone's intent class "android.content.Intent" as the app's store links build it:
// new Intent(String action, Uri data), setPackage(String) (returns the intent, as on the phone),
// and the getters getAction(), getDataString() and getPackage() that the activity stand-in reads
// (null where nothing was set).
#include "engine/platform/JavaClassStandIn.h"

namespace eng {

class AndroidIntentStandIn : public JavaClassStandIn {
public:
    static constexpr const char* kClassName = "android.content.Intent";
    static constexpr const char* kActionView = "android.intent.action.VIEW";

    AndroidIntentStandIn();
    std::shared_ptr<JavaInstance> construct(const JavaArgs& args) override;

private:
    class Intent;
};

}  // namespace eng
