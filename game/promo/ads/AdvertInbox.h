#pragma once
// Carries the advertising SDK's answers from its worker thread to a wrapper on the main thread.
// The SDK's callbacks only post the answer to the engine's main-thread queue; there it joins this
// inbox, which the wrapper empties in its per-frame update. Answers that arrive after the inbox
// (its wrapper) has gone are dropped.
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/platform/AdTypes.h"
#include "game/promo/ads/AdvertEvent.h"

namespace tt {

class AdvertInbox {
public:
    AdvertInbox();

    // Safe to call on any thread; call it on the main thread to make it.
    std::function<void(AdvertEvent)> Poster() const;
    // An SDK listener that posts the named outcomes of the advert `serial` and ignores the others.
    eng::AdListener Listener(int serial, std::initializer_list<AdvertEvent::Outcome> outcomes) const;

    // Main thread: the answers that have arrived, oldest first.
    std::vector<AdvertEvent> Take();

private:
    std::shared_ptr<std::vector<AdvertEvent>> events_;
};

}  // namespace tt
