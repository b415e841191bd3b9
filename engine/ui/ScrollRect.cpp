/*
 * Moves a content rectangle behind a view rectangle, from pointer drags and, between drags, from
 * velocity or a spring. The bounds of both are a snapshot in the view's local space: updateBounds
 * refreshes it, while calculateOffset and normalizedOnAxis only read it, so updateBounds has to
 * run first. Drag events place the content directly; lateUpdate measures the drag's speed, carries
 * the motion on after release and raises onValueChanged. Position writes go through
 * setContentPosition, which holds a locked axis still.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

ComponentRegistration<ScrollRect> registration("ScrollRect");

// Overstretching pulls less the further it goes, never more than the view's own size.
float rubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The result keeps the sign of the stretch. With a view of 100, a stretch of 100 gives (1 - 1
    // / 1.55) * 100, about 35.5, and a stretch of 200 about 52.4.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target; velocity carries over between frames.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps omega finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates e^-x by a polynomial, which stays between 0 and 1 however long the frame was.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // The two tests agree when the step passed the target, from below or above, or started on it;
    // the value then lands on the target and the velocity becomes zero.
    if ((target - current > 0.0f) == (output > target)) {  // no overshoot
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0.0f;
    }
    return output;
}

}  // namespace

void ScrollRect::reflect(FieldTable<ScrollRect>& t) {
    t.field("content", &ScrollRect::content)
        .field("viewport", &ScrollRect::viewport)
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical)
        .field("movementType", &ScrollRect::movementType)
        .field("elasticity", &ScrollRect::elasticity)
        .field("inertia", &ScrollRect::inertia)
        .field("decelerationRate", &ScrollRect::decelerationRate)
        .field("onValueChanged", &ScrollRect::onValueChanged);
}

// Null when there is neither a viewport nor a RectTransform on this object, so callers test the
// result.
RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return gameObject()->getComponent<RectTransform>();
}

// Bounds of the view and of the content, both in the view's local space. Content smaller than
// the view is treated as filling it (placed by its pivot), so it cannot wander inside.
void ScrollRect::updateBounds() {
    RectTransform* view = viewRect();
    RectTransform* c = content.get();
    if (!view || !c) return;
    const Rect vr = view->rect();
    viewBounds_ = Bounds(Vector3(vr.center(), 0.0f), Vector3(vr.size(), 0.0f));
    const auto corners = c->worldCorners();
    Bounds b(view->transform()->inverseTransformPoint(corners[0]), Vector3(0.0f));
    // Going through world space corner by corner takes in rotation and scale between content and
    // view; the result is the box around the turned corners.
    for (const Vector3& w : corners) b.encapsulate(view->transform()->inverseTransformPoint(w));
    Vector3 size = b.size();
    Vector3 centre = b.center;
    const Vector2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = viewBounds_.size()[axis] - size[axis];
        if (excess > 0.0f) {
            // Keeps the pivot's side in place while the box grows. With a view of 300, content at
            // 0..100 and pivot 0, excess is 200 and the centre goes from 50 to 150, giving 0..300;
            // pivot 1 would grow it the other way.
            centre[axis] -= excess * (pivot[axis] - 0.5f);
            size[axis] = viewBounds_.size()[axis];
        }
    }
    size.z = 0.0f;
    centre.z = 0.0f;
    contentBounds_ = Bounds(centre, size);
}

// Returns the correction that makes the content cover the view again once it has moved by delta,
// zero on a locked axis. With the view at 0..100 and content at 10..210 it is -10. updateBounds
// made the content at least as large as the view, so a gap can open at only one end of an axis.
Vector2 ScrollRect::calculateOffset(const Vector2& delta) const {
    Vector2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    const Vector2 min = Vector2(contentBounds_.min()) + delta;
    const Vector2 max = Vector2(contentBounds_.max()) + delta;
    const Vector2 vmin(viewBounds_.min());
    const Vector2 vmax(viewBounds_.max());
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        if (min[axis] > vmin[axis])
            offset[axis] = vmin[axis] - min[axis];
        else if (max[axis] < vmax[axis])
            offset[axis] = vmax[axis] - max[axis];
    }
    return offset;
}

void ScrollRect::setContentPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) {
        c->setAnchoredPosition(position);
        // The move made the stored bounds stale; later reads in the same frame need the new ones.
        updateBounds();
    }
}

// Measures in the view's space, which stays put while the content moves, so the difference of two
// points is pointer travel alone.
bool ScrollRect::localPoint(const PointerEventData& data, Vector2& out) const {
    RectTransform* view = viewRect();
    if (!view) return false;
    const Canvas* canvas = gameObject()->getComponentInParent<Canvas>();
    return view->screenPointToLocalPoint(data.position, canvas ? canvas->eventCamera() : nullptr, out);
}

void ScrollRect::onInitializePotentialDrag(PointerEventData&) {
    velocity_ = Vector2(0.0f);
}

void ScrollRect::onBeginDrag(PointerEventData& data) {
    if (!isActiveAndEnabled() || !content.get()) return;
    updateBounds();
    // Without a start point dragging_ stays false, and onDrag ignores the events that follow.
    if (!localPoint(data, pointerStart_)) return;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& data) {
    if (!dragging_ || !isActiveAndEnabled() || !content.get()) return;
    Vector2 local;
    if (!localPoint(data, local)) return;
    updateBounds();
    // Works from the positions stored at the start of the drag, not from the last event, so
    // corrections at the edge do not add up.
    Vector2 position = contentStart_ + (local - pointerStart_);
    // The bounds describe the content where it is now, so the delta is taken from its current
    // position, not from contentStart_.
    const Vector2 offset = calculateOffset(position - content->anchoredPosition());
    position += offset;
    // Adding the offset put the content exactly on the edge. The offset points back inside, so
    // subtracting its damped form lets the content out again: pulled 100 past a view of 100, it
    // shows about 35.5 past.
    if (movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f) position[axis] -= rubberDelta(offset[axis], viewBounds_.size()[axis]);
    }
    setContentPosition(position);
}

// Leaves velocity_ alone, so lateUpdate can carry the motion on.
void ScrollRect::onEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::onDisable() {
    dragging_ = false;
    velocity_ = Vector2(0.0f);
}

void ScrollRect::lateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    updateBounds();
    // Unscaled time keeps the view moving while game time is slowed or paused.
    const float dt = Engine::current().time().unscaledDeltaTime();
    const Vector2 offset = calculateOffset(Vector2(0.0f));
    if (!dragging_ && dt > 0.0f && (offset != Vector2(0.0f) || velocity_ != Vector2(0.0f))) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Past the edge the spring takes over from inertia on this axis, starting from the
            // speed the content already has.
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                position[axis] =
                    smoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                if (std::abs(speed) < 1.0f) speed = 0.0f;
                velocity_[axis] = speed;
            } else if (inertia) {
                // The power makes the decay independent of frame rate: at a rate of 0.135, a speed
                // of 1000 is 135 after one second. Speeds below 1 are cut to zero so the motion
                // ends.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        // The bounds still belong to the position before this step, hence the delta.
        if (movementType == MovementType::Clamped)
            position += calculateOffset(position - c->anchoredPosition());
        setContentPosition(position);
    }
    if (dragging_ && inertia && dt > 0.0f) {
        const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        // Blends towards the measured speed, so one uneven frame does not decide the throw: a
        // frame of 0.02 s moves it 20% of the way, and 0.1 s or more takes it whole.
        velocity_ = velocity_ + (newVelocity - velocity_) * std::min(1.0f, dt * 10.0f);
    }
    const Vector2 now = c->anchoredPosition();
    // A resized view or content also counts as a change. The first pass only records the state and
    // raises nothing.
    if (!hasPrev_ || now != prevPosition_ || !(viewBounds_ == prevViewBounds_) ||
        !(contentBounds_ == prevContentBounds_)) {
        if (hasPrev_) onValueChanged.invoke(normalizedPosition());
        prevPosition_ = now;
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        hasPrev_ = true;
    }
}

float ScrollRect::normalizedOnAxis(int axis) const {
    const float contentSize = contentBounds_.size()[axis];
    const float viewSize = viewBounds_.size()[axis];
    // Nothing is hidden, so the division below would be by zero or nearly so; the answer is one
    // end or the other.
    if (contentSize <= viewSize + 1e-4f)
        return viewBounds_.min()[axis] > contentBounds_.min()[axis] ? 1.0f : 0.0f;
    return (viewBounds_.min()[axis] - contentBounds_.min()[axis]) / (contentSize - viewSize);
}

Vector2 ScrollRect::normalizedPosition() {
    updateBounds();
    return {normalizedOnAxis(0), normalizedOnAxis(1)};
}

void ScrollRect::setNormalizedPosition(const Vector2& p) {
    RectTransform* c = content.get();
    if (!c) return;
    updateBounds();
    Vector2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
        // Inverts normalizedOnAxis: with the view at 0..100 and content 300 long, 0.25 puts the
        // content's minimum at -50. The input is not clamped here.
        const float wantedMin = viewBounds_.min()[axis] - p[axis] * hidden;
        position[axis] += wantedMin - contentBounds_.min()[axis];
    }
    setContentPosition(position);
    velocity_ = Vector2(0.0f);
}

}  // namespace eng
