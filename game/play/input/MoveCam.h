#pragma once
// The camera pan of the rooms: a touch that begins on no touchable item drags the main camera
// sideways between the active scene's "Left" and "Right" markers, following the height of the
// scene's "CamPath" line. Past an edge the finger's motion is damped (a rubber band of at most
// `smothDis` world units); on release the camera springs back, or glides on with the last
// frame's speed. Finger motion is measured with the reference camera, which the pan never moves.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/shell/ICameraPath.h"

namespace tt {

class MoveCam final : public MonoSingleton<MoveCam>, public ICameraPath {
public:
    // Factor applied to the finger's motion; below 1 while the rubber band pulls.
    float moveScale = 1;
    // How far the camera may go past an edge while dragged.
    float smothDis = 1;
    eng::Vector3 lastRefPos{0.0f};
    eng::Vector3 nowRefPos{0.0f};
    // lastRefPos.x - nowRefPos.x of the last pan frame: the glide speed.
    float disBetweenFrame = 0;
    eng::Tween camTween;
    bool canUse = true;
    bool ignoreUI = false;
    int fingerID = -1;
    std::vector<eng::Handle<eng::Transform>> camPathPoints;

    // The pan when one exists, without making one (for disable paths during shut-down).
    static MoveCam* Existing();

    // Pans only where the active scene has a "Left" marker; false always stops it.
    void SetCanUse(bool use);
    void SetIgnoreUI(bool ignore) { ignoreUI = ignore; }

    // From the touch router only.
    void TouchDown(const eng::Touch& touch);
    void TouchUp(const eng::Touch& touch);

    // The path height at the main camera's x.
    float GetYPosInLine();
    // Straight lines between the path points in child order; the first point's height at or
    // before it, the last point's after it; the main camera's own y without any point.
    float GetYPosInLine(float camPosX_W);

    eng::Transform* camPath_Tf() const { return _camPath_Tf.get(); }

    // ICameraPath, for the scene globals.
    float PathHeightAtCamera() override { return GetYPosInLine(); }
    eng::Transform* PathTransform() override { return camPath_Tf(); }
    // Takes the path's children, in child order, as its points.
    void SetCamPath(eng::Transform* path);

    // True while the rebound or glide started at the last release has not been cleared by a new
    // pan (it stays true after the tween has ended).
    bool HasCamTween() const { return camTweenSet_; }

    void awake() override;
    void update() override;

private:
    // The finger's point in the reference camera's world units.
    eng::Vector3 refPoint(eng::Vector2 screen);
    // Springs the camera back inside the markers over 0.2 s when the view is past one of them.
    void HuiTan();
    void Glide();
    void clearCamTween();

    eng::Handle<eng::Transform> _camPath_Tf;
    bool camTweenSet_ = false;
    bool warnedNoReference_ = false;
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
