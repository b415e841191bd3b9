/*
 * Plays the partner's user-centre manager: page requests are only recorded, needLogin reports a
 * switchable flag, and needParentVerify asks through the bridge's alert. getInstance creates the
 * single Manager under a lock. The Manager reaches the flag, the bridge and the record through its
 * owner, so the owner must outlive it.
 */
#include "engine/platform/standins/MorvAppManagerStandIn.h"

#include "engine/platform/JavaBridge.h"
#include "engine/platform/JavaProxy.h"

namespace eng {

class MorvAppManagerStandIn::Manager : public JavaInstance {
public:
    explicit Manager(MorvAppManagerStandIn& owner) : JavaInstance(kClassName), owner_(owner) {}

    JavaValue call(const std::string& method, const JavaArgs& args) override {
        if (method == "changeActivity" && args.size() == 1) {
            // The argument is read as an object, but the activity itself is not kept.
            javaArg<JavaObject>(args, 0);
            owner_.record(method);
        } else if ((method == "showUC" || method == "showPrivacy" || method == "showProtocol" ||
                    method == "showFirstSetting") &&
                   args.empty()) {
            owner_.record(method);
        } else if (method == "needLogin" && args.empty()) {
            owner_.record(method);
            // The flag is atomic, so setLoginNeeded may change it from another thread; each call
            // reports the value at that moment.
            return owner_.loginNeeded_.load();
        } else if (method == "needParentVerify" && args.size() == 1) {
            auto callback = javaArg<std::shared_ptr<JavaProxy>>(args, 0);
            owner_.record(method);
            // Capturing the bridge directly keeps the answer lambda independent of this Manager.
            JavaBridge& bridge = owner_.bridge_;
            bridge.showAlert(
                AlertRequest{"Parents only", "Please ask a grown-up to confirm.", {"Cancel", "Verified"}},
                [&bridge, callback](int index) {
                    // Index 1 is "Verified" in the button list above. Any other index, such as 0
                    // for "Cancel", ends without a call to the app, so reordering the buttons
                    // means changing this test too.
                    if (index == 1) bridge.callProxy(callback, "onParentVerified");
                });
        } else {
            noSuchMethod(method, args);
        }
        return {};
    }

private:
    MorvAppManagerStandIn& owner_;
};

MorvAppManagerStandIn::MorvAppManagerStandIn(JavaBridge& bridge)
    : JavaClassStandIn(kClassName), bridge_(bridge) {}

JavaValue MorvAppManagerStandIn::callStatic(const std::string& method, const JavaArgs& args) {
    if (method == "getInstance" && args.empty()) {
        std::lock_guard lock(mutex_);
        if (instance_.isNull()) instance_ = JavaObject(std::make_shared<Manager>(*this));
        return instance_;
    }
    return JavaClassStandIn::callStatic(method, args);
}

}  // namespace eng
