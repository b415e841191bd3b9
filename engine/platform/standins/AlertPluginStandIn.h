#pragma once
// The native alert plugin "com.zentrix.kelvo.MyPlugin": static field mainActivity, static
// getInstance(), and showAlertView(String[] {title, message, button...}, callback). The dialog goes
// to the bridge's alert presenter; the pressed button's index (0 = first button text) comes back
// through the callback's onButtonTapped(int) on the Java thread.
#include "engine/platform/JavaClassStandIn.h"

namespace eng {

class JavaBridge;

class AlertPluginStandIn : public JavaClassStandIn {
public:
    static constexpr const char* kClassName = "com.zentrix.kelvo.MyPlugin";
    static constexpr const char* kCallbackInterface = "com.zentrix.kelvo.MyPlugin$AlertViewCallback";

    explicit AlertPluginStandIn(JavaBridge& bridge);
    JavaValue callStatic(const std::string& method, const JavaArgs& args) override;
    JavaValue getStatic(const std::string& field) override;
    void setStatic(const std::string& field, const JavaValue& value) override;

private:
    class Plugin;
    JavaBridge& bridge_;
    JavaObject mainActivity_;
    JavaObject instance_;
};

}  // namespace eng
