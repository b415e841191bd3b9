/*
 * Creates the advertising SDK with the service and reaches it through the current engine.
 */
#include "game/promo/ads/AdvertService.h"

namespace tt {

AdvertService::AdvertService(eng::Engine&) : sdk_(std::make_unique<eng::AdvertSdk>()) {}

AdvertService::~AdvertService() = default;

eng::AdvertSdk& AdvertService::Sdk() {
    return eng::Engine::current().service<AdvertService>().sdk();
}

}  // namespace tt
