#pragma once
// Owns the advertising SDK for one engine. Its events come on the SDK's worker thread; the advert
// wrappers hand them to this engine's main-thread queue.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/AdvertSdk.h"

namespace tt {

class AdvertService final : public eng::EngineService {
public:
    explicit AdvertService(eng::Engine& engine);
    ~AdvertService() override;

    static eng::AdvertSdk& Sdk();
    eng::AdvertSdk& sdk() { return *sdk_; }

private:
    std::unique_ptr<eng::AdvertSdk> sdk_;
};

}  // namespace tt
