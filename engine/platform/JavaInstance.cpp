#include "engine/platform/JavaInstance.h"

namespace eng {

JavaValue JavaInstance::call(const std::string& method, const JavaArgs& args) {
    noSuchMethod(method, args);
}

JavaValue JavaInstance::getField(const std::string& field) {
    JavaException::raise("NoSuchFieldError: " + className_ + "." + field);
}

void JavaInstance::setField(const std::string& field, const JavaValue&) {
    JavaException::raise("NoSuchFieldError: " + className_ + "." + field);
}

void JavaInstance::noSuchMethod(const std::string& method, const JavaArgs& args) const {
    JavaException::raise("NoSuchMethodError: " + className_ + "." + method + " with " +
                         std::to_string(args.size()) + " arguments");
}

}  // namespace eng
