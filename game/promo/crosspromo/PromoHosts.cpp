/*
 * Picks the base address for a promotion request. A demo server kept in the engine's service slot
 * wins over the hosts of the identifier settings. Both are stored or returned without trailing
 * slashes, because Url joins host and path by plain concatenation. An empty host passes through as
 * an empty address, which means that there is nothing to request.
 */
#include "game/promo/crosspromo/PromoHosts.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/framework/core/MyConst.h"

namespace tt {
namespace {

class DemoServerSlot final : public eng::EngineService {
public:
    explicit DemoServerSlot(eng::Engine&) {}
    std::string baseUrl;
};

// Strips every slash at the end; text of slashes alone becomes empty and so counts as no host.
std::string withoutTrailingSlash(std::string host) {
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host;
}

}  // namespace

std::string PromoHosts::Host(PromoHost which) {
    const std::string demo = DemoServer();
    if (!demo.empty()) return demo;
    const MyID& id = MyConst::MyGameId();
    switch (which) {
        case PromoHost::CrossPromo:
            return withoutTrailingSlash(id.Promo_cpHost);
        case PromoHost::LoadingStrip:
            return withoutTrailingSlash(id.Promo_loadingHost);
        case PromoHost::MoreApps:
            return withoutTrailingSlash(id.Promo_moreAppsHost);
        case PromoHost::Feed:
            return withoutTrailingSlash(id.Promo_feedHost);
    }
    return {};
}

void PromoHosts::SetDemoServer(std::string baseUrl) {
    eng::Engine::current().service<DemoServerSlot>().baseUrl = withoutTrailingSlash(std::move(baseUrl));
}

std::string PromoHosts::DemoServer() {
    return eng::Engine::current().service<DemoServerSlot>().baseUrl;
}

std::string PromoHosts::Url(PromoHost which, const std::string& pathAndQuery, const std::string& what) {
    const std::string host = Host(which);
    if (host.empty()) {
        eng::Log::info(what + ": no promotion host is set; nothing is requested");
        return {};
    }
    return host + pathAndQuery;
}

}  // namespace tt
