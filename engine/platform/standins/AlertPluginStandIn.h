#pragma once
// The native alert plugin "com.zentrix.kelvo.MyPlugin": static field mainActivity, static
// getInstance(), and showAlertView(String[] {title, message, button...}, callback). The dialog goes
// to the bridge's alert presenter; the pressed button comes back through the callback's
// onButtonTapped(int) on the Java thread as the phone's dialog reports it: the first button -1,
// the second -2, the third -3.
#include "engine/platform/JavaClassStandIn.h"

namespace eng {

class JavaBridge;

class AlertPluginStandIn : public JavaClassStandIn {
public:
    static constexpr const char* kClassName = "com.zentrix.kelvo.MyPlugin";
    static constexpr const char* kCallbackInterface = "com.zentrix.kelvo.MyPlugin$AlertViewCallback";

    explicit AlertPluginStandIn(JavaBridge& bridge);
    // The value reported for the button at `index` of the texts given (0 = first).
    static int buttonValue(int index);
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
