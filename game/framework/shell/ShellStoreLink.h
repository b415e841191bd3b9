#pragma once
// The shell's side of IStoreLink for the built-in advert: store pages through the persistent
// manager's checked store-link path. One per engine, made when the advert first asks.
#include "engine/core/Engine.h"
#include "game/promo/ads/IStoreLink.h"

namespace tt {

class ShellStoreLink final : public eng::EngineService, public IStoreLink {
public:
    explicit ShellStoreLink(eng::Engine&) {}
    bool OpenMarketPackage(const std::string& package) override;
};

}  // namespace tt
