/*
 * Passes a store-page request on to DontDestory and returns its result unchanged; the service adds
 * no state or checks here.
 */
#include "game/framework/shell/ShellStoreLink.h"

#include "game/framework/core/Binding.h"
#include "game/framework/shell/DontDestory.h"

namespace tt {
namespace {
Binding<IStoreLink> binding([]() -> IStoreLink* {
    return &eng::Engine::current().service<ShellStoreLink>();
});
}  // namespace

bool ShellStoreLink::OpenMarketPackage(const std::string& package) {
    return DontDestory::OpenMarket_BkgName(package);
}

}  // namespace tt
