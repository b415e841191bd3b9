#include "engine/platform/JavaClassStandIn.h"

#include "engine/core/Log.h"

namespace eng {

JavaValue JavaClassStandIn::callStatic(const std::string& method, const JavaArgs&) {
    // No return is needed, since noSuchMember() always throws.
    noSuchMember("static method", method);
}

JavaValue JavaClassStandIn::getStatic(const std::string& field) {
    noSuchMember("static field", field);
}

void JavaClassStandIn::setStatic(const std::string& field, const JavaValue&) {
    noSuchMember("static field", field);
}

std::shared_ptr<JavaInstance> JavaClassStandIn::construct(const JavaArgs&) {
    noSuchMember("constructor", "<init>");
}

std::vector<std::string> JavaClassStandIn::calls() const {
    std::lock_guard lock(callsMutex_);
    return calls_;
}

void JavaClassStandIn::record(std::string call) {
    // Logged first because the string is moved into the list below.
    Log::info(className_ + ": " + call);
    std::lock_guard lock(callsMutex_);
    calls_.push_back(std::move(call));
}

void JavaClassStandIn::noSuchMember(const std::string& what, const std::string& name) const {
    JavaException::raise("NoSuchMethodError: no " + what + " " + className_ + "." + name);
}

}  // namespace eng
