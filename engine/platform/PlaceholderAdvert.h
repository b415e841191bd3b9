#pragma once
// In the player an advert shows as a full-screen placeholder: a countdown and a close button. The
// UI reads this model on the main thread, calls update(dt) each frame and close() when the close
// button is pressed. A rewarded advert pays its reward only if the countdown ran out first.
#include <memory>

#include "engine/platform/AdTypes.h"

namespace eng {

class Advert;

class PlaceholderAdvert {
public:
    PlaceholderAdvert(std::shared_ptr<Advert> advert, double seconds);

    AdFormat format() const;
    double secondsLeft() const { return secondsLeft_; }
    bool finished() const { return secondsLeft_ <= 0; }
    bool closed() const { return closed_; }

    void update(double deltaSeconds);
    void close();

private:
    std::shared_ptr<Advert> advert_;
    double secondsLeft_;
    bool closed_ = false;
};

}  // namespace eng
