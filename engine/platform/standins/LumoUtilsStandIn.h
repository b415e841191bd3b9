#pragma once
// The maker's utility class "com.lumoworld.kelvo.android.LumoUtils" (static methods only):
// setActivity, showLoading, hideLoading, showAlert(listener, title, message, String[] buttons),
// showToast(message, isLong), gotoHuaweiMarket(url). showAlert answers through the listener's
// OnClosed(int index of the pressed button) on the Java thread.
#include <atomic>

#include "engine/platform/JavaClassStandIn.h"

namespace eng {

class JavaBridge;

class LumoUtilsStandIn : public JavaClassStandIn {
public:
    static constexpr const char* kClassName = "com.lumoworld.kelvo.android.LumoUtils";
    static constexpr const char* kListenerInterface = "com.lumoworld.kelvo.android.LumoAlert$OnCloseListener";

    explicit LumoUtilsStandIn(JavaBridge& bridge);
    JavaValue callStatic(const std::string& method, const JavaArgs& args) override;

    bool loadingShown() const { return loading_; }

private:
    JavaBridge& bridge_;
    std::atomic<bool> loading_{false};
};

}  // namespace eng
