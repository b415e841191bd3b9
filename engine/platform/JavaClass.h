#pragma once
// A handle to a "Java" class by name, as the app's bridges use it: static calls and fields.
// Making one for a class the bridge does not know throws JavaException (ClassNotFound).
#include <memory>
#include <string>

#include "engine/platform/JavaValue.h"

namespace eng {

class JavaClassStandIn;

class JavaClass {
public:
    explicit JavaClass(const std::string& name);

    const std::string& name() const { return name_; }
    JavaValue callStatic(const std::string& method, const JavaArgs& args) const;
    JavaValue getStatic(const std::string& field) const;
    void setStatic(const std::string& field, const JavaValue& value) const;

    template <class R = void, class... A>
    R callStaticAs(const std::string& method, A&&... args) const {
        return callStatic(method, JavaArgs{JavaValue(std::forward<A>(args))...}).template as<R>();
    }
    template <class R>
    R getStaticAs(const std::string& field) const {
        return getStatic(field).template as<R>();
    }

private:
    std::string name_;
    std::shared_ptr<JavaClassStandIn> standIn_;
};

}  // namespace eng
