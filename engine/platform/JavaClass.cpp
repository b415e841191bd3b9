#include "engine/platform/JavaClass.h"

#include "engine/platform/JavaBridge.h"

namespace eng {

JavaClass::JavaClass(const std::string& name) : name_(name), standIn_(JavaBridge::current().findClass(name)) {
    if (!standIn_) JavaException::raise("ClassNotFoundException: " + name);
}

JavaValue JavaClass::callStatic(const std::string& method, const JavaArgs& args) const {
    return standIn_->callStatic(method, args);
}

JavaValue JavaClass::getStatic(const std::string& field) const {
    return standIn_->getStatic(field);
}

void JavaClass::setStatic(const std::string& field, const JavaValue& value) const {
    standIn_->setStatic(field, value);
}

}  // namespace eng
