/*
 * Turns a vessel's added and removed events into one boolean event, filtered by Matches. start
 * must find the Vessel on the same object, otherwise nothing is subscribed and the event stays
 * silent. No count is kept: each matching goods raises its own true and false.
 */
#include "game/furniture/props/vessels/CustomTitleTarget.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/furniture/props/vessels/CustomTitle.h"
#include "game/play/goods/Goods.h"
#include "game/play/vessels/Vessel.h"

namespace tt {

namespace {
eng::ComponentRegistration<CustomTitleTarget> registration("CustomTitleTarget");
}  // namespace

void CustomTitleTarget::start() {
    auto* target = gameObject()->getComponent<Vessel>();
    if (!target) {
        eng::Log::warning("CustomTitleTarget '" + gameObject()->path() + "': no drop target on its object");
        return;
    }
    subscriptions_ += target->onChildAdded.subscribe([this](const eng::Handle<Goods>& item) {
        if (Matches(item.get())) isTitleIn.invoke(true);
    });
    subscriptions_ += target->onChildRemoved.subscribe([this](const eng::Handle<Goods>& item) {
        if (Matches(item.get())) isTitleIn.invoke(false);
    });
}

void CustomTitleTarget::onDestroy() {
    subscriptions_.clear();
}

// The comparison is exact, including letter case. Goods without a tag, or a handle whose goods is
// gone, give false and so raise no event.
bool CustomTitleTarget::Matches(const Goods* goods) const {
    if (!goods) return false;
    const auto* tag = goods->gameObject()->getComponent<CustomTitle>();
    return tag && tag->thisTitle == thisTitle;
}

}  // namespace tt
