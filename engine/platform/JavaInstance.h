#pragma once
// The desktop side of one "Java" object: a stand-in written here in C++ that answers the methods
// and fields the app uses. Anything it does not answer fails like a missing Java method.
#include <string>

#include "engine/platform/JavaValue.h"

namespace eng {

class JavaInstance {
public:
    explicit JavaInstance(std::string className) : className_(std::move(className)) {}
    virtual ~JavaInstance() = default;
    const std::string& className() const { return className_; }

    virtual JavaValue call(const std::string& method, const JavaArgs& args);
    virtual JavaValue getField(const std::string& field);
    virtual void setField(const std::string& field, const JavaValue& value);

protected:
    [[noreturn]] void noSuchMethod(const std::string& method, const JavaArgs& args) const;

private:
    std::string className_;
};

}  // namespace eng
