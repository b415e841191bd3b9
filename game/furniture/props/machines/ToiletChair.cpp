/*
 * Links a seat's vessel to a button higher up: vessel events call SetBusy, which writes the
 * button's canClick. The link is made once in start and lasts until the subscriptions are cleared
 * in onDestroy.
 */
#include "game/furniture/props/machines/ToiletChair.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/play/vessels/Vessel.h"

namespace tt {

namespace {
eng::ComponentRegistration<ToiletChair> registration("ToiletChair");
}  // namespace

void ToiletChair::start() {
    const std::string who = "ToiletChair '" + gameObject()->path() + "'";
    myCollButton = gameObject()->getComponentInParent<MyCollButton>(true);
    if (!myCollButton) eng::Log::warning(who + ": no collider button on it or above it");
    auto* vessel = gameObject()->getComponent<Vessel>();
    // Without a vessel no event can arrive, so the button keeps its own canClick.
    if (!vessel) {
        eng::Log::warning(who + ": no vessel on its object");
        return;
    }
    subscriptions_ += vessel->onChildAdded.subscribe([this](const eng::Handle<Goods>&) { SetBusy(true); });
    subscriptions_ += vessel->onChildRemoved.subscribe([this](const eng::Handle<Goods>&) { SetBusy(false); });
}

void ToiletChair::SetBusy(bool busy) {
    // The handle is tested on each event, which covers both a button never found and one destroyed
    // since.
    if (!myCollButton) return;
    myCollButton->canClick = !busy;
    eng::Log::info("ToiletChair '" + gameObject()->path() +
                   (busy ? "': taken, the toilet ignores taps" : "': free"));
}

void ToiletChair::onDestroy() {
    subscriptions_.clear();
}

}  // namespace tt
