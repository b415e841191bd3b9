/*
 * Pans the main camera sideways with one finger, lets it stretch a little past the room's edges,
 * and ends with a rebound or a glide. TouchDown claims the finger and stops a running tween,
 * update moves the camera, and TouchUp picks the ending from moveScale. They share fingerID, where
 * -1 means no finger, and no pan starts or advances while canUse is false. The camera's height
 * comes from the room's CamPath points, reloaded on each LoadSceneDone.
 */
#include "game/play/input/MoveCam.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/framework/core/Binding.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/core/MyUtil.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/framework/shell/SceneProperty.h"
#include "game/play/input/PanRange.h"
#include "game/play/input/TouchFrame.h"

namespace tt {

namespace {
eng::ComponentRegistration<MoveCam> registration("MoveCam");
Binding<ICameraPath> cameraPath([]() -> ICameraPath* { return MoveCam::Instance(); });

constexpr float kReboundSeconds = 0.2f;
constexpr float kGlideFactor = 8.0f;
constexpr float kGlideSpeed = 20.0f;
constexpr float kBandStrength = 0.1f;

}  // namespace

// Looks the pan up without creating it and gives null when there is no engine, registry or pan, so
// callers must test the result.
MoveCam* MoveCam::Existing() {
    if (!eng::Engine::exists()) return nullptr;
    auto* registry = eng::Engine::current().findService<SingletonRegistry>();
    return registry ? static_cast<MoveCam*>(registry->get(typeid(MoveCam))) : nullptr;
}

void MoveCam::awake() {
    // Subscribed at creation rather than at start, so a pan made on first use during a scene's
    // start still hears that scene's LoadSceneDone.
    subscriptions_ += MyEvent::Instance()->LoadSceneDone.subscribe(this, [this](SceneNameType) {
        eng::Transform* root = MyGlobal::Instance()->ActiveScene_Tf();
        SetCamPath(root ? root->find("CamPath") : nullptr);
        SetCanUse(true);
    });
    subscriptions_ += MyEvent::Instance()->GetMyData.subscribe(this, [] {
        if (eng::Camera* cam = SceneProperty::Instance()->MainCam()) MyUtil::SetY(cam->transform(), 0);
    });
}

// Keeps the children as handles in child order, and that order defines the path's segments. A null
// path leaves the list empty, and the camera then keeps its height.
void MoveCam::SetCamPath(eng::Transform* path) {
    _camPath_Tf = path;
    camPathPoints.clear();
    if (!path) return;
    for (int i = 0; i < path->childCount(); ++i) camPathPoints.emplace_back(path->child(i));
}

void MoveCam::SetCanUse(bool use) {
    if (!use) {
        canUse = false;
        return;
    }
    eng::Transform* root = MyGlobal::Instance()->ActiveScene_Tf();
    // A room without a "Left" marker cannot be panned, even when the pan is asked to switch on.
    canUse = root && root->find("Left");
}

// Turns a screen point into the units in which finger motion is measured. Callers use differences
// between two results, so the origin does not matter; with no camera at all the raw screen values
// are returned.
eng::Vector3 MoveCam::refPoint(eng::Vector2 screen) {
    if (eng::Camera* ref = MyGlobal::Instance()->referenceCamera.get())
        return ref->screenToWorldPoint({screen.x, screen.y, 0});
    // Without the reference camera, measure relative to the main camera's own position: the
    // same units, and the pan's own moves do not feed back into the finger's motion.
    if (!warnedNoReference_) {
        eng::Log::error("MoveCam: MyGlobal has no referenceCamera; measuring the pan with the main camera");
        warnedNoReference_ = true;
    }
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    if (!cam) return eng::Vector3(screen, 0.0f);
    return cam->screenToWorldPoint({screen.x, screen.y, 0}) - cam->transform()->position();
}

void MoveCam::clearCamTween() {
    camTween.kill();
    camTween = {};
    camTweenSet_ = false;
}

void MoveCam::TouchDown(const eng::Touch& touch) {
    if (!ignoreUI && DontDestory::IsPointerHitUI(touch.position)) return;
    if (!canUse) return;
    const TouchFrame* frame = TouchFrame::Existing();
    if (fingerID >= 0 && frame && frame->fingerCount > 0) return;  // an item is held: keep the finger
    fingerID = touch.fingerId;
    // A new touch takes over at once; a rebound or glide still running would fight the finger for
    // the camera's x.
    clearCamTween();
    lastRefPos = nowRefPos = refPoint(touch.position);
    // A tap that never moves must not glide with the speed of an earlier swipe.
    disBetweenFrame = 0;
}

void MoveCam::update() {
    eng::Input& input = eng::Input::current();
    if (input.touchCount() == 0) {
        // With no touches left the finger is forgotten even if TouchUp did not arrive, so a stale
        // id cannot match a later touch.
        fingerID = -1;
        return;
    }
    if (fingerID < 0 || !canUse) return;
    const eng::Touch* touch = nullptr;
    for (const eng::Touch& t : input.touches())
        if (t.fingerId == fingerID) touch = &t;
    if (!touch) return;
    if (touch->phase == eng::TouchPhase::Canceled) {
        // A cancelled finger never reaches TouchUp: end the pan here, without a glide, and do
        // not leave the view standing past an edge.
        fingerID = -1;
        HuiTan();
        moveScale = 1;
        return;
    }
    nowRefPos = refPoint(touch->position);
    if (!ignoreUI && DontDestory::IsPointerHitUI(touch->position)) return;

    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    const auto range = PanRange::Current();
    if (!cam || !range) return;
    const float L = range->left;
    const float R = range->right;
    const float h = range->halfWidth;
    eng::Transform* camTf = cam->transform();
    const eng::Vector3 camPos = camTf->position();
    const float y = GetYPosInLine(camPos.x);

    // The camera moves against the finger. With markers at -20 and 20, half width 9 and smothDis
    // 1, its centre normally stays within -11 to 11, and the band lets it reach -12 to 12.
    const float newX = PanRange::Clamp(camPos.x - (nowRefPos.x - lastRefPos.x) * moveScale, L + h - smothDis,
                                       R - h + smothDis);
    if (newX < L + h) {
        // Past the left edge, a finger still moving right stretches the band, and the scale for
        // the next frame drops: 0.5 units over with smothDis 1 gives 0.1 / 1.5, about 0.07. Any
        // other motion restores full speed, so the way back is not slowed.
        if (lastRefPos.x < nowRefPos.x) {
            const float over = std::fabs(newX - L - h);
            moveScale = over > smothDis ? 0.0f : kBandStrength / (over + smothDis);
        } else {
            moveScale = 1;
        }
    } else if (newX > R - h) {
        // The mirror case: past the right edge, a finger moving left is the one that stretches.
        if (lastRefPos.x > nowRefPos.x) {
            const float over = std::fabs(newX - R + h);
            moveScale = over > smothDis ? 0.0f : kBandStrength / (over + smothDis);
        } else {
            moveScale = 1;
        }
    }
    camTf->setPosition({newX, y, camPos.z});
    // Signed in the camera's direction: a finger moving left gives a positive value, and Glide
    // carries on to the right.
    disBetweenFrame = lastRefPos.x - nowRefPos.x;
    lastRefPos = nowRefPos;
}

void MoveCam::TouchUp(const eng::Touch& touch) {
    if (!canUse || touch.fingerId != fingerID) return;
    fingerID = -1;
    // A scale below 1 means the band was being stretched at the last move. Someone already pulling
    // back has scale 1 and goes to Glide, whose limited target also brings the view inside the
    // edges.
    if (moveScale < 1) {
        HuiTan();
        moveScale = 1;
    } else if (!camTweenSet_) {
        Glide();
    }
}

// Brings a view that stands past an edge back until its border meets the marker. The visible
// borders are compared, while the target is the camera's centre, hence the half width. A view
// inside both markers starts no tween.
void MoveCam::HuiTan() {
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    const auto range = PanRange::Current();
    if (!cam || !range) return;
    float target;
    if (cam->viewportToWorldPoint({0, 0, 0}).x < range->left)
        target = range->left + range->halfWidth;
    else if (cam->viewportToWorldPoint({1, 1, 1}).x > range->right)
        target = range->right - range->halfWidth;
    else
        return;
    camTween.kill();
    camTween = eng::Tweens::moveX(cam->transform(), target, kReboundSeconds);
    camTweenSet_ = true;
}

// Carries the pan on by eight times the last frame's motion, limited to the room. From x 0 with a
// last step of 0.5 the target is 4, reached in 4 / 20 = 0.2 s; a shorter way takes less time, so
// the average speed stays the same.
void MoveCam::Glide() {
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    const auto range = PanRange::Current();
    if (!cam || !range) return;
    eng::Transform* camTf = cam->transform();
    const float x = camTf->position().x;
    const float target = PanRange::Clamp(x + kGlideFactor * disBetweenFrame, range->left + range->halfWidth,
                                         range->right - range->halfWidth);
    eng::Handle<eng::Transform> camHandle(camTf);
    eng::Handle<MoveCam> self(this);
    camTween.kill();
    // The tween drives x alone, so each step sets the height for the new x from the path. The
    // handles cover the case that the pan or camera is destroyed before the tween ends.
    camTween =
        eng::Tweens::moveX(camTf, target, std::fabs(x - target) / kGlideSpeed).onUpdate([self, camHandle] {
            if (!self || !camHandle) return;
            eng::Vector3 p = camHandle->position();
            p.y = self->GetYPosInLine(p.x);
            camHandle->setPosition(p);
        });
    camTweenSet_ = true;
}

float MoveCam::GetYPosInLine() {
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    if (!cam) return 0;
    return GetYPosInLine(cam->transform()->position().x);
}

float MoveCam::GetYPosInLine(float camPosX_W) {
    // Walks the live points without copying them (this runs several times a frame). The last
    // segment with a.x < x <= b.x wins; such a segment always has a width.
    bool any = false;
    bool matched = false;
    float y = 0;
    eng::Vector3 first{0.0f};
    eng::Vector3 prev{0.0f};
    if (_camPath_Tf) {
        for (const auto& h : camPathPoints) {
            if (!h) continue;
            const eng::Vector3 p = h->position();
            if (!any) {
                first = p;
                any = true;
            } else if (prev.x < camPosX_W && camPosX_W <= p.x) {
                // Linear between the two points: from (0, 0) to (10, 2), x 5 gives 0 + 2 * 5 / 10
                // = 1.
                y = prev.y + (p.y - prev.y) * (camPosX_W - prev.x) / (p.x - prev.x);
                matched = true;
            }
            prev = p;
        }
    }
    // No live path point: returning the camera's own height leaves a flat room's view where it is.
    if (!any) {
        eng::Camera* cam = SceneProperty::Instance()->MainCam();
        return cam ? cam->transform()->position().y : 0.0f;
    }
    if (matched) return y;
    // Outside the path the height is held level: beyond the last point its y is used, otherwise
    // the first point's. An x exactly on the first point also ends here, since segments leave out
    // their left end.
    return camPosX_W > prev.x ? prev.y : first.y;
}

}  // namespace tt
