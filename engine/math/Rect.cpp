/*
 * Edits and tests rectangles stored as a corner and a signed size. The setters work on the signed
 * edges and may leave a negative size, while contains and overlaps first put each axis in
 * ascending order through span.
 */
#include "engine/math/Rect.h"

#include <algorithm>

namespace eng {

namespace {
struct Span {
    float lo;
    float hi;
};

// Orders the two ends of one axis: start 10 with length -4 gives 6 to 10.
Span span(float start, float length) {
    return {std::min(start, start + length), std::max(start, start + length)};
}
}  // namespace

Rect Rect::minMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

void Rect::setXMin(float value) {
    // Read before x changes, since xMax is derived from x. Moving the left edge of x = 2, width =
    // 4 to 3 keeps the right edge at 6 and leaves width 3.
    const float right = xMax();
    x = value;
    width = right - value;
}

void Rect::setYMin(float value) {
    const float top = yMax();
    y = value;
    height = top - value;
}

void Rect::setXMax(float value) {
    width = value - x;
}
void Rect::setYMax(float value) {
    height = value - y;
}

void Rect::setCenter(const Vector2& value) {
    x = value.x - width * 0.5f;
    y = value.y - height * 0.5f;
}

bool Rect::contains(const Vector2& point) const {
    const Span sx = span(x, width);
    const Span sy = span(y, height);
    return point.x >= sx.lo && point.x < sx.hi && point.y >= sy.lo && point.y < sy.hi;
}

bool Rect::overlaps(const Rect& other) const {
    const Span ax = span(x, width), ay = span(y, height);
    const Span bx = span(other.x, other.width), by = span(other.y, other.height);
    return bx.hi > ax.lo && bx.lo < ax.hi && by.hi > ay.lo && by.lo < ay.hi;
}

}  // namespace eng
