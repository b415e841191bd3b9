#pragma once
// Owns the analytics SDK for one engine (events go to the analytics file in the data folder) and
// the analytics wrapper's state: the readiness flag, written once from the SDK's worker thread,
// and the running timed events (main thread only).
#include <atomic>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/AnalyticsSdk.h"

namespace tt {

class AnalyticsService final : public eng::EngineService {
public:
    explicit AnalyticsService(eng::Engine& engine);
    ~AnalyticsService() override;

    static AnalyticsService& Get();

    eng::AnalyticsSdk& sdk() { return *sdk_; }
    std::atomic<bool> ready{false};
    // Event name -> start, in seconds of real time since start-up.
    std::map<std::string, double> timers;

private:
    std::unique_ptr<eng::AnalyticsSdk> sdk_;  // last: its worker stops before the flag goes
};

}  // namespace tt
