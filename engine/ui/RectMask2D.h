#pragma once
// A rectangular window onto a UI subtree (a scrolling list's viewport): the element's own rect
// clips the drawing of every UI graphic below it, and pointer ray casts at points outside it pass
// through those graphics. The per-collider messages skip colliders below a mask when the pointer
// lies outside it, so a list's items scrolled out of view take no presses either. Masks nest: a
// point must lie inside every enabled mask above an element.
#include <optional>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace eng {

class Camera;
class GameObject;
class RenderContext;

class RectMask2D final : public Behaviour {
public:
    // False when some enabled mask at or above `object` leaves the screen point out.
    static bool passes(const GameObject& object, const Vector2& screen);
    // The target-pixel rect (y up) that the masks at or above `object` leave visible in this
    // pass; none when no mask applies. An empty rect means nothing shows.
    static std::optional<Rect> pixelClip(const GameObject& object, const RenderContext& context);

    static void reflect(FieldTable<RectMask2D>&) {}

private:
    // The camera the mask's canvas is seen through (null for overlays).
    const Camera* eventCamera() const;
};

}  // namespace eng
