#pragma once
// A rectangular mask on a UI element: what lies under it (its own subtree) shows, takes UI ray
// casts and gets per-collider messages only inside its rect. Masks nest, so an element under two
// masks shows where both rects overlap. A disabled mask, or one on an inactive object, clips
// nothing. Scroll views use one on their viewport so the rows outside it neither draw nor take taps.
#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace eng {

class GameObject;
class RenderContext;

class RectMask2D : public Component {
public:
    // True when the screen point lies inside every enabled mask at or above `object` (always true
    // for an object under no mask). Each mask's rect is seen through the camera of its own canvas.
    static bool passes(const GameObject& object, const Vector2& screen);
    // Whether this mask's rect holds the screen point.
    bool contains(const Vector2& screen) const;

    static void reflect(FieldTable<RectMask2D>&) {}
};

// While it lives, the drawing pass draws only inside the masks above `object`: it narrows the
// pass's clip rect to their rects and puts the old clip back when it goes. `empty()` tells that
// nothing of the object can show, so its renderer may skip the draw.
class MaskClip {
public:
    MaskClip(const GameObject& object, RenderContext& context);
    ~MaskClip();
    MaskClip(const MaskClip&) = delete;
    MaskClip& operator=(const MaskClip&) = delete;

    bool empty() const { return empty_; }

private:
    RenderContext& context_;
    int saved_[4];
    bool narrowed_ = false;
    bool empty_ = false;
};

}  // namespace eng
