/*
 * Keeps a number within a range and shows it through the anchors of a fill and a handle. Value
 * changes from code and from the pointer meet in set(), which clamps, rounds, redraws and
 * notifies. updateVisuals turns the value into anchor fractions, and updateDrag does the reverse,
 * from a pointer position to a fraction of the track.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
ComponentRegistration<Slider> registration("Slider");
}

void Slider::reflect(FieldTable<Slider>& t) {
    reflectSelectable(t);
    t.field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("direction", &Slider::direction)
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("value", &Slider::value_)
        .field("onValueChanged", &Slider::onValueChanged);
}

// Reflection binds value_ directly, so a loaded value has not been through set() yet; this brings
// it into range without raising the event.
void Slider::awake() {
    set(value_, false);
    updateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue == minValue) return 0.0f;
    return Mathf::inverseLerp(minValue, maxValue, value_);
}

void Slider::setNormalizedValue(float v) {
    setValue(Mathf::lerp(minValue, maxValue, v));
}
void Slider::setValue(float v) {
    set(v, true);
}
void Slider::setValueWithoutNotify(float v) {
    set(v, false);
}

bool Slider::set(float v, bool notify) {
    // Sorting the ends lets a slider with minValue above maxValue clamp properly.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    float clamped = Mathf::clamp(v, lo, hi);
    if (wholeNumbers) clamped = std::round(clamped);
    if (clamped == value_) {
        // The range or direction may have changed even though the value did not, so the visuals
        // are still refreshed; no event is raised.
        updateVisuals();
        return false;
    }
    value_ = clamped;
    updateVisuals();
    // Raised last, so listeners find the new value and visuals in place.
    if (notify) onValueChanged.invoke(value_);
    return true;
}

void Slider::updateVisuals() {
    const float nv = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 amin = fill->anchorMin();
        Vector2 amax = fill->anchorMax();
        // Only the slider's own axis is written. At 0.25 reversed, the fill spans 0.75..1 and the
        // handle sits at 0.75.
        if (reversed()) {
            amin[a] = 1.0f - nv;
            amax[a] = 1.0f;
        } else {
            amin[a] = 0.0f;
            amax[a] = nv;
        }
        fill->setAnchorMin(amin);
        fill->setAnchorMax(amax);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 amin = handle->anchorMin();
        Vector2 amax = handle->anchorMax();
        amin[a] = amax[a] = reversed() ? 1.0f - nv : nv;
        handle->setAnchorMin(amin);
        handle->setAnchorMax(amax);
    }
}

void Slider::updateDrag(const PointerEventData& data) {
    RectTransform* track = nullptr;
    // Anchors are fractions of the parent's rect, so measuring the pointer in that same rect puts
    // the handle under it.
    if (RectTransform* h = handleRect.get()) track = h->parentRect();
    if (!track)
        if (RectTransform* f = fillRect.get()) track = f->parentRect();
    if (!track) track = gameObject()->getComponent<RectTransform>();
    if (!track) return;
    const Canvas* canvas = gameObject()->getComponentInParent<Canvas>();
    Vector2 local;
    if (!track->screenPointToLocalPoint(data.position, canvas ? canvas->eventCamera() : nullptr, local))
        return;
    const Rect r = track->rect();
    const int a = axis();
    const float size = r.size()[a];
    if (size <= 0.0f) return;
    // Local points count from the pivot, hence the subtraction: on a centred track of 200, local
    // 50 gives (50 + 100) / 200 = 0.75, or 0.25 when reversed.
    float t = Mathf::clamp01((local[a] - r.min()[a]) / size);
    if (reversed()) t = 1.0f - t;
    setNormalizedValue(t);
}

void Slider::onPointerDown(PointerEventData& data) {
    Selectable::onPointerDown(data);
    if (isInteractable()) updateDrag(data);
}

void Slider::onDrag(PointerEventData& data) {
    // Tested on each event, so turning the control off in the middle of a drag stops the changes.
    if (isInteractable()) updateDrag(data);
}

void Slider::onInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

}  // namespace eng
