#pragma once
// A handle to a "Java" object reached through the native bridge. On the desktop the object is a
// stand-in written in C++ (JavaInstance). A default-made handle is Java's null: every call on it
// throws JavaException.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class JavaInstance;
struct JavaValue;
using JavaArgs = std::vector<JavaValue>;

class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<JavaInstance> instance) : instance_(std::move(instance)) {}
    // `new className(args...)` through the bridge; throws JavaException for an unknown class.
    static JavaObject create(const std::string& className, const JavaArgs& args);

    bool isNull() const { return instance_ == nullptr; }
    std::string className() const;

    JavaValue call(const std::string& method, const JavaArgs& args) const;
    JavaValue get(const std::string& field) const;
    void set(const std::string& field, const JavaValue& value) const;

    // Typed forms: `obj.callAs<bool>("needLogin")`; a result of another type throws JavaException.
    template <class R = void, class... A>
    R callAs(const std::string& method, A&&... args) const;

    const std::shared_ptr<JavaInstance>& instance() const { return instance_; }
    friend bool operator==(const JavaObject&, const JavaObject&) = default;

private:
    std::shared_ptr<JavaInstance> instance_;
};

}  // namespace eng

// Typed calls need the full value type.
#include "engine/platform/JavaValue.h"
