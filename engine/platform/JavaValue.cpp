/*
 * Names the type a JavaValue holds, for the message of a failed as<T>().
 */
#include "engine/platform/JavaValue.h"

namespace eng {

const char* JavaValue::typeName() const {
    // In the order of JavaVariant's alternatives, because index() picks the entry.
    static constexpr const char* kNames[] = {"null",   "boolean",  "int",    "float", "double",
                                             "String", "String[]", "Object", "proxy"};
    return kNames[index()];
}

}  // namespace eng
