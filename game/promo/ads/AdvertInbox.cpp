/*
 * Collects advert answers in one vector that needs no lock, because the posted task, not the SDK
 * callback, appends to it on the thread where Take empties it.
 */
#include "game/promo/ads/AdvertInbox.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace tt {

AdvertInbox::AdvertInbox() : events_(std::make_shared<std::vector<AdvertEvent>>()) {}

std::function<void(AdvertEvent)> AdvertInbox::Poster() const {
    // The queue is looked up here, so the returned closure never asks for the current engine on
    // the SDK's thread.
    eng::MainThreadQueue* mainThread = &eng::Engine::current().mainThread();
    std::weak_ptr<std::vector<AdvertEvent>> inbox = events_;
    return [mainThread, inbox](AdvertEvent event) {
        mainThread->post([inbox, event = std::move(event)] {
            if (auto events = inbox.lock()) events->push_back(event);
        });
    };
}

eng::AdListener AdvertInbox::Listener(int serial,
                                      std::initializer_list<AdvertEvent::Outcome> outcomes) const {
    using Outcome = AdvertEvent::Outcome;
    auto post = Poster();
    auto hand = [post, serial](Outcome outcome) { post({serial, outcome, nullptr, {}}); };
    // Holds the list by reference, so it must not outlive this call; the stored callbacks copy
    // only `hand`.
    auto wants = [&outcomes](Outcome outcome) {
        return std::find(outcomes.begin(), outcomes.end(), outcome) != outcomes.end();
    };
    eng::AdListener listener;
    if (wants(Outcome::Loaded)) listener.loaded = [hand] { hand(Outcome::Loaded); };
    if (wants(Outcome::FailedToLoad))
        listener.failedToLoad = [hand](const eng::AdError&) { hand(Outcome::FailedToLoad); };
    if (wants(Outcome::Reward))
        listener.earnedReward = [hand](const eng::AdReward&) { hand(Outcome::Reward); };
    if (wants(Outcome::Closed)) listener.closed = [hand] { hand(Outcome::Closed); };
    if (wants(Outcome::FailedToShow))
        listener.failedToShow = [hand](const eng::AdError&) { hand(Outcome::FailedToShow); };
    return listener;
}

std::vector<AdvertEvent> AdvertInbox::Take() {
    std::vector<AdvertEvent> taken;
    // Swapping empties the shared vector but keeps the same object, so posters already handed out
    // still reach it.
    taken.swap(*events_);
    return taken;
}

}  // namespace tt
