#include "engine/platform/standins/AlertPluginStandIn.h"

#include "engine/platform/JavaBridge.h"
#include "engine/platform/JavaProxy.h"

namespace eng {

class AlertPluginStandIn::Plugin : public JavaInstance {
public:
    Plugin(AlertPluginStandIn& owner) : JavaInstance(kClassName), owner_(owner) {}

    JavaValue call(const std::string& method, const JavaArgs& args) override {
        if (method != "showAlertView" || args.size() != 2) noSuchMethod(method, args);
        auto strings = javaArg<std::vector<std::string>>(args, 0);
        auto proxy = javaArg<std::shared_ptr<JavaProxy>>(args, 1);
        // At least three strings are needed, because the first two become title and message and
        // all the rest become buttons: five strings give three buttons.
        if (strings.size() < 3)
            JavaException::raise(
                "IllegalArgumentException: showAlertView needs a title, a message and a button");
        owner_.record("showAlertView " + strings[0]);
        AlertRequest request{strings[0], strings[1], {strings.begin() + 2, strings.end()}};
        // The answer lambda captures the bridge and the proxy, not this Plugin, so the answer does
        // not depend on the Plugin; the bridge must still exist when it runs.
        JavaBridge& bridge = owner_.bridge_;
        // The phone's dialog reports its buttons as -1, -2, -3 (first, second, third), not by index.
        bridge.showAlert(std::move(request), [&bridge, proxy](int index) {
            bridge.callProxy(proxy, "onButtonTapped", {AlertPluginStandIn::buttonValue(index)});
        });
        return {};
    }

private:
    AlertPluginStandIn& owner_;
};

int AlertPluginStandIn::buttonValue(int index) {
    // There is no upper bound here: a fourth button, index 3, gives -4.
    return -(index + 1);
}

AlertPluginStandIn::AlertPluginStandIn(JavaBridge& bridge) : JavaClassStandIn(kClassName), bridge_(bridge) {}

JavaValue AlertPluginStandIn::callStatic(const std::string& method, const JavaArgs& args) {
    if (method == "getInstance" && args.empty()) {
        if (instance_.isNull()) instance_ = JavaObject(std::make_shared<Plugin>(*this));
        return instance_;
    }
    return JavaClassStandIn::callStatic(method, args);
}

JavaValue AlertPluginStandIn::getStatic(const std::string& field) {
    if (field == "mainActivity") return mainActivity_;
    return JavaClassStandIn::getStatic(field);
}

void AlertPluginStandIn::setStatic(const std::string& field, const JavaValue& value) {
    if (field != "mainActivity") JavaClassStandIn::setStatic(field, value);
    mainActivity_ = value.as<JavaObject>();
}

}  // namespace eng
