#include "engine/platform/standins/MorvAnalyticsStandIn.h"

namespace eng {
namespace {

std::string describe(const JavaValue& value) {
    if (auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (auto* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&value)) return std::to_string(*f);
    if (auto* d = std::get_if<double>(&value)) return std::to_string(*d);
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    JavaException::raise(std::string("logEvent value of type ") + value.typeName());
}

}  // namespace

class MorvAnalyticsStandIn::Manager : public JavaInstance {
public:
    explicit Manager(MorvAnalyticsStandIn& owner) : JavaInstance(kClassName), owner_(owner) {}

    JavaValue call(const std::string& method, const JavaArgs& args) override {
        if (method == "start" && args.empty()) {
            owner_.record("start");
        } else if (method == "logEvent" && args.size() == 1) {
            owner_.record("logEvent " + javaArg<std::string>(args, 0));
        } else if (method == "logEvent" && args.size() == 3) {
            // describe runs before record is entered, so an unsupported value raises without
            // leaving an entry.
            owner_.record("logEvent " + javaArg<std::string>(args, 0) + " " + javaArg<std::string>(args, 1) +
                          "=" + describe(args[2]));
        } else {
            noSuchMethod(method, args);
        }
        return {};
    }

private:
    MorvAnalyticsStandIn& owner_;
};

MorvAnalyticsStandIn::MorvAnalyticsStandIn() : JavaClassStandIn(kClassName) {}

JavaValue MorvAnalyticsStandIn::callStatic(const std::string& method, const JavaArgs& args) {
    if (method == "getInstance" && args.empty()) {
        // Without the lock, two threads making the first call together could each create a
        // Manager.
        std::lock_guard lock(mutex_);
        if (instance_.isNull()) instance_ = JavaObject(std::make_shared<Manager>(*this));
        return instance_;
    }
    return JavaClassStandIn::callStatic(method, args);
}

}  // namespace eng
