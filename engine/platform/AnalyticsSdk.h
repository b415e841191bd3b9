#pragma once
// The analytics SDK stand-in. checkDependencies() finishes on a worker thread with a status
// (0 = available); until a check has succeeded every event is dropped. Events by name, or with
// one named number, are appended as JSON lines to a file in the data folder and kept in memory for
// tests. Nothing leaves the machine.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/WorkerThread.h"

namespace eng {

struct AnalyticsEvent {
    std::string name;
    std::optional<std::string> parameter;
    double value = 0;
};

class AnalyticsSdk {
public:
    static constexpr int kAvailable = 0;
    static constexpr const char* kFileName = "analytics.jsonl";

    // An empty file path keeps events in memory only.
    explicit AnalyticsSdk(std::filesystem::path eventsFile);
    ~AnalyticsSdk();

    // Tests script the check's answer and how long it takes.
    void scriptCheck(int status, std::chrono::milliseconds delay);
    // `done(status)` runs on the worker thread.
    void checkDependencies(std::function<void(int status)> done);
    bool ready() const { return ready_; }

    void logEvent(const std::string& name);
    void logEvent(const std::string& name, const std::string& parameter, double value);

    std::vector<AnalyticsEvent> events() const;

private:
    void record(AnalyticsEvent event);

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::vector<AnalyticsEvent> events_;
    int checkStatus_ = kAvailable;
    std::chrono::milliseconds checkDelay_{100};
    std::atomic<bool> ready_{false};
    WorkerThread worker_{"analytics"};
};

}  // namespace eng
