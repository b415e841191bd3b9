/*
 * Holds back events until a dependency check succeeds, then writes each one to the file and to
 * memory. The worker thread sets the atomic ready flag that record() reads on the logging thread.
 * The mutex covers the scripted check, the event list and the append, so lines from two threads do
 * not mix.
 */
#include "engine/platform/AnalyticsSdk.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {

AnalyticsSdk::AnalyticsSdk(std::filesystem::path eventsFile) : file_(std::move(eventsFile)) {}

AnalyticsSdk::~AnalyticsSdk() = default;

void AnalyticsSdk::scriptCheck(int status, std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    checkStatus_ = status;
    checkDelay_ = delay;
}

void AnalyticsSdk::checkDependencies(std::function<void(int)> done) {
    int status;
    std::chrono::milliseconds delay;
    {
        // Copied at the time of the call; a later scriptCheck() affects only later checks.
        std::lock_guard lock(mutex_);
        status = checkStatus_;
        delay = checkDelay_;
    }
    worker_.postAfter(delay, [this, status, done = std::move(done)] {
        // Nothing clears the flag, so a later failing check does not stop logging. It is set
        // before `done`, which may therefore log events itself.
        if (status == kAvailable) ready_ = true;
        if (done) done(status);
    });
}

void AnalyticsSdk::logEvent(const std::string& name) {
    record(AnalyticsEvent{name, std::nullopt, 0});
}

void AnalyticsSdk::logEvent(const std::string& name, const std::string& parameter, double value) {
    record(AnalyticsEvent{name, parameter, value});
}

std::vector<AnalyticsEvent> AnalyticsSdk::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

void AnalyticsSdk::record(AnalyticsEvent event) {
    if (!ready_) {
        Log::warning("analytics not ready; event dropped: " + event.name);
        return;
    }
    nlohmann::ordered_json line;
    line["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    line["event"] = event.name;
    // An event "level" with parameter "score" and value 3 ends in
    // "event":"level","params":{"score":3.0}; without a parameter there is no "params" key.
    if (event.parameter) line["params"][*event.parameter] = event.value;
    std::lock_guard lock(mutex_);
    if (!file_.empty()) {
        std::error_code ec;
        // The error code keeps a failure here from throwing; the append below then reports it.
        if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
        std::ofstream out(file_, std::ios::app | std::ios::binary);
        // The replace handler substitutes invalid UTF-8 in names, where the default one would
        // throw.
        out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
        if (!out) Log::error("analytics: cannot append to " + file_.string());
    }
    events_.push_back(std::move(event));
}

}  // namespace eng
