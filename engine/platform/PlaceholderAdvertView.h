#pragma once
// Shows the advert stand-in's full-screen placeholder over the game: a panel naming the advert
// with its countdown and a close button (screen top right). The countdown runs on unscaled time,
// so a paused game does not hold the advert up. With `closeWhenDone` (a run with nobody watching)
// the advert closes by itself when its countdown ends, which pays a rewarded advert's reward.
// Its words come in Chinese or English, as the app chooses.
#include <string>

#include "engine/core/Engine.h"
#include "engine/math/Rect.h"
#include "engine/platform/AdTypes.h"

namespace eng {

class AdvertSdk;

class PlaceholderAdvertView : public EngineService {
public:
    explicit PlaceholderAdvertView(Engine& engine);

    // Turns the stand-in's placeholder mode on and shows its adverts from now on. The SDK must
    // live as long as this engine.
    void attach(AdvertSdk& sdk, double seconds, bool closeWhenDone);

    // The close button's rect, screen pixels from the bottom-left.
    static Rect closeButtonRect();

    // Chinese words instead of English ones (the app sets this from its language rule).
    void setChinese(bool chinese) { chinese_ = chinese; }
    // The panel's title: which advert it is and, while it counts down, the seconds left.
    static std::string caption(AdFormat format, int secondsLeft, bool finished, bool chinese);

private:
    void update();

    Engine& engine_;
    AdvertSdk* sdk_ = nullptr;
    bool closeWhenDone_ = false;
    bool chinese_ = false;
};

}  // namespace eng
