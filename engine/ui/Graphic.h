#pragma once
// Base of the visible UI elements (image, raw image, text): a colour, whether pointer ray casts
// stop at it, and its canvas. It is a renderer so that camera canvases sort among sprites; its
// sorting layer and order are its canvas's, set by the canvas refresh.
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace eng {

class Camera;
class Canvas;
class RectTransform;

class Graphic : public Renderer {
public:
    Color color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool r) { raycastTarget_ = r; }

    // The nearest canvas at or above this object, or null.
    Canvas* canvas() const;
    RectTransform* rectTransform() const;
    // The tint a selectable applies on top of the colour (pressed, disabled...).
    Color tint() const { return tint_; }
    void setTint(const Color& c) { tint_ = c; }
    Color drawColor() const { return color_ * tint_; }

    // True when the screen point falls inside the rect (and inside every clipping mask above).
    bool raycast(const Vector2& screen, const Camera* camera, Vector3& worldPoint) const;
    Bounds bounds() const override;

    // Canvas refresh: takes the sorting of the canvas in effect.
    void takeSorting(int layerId, int order);
    // Whether this camera's pass draws this element: overlay elements draw only in the overlay
    // pass, camera-canvas elements only through their canvas's camera, world ones through any.
    bool drawsFor(const Camera& camera) const;

protected:
    template <class T>
    static void reflectGraphic(FieldTable<T>& t) {
        t.field("color", &Graphic::color_).field("raycastTarget", &Graphic::raycastTarget_);
    }

    Color color_ = Color::white;
    bool raycastTarget_ = true;
    Color tint_ = Color::white;
};

}  // namespace eng
