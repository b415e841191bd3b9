/*
 * Connects its click event at start to GetHighPraise's Android branch, and holds the subscription
 * as a member.
 */
#include "game/promo/links/HaoPingBtn.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/promo/links/GetHighPraise.h"

namespace tt {
namespace {
eng::ComponentRegistration<HaoPingBtn> registration("HaoPingBtn");
}

void HaoPingBtn::start() {
    subscriptions_ +=
        OnMouseClick.subscribe([] { GetHighPraise::OpenAppStore(GetHighPraise::Paltform::android); });
}

}  // namespace tt
