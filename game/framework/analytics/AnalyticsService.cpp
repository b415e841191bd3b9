/*
 * Builds the SDK on its file in the data folder and takes it down before the service's other
 * members.
 */
#include "game/framework/analytics/AnalyticsService.h"

#include "engine/services/DataPaths.h"

namespace tt {

AnalyticsService::AnalyticsService(eng::Engine&)
    : sdk_(std::make_unique<eng::AnalyticsSdk>(eng::DataPaths::dataDir() / eng::AnalyticsSdk::kFileName)) {}

AnalyticsService::~AnalyticsService() {
    // Runs while `ready` still exists.
    sdk_.reset();
}

AnalyticsService& AnalyticsService::Get() {
    return eng::Engine::current().service<AnalyticsService>();
}

}  // namespace tt
