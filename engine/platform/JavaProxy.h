#pragma once
// The app's side of a Java callback interface: the app derives from JavaProxy, names the Java
// interface it answers and handles the interface's methods in invoke(). Stand-ins call invoke on
// their own thread, as the phone does, so an override only hands work to the main thread.
#include <string>

#include "engine/platform/JavaValue.h"

namespace eng {

class JavaProxy {
public:
    explicit JavaProxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}
    virtual ~JavaProxy() = default;
    const std::string& interfaceName() const { return interfaceName_; }

    // Throws JavaException for a method the proxy does not implement.
    virtual JavaValue invoke(const std::string& method, const JavaArgs& args);

private:
    std::string interfaceName_;
};

}  // namespace eng
