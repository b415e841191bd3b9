#pragma once
// A region of a texture with a pivot and a pixels-per-unit scale: what a sprite renderer draws.
// Loaded from a PNG (the whole picture, pivot in the centre) or from a sprite descriptor
// (".sprite.json", drawn when first shown), or made at run time from a texture.
#include <functional>
#include <memory>

#include "engine/assets/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace eng {

class Sprite : public Asset {
public:
    // rect in texture pixels (bottom-left origin); pivot normalised within the rect.
    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture, Rect rect,
                                          Vector2 pivot = Vector2(0.5f, 0.5f), float pixelsPerUnit = 100.0f,
                                          Vector4 border = Vector4(0.0f));

    // A sprite whose texture is made by `draw` the first time it is asked for: its size, pivot
    // and borders hold from the start, so layout and colliders need no picture.
    static std::shared_ptr<Sprite> createDeferred(Vector2 pixelSize, Vector2 pivot, float pixelsPerUnit,
                                                  Vector4 border,
                                                  std::function<std::shared_ptr<Texture>()> draw);

    const std::shared_ptr<Texture>& texture() const {
        if (draw_) resolve();
        return texture_;
    }
    // False while a deferred sprite's picture has not been made yet.
    bool drawn() const { return !draw_; }
    Rect rect() const { return rect_; }
    // Pivot normalised within the rect; pivotPixels() in pixels from the rect's corner.
    Vector2 pivot() const { return pivot_; }
    Vector2 pivotPixels() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Slice borders in pixels: left, bottom, right, top (for sliced drawing).
    Vector4 border() const { return border_; }
    void setBorder(Vector4 border) { border_ = border; }
    // Size and bounds in local units (the pivot at the origin).
    Vector2 size() const { return Vector2(rect_.width, rect_.height) / pixelsPerUnit_; }
    Bounds bounds() const;

private:
    void resolve() const;

    mutable std::shared_ptr<Texture> texture_;
    mutable std::function<std::shared_ptr<Texture>()> draw_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_{0.0f};
};

}  // namespace eng
