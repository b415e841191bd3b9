/*
 * Creates objects through the current bridge and forwards calls and field access to the instance
 * behind the handle, with one shared null check in front.
 */
#include "engine/platform/JavaObject.h"

#include "engine/platform/JavaBridge.h"

namespace eng {
namespace {

JavaInstance& deref(const std::shared_ptr<JavaInstance>& instance, const std::string& member) {
    // The member name serves the message only: call("show") on a null handle gives
    // "NullPointerException: show on a null object".
    if (!instance) JavaException::raise("NullPointerException: " + member + " on a null object");
    return *instance;
}

}  // namespace

JavaObject JavaObject::create(const std::string& className, const JavaArgs& args) {
    auto standIn = JavaBridge::current().findClass(className);
    if (!standIn) JavaException::raise("ClassNotFoundException: " + className);
    return JavaObject(standIn->construct(args));
}

std::string JavaObject::className() const {
    // Does not throw on a null handle, unlike the calls below.
    return instance_ ? instance_->className() : std::string("null");
}

JavaValue JavaObject::call(const std::string& method, const JavaArgs& args) const {
    return deref(instance_, method).call(method, args);
}

JavaValue JavaObject::get(const std::string& field) const {
    return deref(instance_, field).getField(field);
}

void JavaObject::set(const std::string& field, const JavaValue& value) const {
    deref(instance_, field).setField(field, value);
}

}  // namespace eng
