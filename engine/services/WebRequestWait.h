#pragma once
// Awaiting a web request in a frame task:
//
//   Task fetch(WebRequestManager& web) {
//       WebRequest request = web.getText(url);
//       co_await untilDone(request);
//       if (request.result().ok()) ...
//   }
#include "engine/core/Task.h"
#include "engine/services/WebRequest.h"

namespace eng {

inline WaitAwaiter untilDone(WebRequest request) {
    return waitUntil([request] { return !request.valid() || request.isDone(); });
}

}  // namespace eng
