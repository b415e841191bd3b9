/*
 * Handles the utility class's static calls in one chain of name and argument-count tests. Most
 * calls only leave a record; showLoading and hideLoading also switch a flag, showAlert goes to the
 * bridge, and gotoHuaweiMarket goes to UrlOpener.
 */
#include "engine/platform/standins/LumoUtilsStandIn.h"

#include "engine/core/Log.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/JavaProxy.h"
#include "engine/services/UrlOpener.h"

namespace eng {

LumoUtilsStandIn::LumoUtilsStandIn(JavaBridge& bridge) : JavaClassStandIn(kClassName), bridge_(bridge) {}

JavaValue LumoUtilsStandIn::callStatic(const std::string& method, const JavaArgs& args) {
    auto text = [&](std::size_t i) { return javaArg<std::string>(args, i); };
    if (method == "setActivity" && args.size() == 1) {
        // The activity is read as an object and then dropped; nothing here keeps it.
        javaArg<JavaObject>(args, 0);
        record("setActivity");
    } else if ((method == "showLoading" || method == "hideLoading") && args.empty()) {
        // The comparison yields true for showLoading and false for hideLoading, so repeated calls
        // do not nest: one hide ends any number of shows.
        loading_ = method == "showLoading";
        record(method);
    } else if (method == "showAlert" && args.size() == 4) {
        auto listener = javaArg<std::shared_ptr<JavaProxy>>(args, 0);
        AlertRequest request{text(1), text(2), javaArg<std::vector<std::string>>(args, 3)};
        // The title is read here because the request is moved into showAlert below.
        record("showAlert " + request.title);
        JavaBridge& bridge = bridge_;
        bridge.showAlert(std::move(request),
                         [&bridge, listener](int index) { bridge.callProxy(listener, "OnClosed", {index}); });
    } else if (method == "showToast" && args.size() == 2) {
        javaArg<bool>(args, 1);
        record("showToast " + text(0));
    } else if (method == "gotoHuaweiMarket" && args.size() == 1) {
        record("gotoHuaweiMarket " + text(0));
        UrlOpener::open(text(0), {"market", "appmarket", "https"});
    } else {
        // A known name with the wrong number of arguments also ends up here.
        return JavaClassStandIn::callStatic(method, args);
    }
    return {};
}

}  // namespace eng
