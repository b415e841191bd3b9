#pragma once
// One advert of the advertising SDK stand-in. Set the listener, load, ask isLoaded(), show once.
// Events come on the SDK's worker thread. A full-screen show ends in exactly one closed or
// failed-to-show event; an earned reward comes before closed.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "engine/platform/AdTypes.h"

namespace eng {

class AdvertSdk;

class Advert : public std::enable_shared_from_this<Advert> {
public:
    enum class State { New, Loading, Loaded, FailedToLoad, Showing, Done, Destroyed };

    Advert(AdvertSdk& sdk, AdFormat format, std::string unitId);

    AdFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }
    State state() const { return state_; }

    void setListener(AdListener listener);
    void load();
    bool isLoaded() const { return state_ == State::Loaded; }
    // onReward, when given, hears the reward too (the rewarded-interstitial style of callback).
    void show(std::function<void(const AdReward&)> onReward = {});
    // Banners: visibility; a banner stays loaded while hidden.
    void hide();
    bool visible() const { return visible_; }
    // Banners: the viewer closes it (raises closed).
    void userClose();
    void destroy();

private:
    friend class AdvertSdk;
    friend class PlaceholderAdvert;
    AdListener listener() const;
    void finishShow(bool rewarded);

    AdvertSdk& sdk_;
    AdFormat format_;
    std::string unitId_;
    std::atomic<State> state_{State::New};
    std::atomic<bool> visible_{false};
    mutable std::mutex mutex_;
    AdListener listener_;
    AdOutcome outcome_;
    std::function<void(const AdReward&)> onReward_;
};

}  // namespace eng
