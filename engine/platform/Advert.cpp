/*
 * Moves one advert through its states. Load and show each claim their step with a compare-exchange
 * on the atomic state, then post jobs to the SDK's worker that raise the listener's events. The
 * outcome taken at load time settles both the fill and how a later show ends. Jobs keep the advert
 * alive through shared_from_this(), so a shared_ptr must own it before load, show or userClose is
 * called. Banners skip the state step in show and only become visible.
 */
#include "engine/platform/Advert.h"

#include "engine/core/Log.h"
#include "engine/platform/AdvertSdk.h"

namespace eng {
namespace {

bool paysReward(AdFormat format) {
    return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

}  // namespace

Advert::Advert(AdvertSdk& sdk, AdFormat format, std::string unitId)
    : sdk_(sdk), format_(format), unitId_(std::move(unitId)) {}

void Advert::setListener(AdListener listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

// Returns a copy so that callbacks run without the mutex held; a callback may then call
// setListener() on the same advert without deadlock.
AdListener Advert::listener() const {
    std::lock_guard lock(mutex_);
    return listener_;
}

void Advert::load() {
    State expected = State::New;
    // No path leads back to New, so an advert that failed to load cannot be loaded again; a retry
    // needs a new one.
    if (!state_.compare_exchange_strong(expected, State::Loading)) {
        Log::warning("advert " + unitId_ + ": load called twice");
        return;
    }
    // Taken now and not after the delay, so scripted outcomes follow the order of the load calls,
    // whichever load ends first.
    AdOutcome outcome = sdk_.takeOutcome(format_);
    {
        std::lock_guard lock(mutex_);
        outcome_ = outcome;
    }
    auto self = shared_from_this();
    sdk_.worker().postAfter(outcome.loadDelay, [self, outcome] {
        if (self->state_ != State::Loading) return;
        AdListener l = self->listener();
        if (outcome.fill) {
            // Set before the callback, so that the callback can call show() at once.
            self->state_ = State::Loaded;
            if (l.loaded) l.loaded();
        } else {
            self->state_ = State::FailedToLoad;
            if (l.failedToLoad) l.failedToLoad(AdError{3, "No fill."});
        }
    });
}

void Advert::show(std::function<void(const AdReward&)> onReward) {
    auto self = shared_from_this();
    if (format_ == AdFormat::Banner) {
        visible_ = true;
        return;
    }
    State expected = State::Loaded;
    // A failed exchange leaves the state alone: a show made while still Loading reports an error,
    // yet a later one can succeed.
    if (!state_.compare_exchange_strong(expected, State::Showing)) {
        sdk_.worker().post([self] {
            AdListener l = self->listener();
            if (l.failedToShow) l.failedToShow(AdError{1, "The advert is not ready to be shown."});
        });
        return;
    }
    AdOutcome outcome;
    {
        std::lock_guard lock(mutex_);
        outcome = outcome_;
        onReward_ = std::move(onReward);
    }
    if (outcome.showFails) {
        sdk_.worker().post([self] {
            self->state_ = State::Done;
            AdListener l = self->listener();
            if (l.failedToShow) l.failedToShow(AdError{2, "The advert failed to show."});
        });
        return;
    }
    sdk_.worker().post([self] {
        AdListener l = self->listener();
        if (l.opened) l.opened();
    });
    bool placeholder;
    {
        // The lock ends with this block because beginPlaceholder() takes the same mutex and would
        // deadlock.
        std::lock_guard lock(sdk_.mutex_);
        placeholder = sdk_.placeholderMode_;
    }
    if (placeholder) {
        sdk_.beginPlaceholder(self);
    } else {
        sdk_.worker().postAfter(outcome.showDuration, [self, outcome] { self->finishShow(outcome.reward); });
    }
}

void Advert::finishShow(bool rewarded) {
    // A second finish, or one after destroy(), finds another state and raises nothing.
    if (state_ != State::Showing) return;
    state_ = State::Done;
    AdListener l = listener();
    std::function<void(const AdReward&)> onReward;
    {
        std::lock_guard lock(mutex_);
        onReward = onReward_;
    }
    if (rewarded && paysReward(format_)) {
        AdReward reward;
        if (l.earnedReward) l.earnedReward(reward);
        if (onReward) onReward(reward);
    }
    if (l.closed) l.closed();
}

void Advert::hide() {
    visible_ = false;
}

void Advert::userClose() {
    auto self = shared_from_this();
    sdk_.worker().post([self] {
        // Tested when the job runs, so a destroy() made after this call can still silence the
        // event.
        if (self->state_ == State::Destroyed) return;
        self->visible_ = false;
        AdListener l = self->listener();
        if (l.closed) l.closed();
    });
}

void Advert::destroy() {
    state_ = State::Destroyed;
    visible_ = false;
}

}  // namespace eng
