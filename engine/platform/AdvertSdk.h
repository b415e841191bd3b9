#pragma once
// The advertising SDK stand-in: initialisation, then interstitial, rewarded, rewarded-interstitial
// and banner adverts whose events are raised on the SDK's worker thread, as the real SDK does.
// Outcomes come from a per-format script (tests), else the format's default outcome. In
// placeholder mode (the player) a shown full-screen advert becomes a PlaceholderAdvert for the UI.
#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/platform/Advert.h"
#include "engine/platform/PlaceholderAdvert.h"
#include "engine/platform/WorkerThread.h"

namespace eng {

class AdvertSdk {
public:
    AdvertSdk();
    ~AdvertSdk();
    AdvertSdk(const AdvertSdk&) = delete;
    AdvertSdk& operator=(const AdvertSdk&) = delete;

    // `done` runs on the worker thread. Adverts work before it too, as the real SDK queues them.
    void initialize(std::function<void()> done = {});
    bool initialized() const { return initialized_; }

    std::shared_ptr<Advert> create(AdFormat format, std::string unitId);
    // Rewarded interstitials load through a callback: the loaded advert, or the load error.
    using LoadCallback = std::function<void(std::shared_ptr<Advert>, std::optional<AdError>)>;
    void loadRewardedInterstitial(std::string unitId, LoadCallback done);

    // The next loads of `format` take these outcomes in order; then the default applies.
    void script(AdFormat format, AdOutcome outcome);
    void setDefaultOutcome(AdFormat format, AdOutcome outcome);

    // Player mode: full-screen shows wait for the viewer instead of a scripted duration.
    void setPlaceholderMode(bool on, double seconds = 5);
    // The placeholder now showing, for the UI (main thread); nothing when none shows.
    std::shared_ptr<PlaceholderAdvert> placeholder() const;

    WorkerThread& worker() { return worker_; }

private:
    friend class Advert;
    friend class PlaceholderAdvert;
    AdOutcome takeOutcome(AdFormat format);
    void beginPlaceholder(std::shared_ptr<Advert> advert);
    void endPlaceholder();

    mutable std::mutex mutex_;
    std::map<AdFormat, std::deque<AdOutcome>> scripts_;
    std::map<AdFormat, AdOutcome> defaults_;
    bool placeholderMode_ = false;
    double placeholderSeconds_ = 5;
    std::shared_ptr<PlaceholderAdvert> placeholder_;
    std::atomic<bool> initialized_{false};
    WorkerThread worker_{"adverts"};  // last: stops before the state above goes away
};

}  // namespace eng
