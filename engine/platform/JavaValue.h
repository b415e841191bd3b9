#pragma once
// A value crossing the native bridge: Java's null, boolean, int, float, double, String, String[],
// an object, or a callback proxy. as<T>() converts like JNI does and throws JavaException on a
// type that does not fit.
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/platform/JavaException.h"
#include "engine/platform/JavaObject.h"

namespace eng {

class JavaProxy;

using JavaVariant = std::variant<std::monostate, bool, int, float, double, std::string,
                                 std::vector<std::string>, JavaObject, std::shared_ptr<JavaProxy>>;

struct JavaValue : JavaVariant {
    JavaValue() = default;
    JavaValue(bool v) : JavaVariant(v) {}
    JavaValue(int v) : JavaVariant(v) {}
    JavaValue(float v) : JavaVariant(v) {}
    JavaValue(double v) : JavaVariant(v) {}
    JavaValue(const char* v) : JavaVariant(std::string(v)) {}
    JavaValue(std::string v) : JavaVariant(std::move(v)) {}
    JavaValue(std::vector<std::string> v) : JavaVariant(std::move(v)) {}
    JavaValue(JavaObject v) : JavaVariant(std::move(v)) {}
    template <class P>
    requires std::is_base_of_v<JavaProxy, P> JavaValue(std::shared_ptr<P> v)
        : JavaVariant(std::shared_ptr<JavaProxy>(std::move(v))) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(*this); }
    const char* typeName() const;

    template <class T>
    T as() const {
        if constexpr (std::is_void_v<T>) {
            return;
        } else {
            if (const T* value = std::get_if<T>(this)) return *value;
            if constexpr (std::is_same_v<T, JavaObject> || std::is_same_v<T, std::shared_ptr<JavaProxy>>)
                if (isNull()) return T{};
            if constexpr (std::is_same_v<T, double>)
                if (const float* f = std::get_if<float>(this)) return *f;
            JavaException::raise(std::string("bridge value is ") + typeName() + ", not the type asked for");
        }
    }
};

// Argument i of a bridge call, converted; JavaException when it is missing or of another type.
template <class T>
T javaArg(const JavaArgs& args, std::size_t i) {
    if (i >= args.size()) JavaException::raise("missing argument " + std::to_string(i));
    return args[i].as<T>();
}

template <class R, class... A>
R JavaObject::callAs(const std::string& method, A&&... args) const {
    return call(method, JavaArgs{JavaValue(std::forward<A>(args))...}).template as<R>();
}

}  // namespace eng
