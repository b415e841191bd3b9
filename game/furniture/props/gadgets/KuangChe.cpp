/*
 * Holds a dragged cart to its track. A press starts the sound and edge scrolling and notes where
 * the finger is; a release undoes the sound and the scrolling. In between, DragMove lets the base
 * class move the cart only when both ends exist, and OnTouchDrag corrects the result through
 * OnTrack and turns the wheels by the finger's travel since lastPos.
 */
#include "game/furniture/props/gadgets/KuangChe.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/QuaternionMath.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/FindHelper.h"
#include "game/play/input/DragMoveCam.h"

namespace tt {

namespace {
eng::ComponentRegistration<KuangChe> registration("KuangChe");

bool finite(eng::Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

void KuangChe::reflect(eng::FieldTable<KuangChe>& t) {
    reflectTouchItem(t);
    t.field("left_Tf", &KuangChe::left_Tf)
        .field("right_Tf", &KuangChe::right_Tf)
        .field("wheelRotate", &KuangChe::wheelRotate)
        .field("freezeZ", &KuangChe::freezeZ)
        .field("moveType", &KuangChe::moveType)
        .field("lWheel", &KuangChe::lWheel)
        .field("rWheel", &KuangChe::rWheel)
        .field("moveSound", &KuangChe::moveSound);
}

void KuangChe::start() {
    TouchItem::start();
    // Wheels already assigned are kept; only empty handles are looked up by name.
    if (!lWheel) lWheel = FindHelper::FindChild(transform(), "WheelL");
    if (!rWheel) rWheel = FindHelper::FindChild(transform(), "WheelR");
    if (!lWheel)
        eng::Log::warning("KuangChe '" + gameObject()->path() + "': no \"WheelL\"; the wheels stay still");
    subscriptions_ += MyOnTouchDown.subscribe([this] { OnPress(); });
    subscriptions_ += MyOnTouchUp.subscribe([this] { OnRelease(); });
}

bool KuangChe::HasEnds() {
    if (left_Tf && right_Tf) return true;
    // DragMove asks on each call, so the flag keeps a cart without ends from logging the same
    // warning over and over.
    if (!warnedEnds_)
        eng::Log::warning("KuangChe '" + gameObject()->path() +
                          "': no track ends; the cart stays where it is");
    warnedEnds_ = true;
    return false;
}

void KuangChe::SetEdgeScroll(bool on) {
    if (DragMoveCam* edge = dragMoveCam ? dragMoveCam.get() : gameObject()->getComponent<DragMoveCam>())
        edge->canMove = on;
}

void KuangChe::OnPress() {
    offset = transform()->position() - startTouchPos_W;
    if (moveSound != SoundType::none) sourceItem = AudioManager::Instance()->PlaySound(moveSound, true);
    // Starts the wheel measure at this press; otherwise the first drag step would turn the wheels
    // by the whole jump from the last drag's end.
    lastPos = touchPos_W;
    SetEdgeScroll(true);
}

void KuangChe::OnRelease() {
    // The handle answers only for its own play: a source taken over by another sound plays on.
    sourceItem = AudioManager::Instance()->StopSound(sourceItem);
    SetEdgeScroll(false);
}

void KuangChe::DragMove() {
    // Without a track the cart would leave it for good with the first frame.
    if (HasEnds()) TouchItem::DragMove();
}

// For a line from (0, 0) to (10, 4), a cart at x 5 gets y = 0 + 5 / 10 * 4 = 2, and one at x 12 is
// clamped to x 10 and gets y 4. Unless freezeZ is set, z takes the same value as y.
std::optional<eng::Vector3> KuangChe::OnTrack(eng::Vector3 at) const {
    if (!left_Tf || !right_Tf) return std::nullopt;
    const eng::Vector3 l = left_Tf->position();
    const eng::Vector3 r = right_Tf->position();
    // Ends given the other way round name the same track.
    const float x = std::clamp(at.x, std::min(l.x, r.x), std::max(l.x, r.x));
    float y = at.y;
    if (moveType == MoveType::line) {
        // A track of no width keeps the left end's height instead of dividing by zero.
        y = r.x == l.x ? l.y : l.y + (x - l.x) / (r.x - l.x) * (r.y - l.y);
    } else {
        y = std::clamp(y, std::min(l.y, r.y), std::max(l.y, r.y));
    }
    const float z = freezeZ ? at.z : y;
    return eng::Vector3(x, y, z);
}

void KuangChe::OnTouchDrag() {
    OnKuangCheMove();
    if (!left_Tf || !right_Tf) return;
    eng::Transform* tf = transform();
    const eng::Vector3 at = tf->position();
    const float lo = std::min(left_Tf->position().x, right_Tf->position().x);
    const float hi = std::max(left_Tf->position().x, right_Tf->position().x);
    // The test uses the position before it is clamped and is strict, so a cart at or past an end
    // does not spin its wheels while the finger moves on. With wheelRotate 30 and a finger step of
    // 0.5 the angle is 15.
    if (lo < at.x && at.x < hi && lWheel)
        lWheel->setLocalRotation(
            lWheel->localRotation() *
            eng::QuaternionMath::angleAxis(wheelRotate * (touchPos_W.x - lastPos.x), eng::Vector3(0, 0, -1)));
    const std::optional<eng::Vector3> placed = OnTrack(at);
    // A NaN or infinite coordinate is never written to the transform; the cart keeps its present
    // position instead.
    if (placed && finite(*placed))
        tf->setPosition(*placed);
    else
        eng::Log::warning("KuangChe '" + gameObject()->path() + "': no place on the track; the cart stays");
    lastPos = touchPos_W;
    // Copying the left wheel's world rotation keeps both wheels in step without a second running
    // angle.
    if (lWheel && rWheel) rWheel->setRotation(lWheel->rotation());
}

}  // namespace tt
