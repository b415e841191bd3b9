#pragma once
// Keeps the app's cameras inside the screen's safe area in landscape: it watches the screen
// orientation each frame and, on a change, picks the viewport rectangle for the new side (the
// notch on the left cuts the left edge, on the right the right edge) and raises onScreenRotate.
// One per app, kept across engine scene loads; NotchScreen_Cam applies the rectangle to a camera.
#include <functional>

#include "engine/math/Rect.h"
#include "game/framework/core/KelvoEvent_Rect.h"
#include "game/framework/core/MonoSingleton.h"

namespace tt {

class NotchScreen final : public MonoSingleton<NotchScreen> {
public:
    enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

    KelvoEvent_Rect onScreenRotate;
    Orientation screenOrientation = Orientation::Unknown;
    eng::Rect nowCamRect{0, 0, 1, 1};  // viewport units

    // Where the orientation and the safe area come from. The engine has no orientation of its
    // own: a screen at least as wide as high counts as landscape-left, else portrait.
    std::function<Orientation()> orientationSource;
    std::function<eng::Rect()> safeAreaSource;

    // Computed once, from the safe area at the first read.
    eng::Rect LandScapeLeftRect();
    eng::Rect LandScapeRightRect();

    void Init() override;
    void update() override;

private:
    eng::Rect safeArea() const;

    eng::Rect _landScapeLeftRect{0, 0, 0, 0};
    eng::Rect _landScapeRightRect{0, 0, 0, 0};
    bool seenFrame_ = false;
};

}  // namespace tt
