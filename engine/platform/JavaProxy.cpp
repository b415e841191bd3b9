/*
 * The default answer to a bridge call: raises a JavaException naming the interface and the method.
 */
#include "engine/platform/JavaProxy.h"

namespace eng {

JavaValue JavaProxy::invoke(const std::string& method, const JavaArgs&) {
    JavaException::raise("NoSuchMethodError: " + interfaceName_ + "." + method +
                         " is not implemented by the proxy");
}

}  // namespace eng
