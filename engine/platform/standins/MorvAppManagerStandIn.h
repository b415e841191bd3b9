#pragma once
// The partner's user-centre manager "com.morvgames.qtot.MorvAppManager": static getInstance(),
// then changeActivity, showUC, showPrivacy, showProtocol, showFirstSetting, needLogin() -> boolean
// and needParentVerify(callback). Parent verification asks through the alert presenter (buttons
// "Cancel", "Verified"); on "Verified" the callback's onParentVerified() runs on the Java thread.
#include <atomic>
#include <mutex>

#include "engine/platform/JavaClassStandIn.h"

namespace eng {

class JavaBridge;

class MorvAppManagerStandIn : public JavaClassStandIn {
public:
    static constexpr const char* kClassName = "com.morvgames.qtot.MorvAppManager";
    static constexpr const char* kVerifiedInterface = "com.morvgames.qtot.IParentVerifiedCallback";

    explicit MorvAppManagerStandIn(JavaBridge& bridge);
    JavaValue callStatic(const std::string& method, const JavaArgs& args) override;

    void setLoginNeeded(bool needed) { loginNeeded_ = needed; }

private:
    class Manager;
    JavaBridge& bridge_;
    std::mutex mutex_;
    JavaObject instance_;
    std::atomic<bool> loginNeeded_{false};
};

}  // namespace eng
