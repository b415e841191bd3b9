#pragma once
// A handle to one web request made by WebRequestManager. Copies share the request. The result is
// filled on the main thread (in the manager's poll), just before the completion callback runs.
#include <atomic>
#include <memory>

#include "engine/services/WebResult.h"

namespace eng {

struct WebRequestState {
    std::atomic<bool> done{false};
    std::atomic<bool> cancelRequested{false};
    WebResult result;
};

class WebRequest {
public:
    WebRequest() = default;
    explicit WebRequest(std::shared_ptr<WebRequestState> state) : state_(std::move(state)) {}

    bool valid() const { return state_ != nullptr; }
    bool isDone() const { return state_ && state_->done.load(); }
    // Valid once isDone().
    const WebResult& result() const { return state_->result; }
    // Ends the request at the next poll with WebError::Cancelled (no effect once done).
    void cancel() const {
        if (state_) state_->cancelRequested = true;
    }

private:
    std::shared_ptr<WebRequestState> state_;
};

}  // namespace eng
