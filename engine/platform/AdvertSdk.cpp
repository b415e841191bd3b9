/*
 * Creates adverts and decides how each will behave. An advert calls back here for its outcome when
 * it loads and for a placeholder when it is shown in that mode. One mutex guards the scripts,
 * defaults and placeholder fields. Adverts hold a plain reference to the SDK, so it must outlive
 * their use.
 */
#include "engine/platform/AdvertSdk.h"

#include "engine/core/Log.h"

namespace eng {

AdvertSdk::AdvertSdk() = default;
AdvertSdk::~AdvertSdk() = default;

void AdvertSdk::initialize(std::function<void()> done) {
    worker_.post([this, done = std::move(done)] {
        // Set first, so that `done` already sees initialized() as true.
        initialized_ = true;
        if (done) done();
    });
}

std::shared_ptr<Advert> AdvertSdk::create(AdFormat format, std::string unitId) {
    return std::make_shared<Advert>(*this, format, std::move(unitId));
}

void AdvertSdk::loadRewardedInterstitial(std::string unitId, LoadCallback done) {
    auto advert = create(AdFormat::RewardedInterstitial, std::move(unitId));
    std::weak_ptr<Advert> weak = advert;
    // The listener must not own the advert, or the two would keep each other alive.
    AdListener listener;
    listener.loaded = [weak, done] {
        // After this callback nothing here owns the advert, so `done` must keep the pointer if it
        // wants to show it later.
        if (auto a = weak.lock(); a && done) done(a, std::nullopt);
    };
    listener.failedToLoad = [done](const AdError& error) {
        if (done) done(nullptr, error);
    };
    advert->setListener(std::move(listener));
    // The pending load job holds the advert until the load ends.
    advert->load();
}

void AdvertSdk::script(AdFormat format, AdOutcome outcome) {
    std::lock_guard lock(mutex_);
    scripts_[format].push_back(outcome);
}

void AdvertSdk::setDefaultOutcome(AdFormat format, AdOutcome outcome) {
    std::lock_guard lock(mutex_);
    defaults_[format] = outcome;
}

AdOutcome AdvertSdk::takeOutcome(AdFormat format) {
    std::lock_guard lock(mutex_);
    // Indexing adds an empty queue for a format never scripted, so one emptiness test covers both
    // cases. With two scripted outcomes, loads one and two consume them and load three gets the
    // default, which is not used up.
    auto& queue = scripts_[format];
    if (!queue.empty()) {
        AdOutcome outcome = queue.front();
        queue.pop_front();
        return outcome;
    }
    auto it = defaults_.find(format);
    return it == defaults_.end() ? AdOutcome{} : it->second;
}

void AdvertSdk::setPlaceholderMode(bool on, double seconds) {
    std::lock_guard lock(mutex_);
    placeholderMode_ = on;
    placeholderSeconds_ = seconds;
}

// The returned pointer keeps the placeholder alive for its caller even if endPlaceholder() drops
// it meanwhile.
std::shared_ptr<PlaceholderAdvert> AdvertSdk::placeholder() const {
    std::lock_guard lock(mutex_);
    return placeholder_;
}

void AdvertSdk::beginPlaceholder(std::shared_ptr<Advert> advert) {
    std::lock_guard lock(mutex_);
    if (placeholder_) Log::warning("advert shown while another placeholder is up; it replaces it");
    placeholder_ = std::make_shared<PlaceholderAdvert>(std::move(advert), placeholderSeconds_);
}

void AdvertSdk::endPlaceholder() {
    std::lock_guard lock(mutex_);
    placeholder_.reset();
}

}  // namespace eng
