/*
 * Limits both hit tests and drawing to the rects of the masks on an object and its ancestors. The
 * two paths share forEachMask(), so they agree on which masks count, but hit tests work in each
 * mask's local space while drawing intersects pixel rects in the render context.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
ComponentRegistration<RectMask2D> registration("RectMask2D");

bool clips(const RectMask2D& mask) {
    return mask.enabled() && mask.gameObject()->activeInHierarchy();
}

// Calls fn for every mask that clips `object`, nearest first.
template <class Fn>
void forEachMask(const GameObject& object, Fn&& fn) {
    for (const GameObject* o = &object; o; o = o->parent())
        for (const RectMask2D* mask : o->getComponents<RectMask2D>())
            if (clips(*mask)) fn(*mask);
}
}  // namespace

bool RectMask2D::contains(const Vector2& screen) const {
    const RectTransform* rect = gameObject()->getComponent<RectTransform>();
    // The drawing path also ignores a mask without a RectTransform, so picking and drawing agree.
    if (!rect) return true;  // nothing to clip to
    const Canvas* canvas = gameObject()->getComponentInParent<Canvas>(true);
    const Camera* camera = canvas ? canvas->eventCamera() : Camera::main();
    return rect->containsScreenPoint(screen, camera);
}

bool RectMask2D::passes(const GameObject& object, const Vector2& screen) {
    bool inside = true;
    // Once one mask rejects the point, the remaining ones are visited but no longer tested.
    forEachMask(object, [&](const RectMask2D& mask) { inside = inside && mask.contains(screen); });
    return inside;
}

MaskClip::MaskClip(const GameObject& object, RenderContext& context) : context_(context) {
    saved_[0] = context.clipX0();
    saved_[1] = context.clipY0();
    saved_[2] = context.clipX1();
    saved_[3] = context.clipY1();
    int x0 = saved_[0], y0 = saved_[1], x1 = saved_[2], y1 = saved_[3];
    forEachMask(object, [&](const RectMask2D& mask) {
        const RectTransform* rect = mask.gameObject()->getComponent<RectTransform>();
        if (!rect) return;
        // The clip is an axis-aligned pixel rect, so the four projected corners are reduced to
        // their bounding box.
        float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
        for (const Vector3& corner : rect->worldCorners()) {
            const Vector3 p = context.toPixel(corner);
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
        // Pixels whose centre lies inside the rect are kept.
        x0 = std::max(x0, static_cast<int>(std::lround(minX)));
        // Lower edges are inclusive and upper ones exclusive: edges at 10.4 and 20.6 round to 10
        // and 21, keeping pixels 10 to 20, whose centres run from 10.5 to 20.5.
        y0 = std::max(y0, static_cast<int>(std::lround(minY)));
        x1 = std::min(x1, static_cast<int>(std::lround(maxX)));
        y1 = std::min(y1, static_cast<int>(std::lround(maxY)));
        narrowed_ = true;
    });
    if (!narrowed_) return;
    empty_ = x1 <= x0 || y1 <= y0;
    // Masks that do not overlap can leave x1 below x0; the max turns that into a zero-sized clip
    // instead of an inverted one.
    context.setClip(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

MaskClip::~MaskClip() {
    // Nested clips must end in reverse order of creation, as each restores what it found.
    if (narrowed_) context_.setClip(saved_[0], saved_[1], saved_[2], saved_[3]);
}

}  // namespace eng
