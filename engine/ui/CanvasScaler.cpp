/*
 * Works out a canvas's scale factor from a fixed value or from the screen's size relative to a
 * reference resolution, and registers the component with its serialized fields.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/math/Mathf.h"

namespace eng {

namespace {
ComponentRegistration<CanvasScaler> registration("CanvasScaler");
}

void CanvasScaler::reflect(FieldTable<CanvasScaler>& t) {
    t.field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .field("scaleFactor", &CanvasScaler::scaleFactor)
        .field("referenceResolution", &CanvasScaler::referenceResolution)
        .field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

float CanvasScaler::computeScaleFactor(const Vector2& screen) const {
    // A zero or negative factor counts as 1, so this mode returns a positive scale.
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    // A degenerate reference or screen would give infinities; fall back to no scaling.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1.0f;
    // For a 1600x900 screen and an 800x600 reference, sx is 2 and sy is 1.5: Expand takes 1.5, so
    // the whole reference area fits, and Shrink takes 2.
    const float sx = screen.x / referenceResolution.x;
    const float sy = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            const float match = Mathf::clamp01(matchWidthOrHeight);
            // With sx 2, sy 0.5 and match 0.5 the logs 1 and -1 average to 0, giving scale 1; a
            // linear blend would give 1.25.
            const float logScale = Mathf::lerp(std::log2(sx), std::log2(sy), match);
            return std::exp2(logScale);
        }
    }
}

}  // namespace eng
