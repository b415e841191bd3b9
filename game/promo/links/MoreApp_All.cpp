/*
 * Reads the package id at each click and opens the developer page that its ending calls for.
 */
#include "game/promo/links/MoreApp_All.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/services/PlatformInfo.h"
#include "game/promo/links/StoreLinks.h"

namespace tt {
namespace {
eng::ComponentRegistration<MoreApp_All> registration("MoreApp_All");

// The size test must come first: for a text shorter than `end` the unsigned subtraction would wrap
// round.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
}  // namespace

void MoreApp_All::start() {
    subscriptions_ += OnMouseClick.subscribe([] {
        StoreLinks::Open(StoreLinks::DeveloperPage(endsWith(eng::PlatformInfo::packageId(), ".huawei")));
    });
}

}  // namespace tt
