#pragma once
// An axis-aligned 2D rectangle given by its corner (x, y) and size: viewports, sprite regions,
// UI rects. xMin is x and xMax is x + width, so a negative width flips them; contains and
// overlaps use the covered area whichever way round the corners are.
#include "engine/math/Vector.h"

namespace eng {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float left, float bottom, float w, float h) : x(left), y(bottom), width(w), height(h) {}
    Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static Rect minMaxRect(float xMin, float yMin, float xMax, float yMax);

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 min() const { return {xMin(), yMin()}; }
    Vector2 max() const { return {xMax(), yMax()}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Moves one edge and keeps the opposite edge where it is.
    void setXMin(float value);
    void setYMin(float value);
    void setXMax(float value);
    void setYMax(float value);
    void setCenter(const Vector2& value);

    // Inclusive at the low edges and exclusive at the high ones, so rects that tile an area
    // give every point to exactly one of them.
    bool contains(const Vector2& point) const;
    // True when the interiors share some area; rects that only touch do not overlap.
    bool overlaps(const Rect& other) const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace eng
