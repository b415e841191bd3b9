/*
 * Turns the screen orientation into a camera viewport rectangle. update compares the orientation
 * with the last one seen and, on a change to a landscape side, takes that side's rectangle, which
 * is worked out at first use and then reused. Listeners get nowCamRect through onScreenRotate and
 * can also read the field between events.
 */
#include "game/framework/shell/NotchScreen.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/render/Screen.h"

namespace tt {

namespace {
eng::ComponentRegistration<NotchScreen> registration("NotchScreen");

bool isZero(const eng::Rect& r) {
    return r.x == 0 && r.y == 0 && r.width == 0 && r.height == 0;
}
}  // namespace

void NotchScreen::Init() {
    nowCamRect = eng::Rect(0, 0, 1, 1);
    eng::dontDestroyOnLoad(gameObject());
}

eng::Rect NotchScreen::safeArea() const {
    return safeAreaSource ? safeAreaSource() : eng::Screen::safeArea();
}

// The viewport starts at the safe area's left edge and keeps the full width; the screen cuts the
// part beyond its right edge.
eng::Rect NotchScreen::LandScapeLeftRect() {
    // All zeros means not computed yet; a computed rectangle has height 1, so it is not taken for
    // an empty one.
    if (isZero(_landScapeLeftRect)) {
        const eng::Rect safe = safeArea();
        _landScapeLeftRect = eng::Rect(safe.x / static_cast<float>(eng::Screen::width()), 0, 1, 1);
    }
    return _landScapeLeftRect;
}

eng::Rect NotchScreen::LandScapeRightRect() {
    if (isZero(_landScapeRightRect)) {
        const eng::Rect safe = safeArea();
        // A 2000-pixel-wide screen whose safe area ends at 1900 gives a width of 0.95.
        _landScapeRightRect =
            eng::Rect(0, 0, (safe.x + safe.width) / static_cast<float>(eng::Screen::width()), 1);
    }
    return _landScapeRightRect;
}

void NotchScreen::update() {
    const Orientation now = orientationSource                               ? orientationSource()
                            : eng::Screen::width() >= eng::Screen::height() ? Orientation::LandscapeLeft
                                                                            : Orientation::Portrait;
    // The first frame goes through whatever the orientation, so listeners get a rectangle even if
    // the source reports Unknown, the starting value.
    if (seenFrame_ && now == screenOrientation) return;
    seenFrame_ = true;
    screenOrientation = now;
    if (now == Orientation::LandscapeRight)
        nowCamRect = LandScapeRightRect();
    else if (now == Orientation::LandscapeLeft)
        nowCamRect = LandScapeLeftRect();
    onScreenRotate.invoke(nowCamRect);
}

}  // namespace tt
