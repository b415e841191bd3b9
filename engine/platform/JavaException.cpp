/*
 * Logs the failure with a bridge prefix but throws the bare message.
 */
#include "engine/platform/JavaException.h"

#include "engine/core/Log.h"

namespace eng {

void JavaException::raise(const std::string& message) {
    Log::error("native bridge: " + message);
    throw JavaException(message);
}

}  // namespace eng
