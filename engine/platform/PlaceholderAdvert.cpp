/*
 * Counts an advert's placeholder down and, on the first close only, posts the outcome to the SDK's
 * worker thread.
 */
#include "engine/platform/PlaceholderAdvert.h"

#include "engine/platform/Advert.h"
#include "engine/platform/AdvertSdk.h"

namespace eng {

PlaceholderAdvert::PlaceholderAdvert(std::shared_ptr<Advert> advert, double seconds)
    : advert_(std::move(advert)), secondsLeft_(seconds) {}

AdFormat PlaceholderAdvert::format() const {
    return advert_->format();
}

void PlaceholderAdvert::update(double deltaSeconds) {
    if (!closed_ && secondsLeft_ > 0) secondsLeft_ -= deltaSeconds;
}

void PlaceholderAdvert::close() {
    if (closed_) return;
    closed_ = true;
    bool rewarded = finished();
    // The job shares ownership of the advert and uses no member of this object, which may be gone
    // by then.
    auto advert = advert_;
    advert->sdk_.endPlaceholder();
    advert->sdk_.worker().post([advert, rewarded] { advert->finishShow(rewarded); });
}

}  // namespace eng
