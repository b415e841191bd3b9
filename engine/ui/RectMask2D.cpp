#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

ComponentRegistration<RectMask2D> registration("RectMask2D");

template <class Fn>
void forEachMask(const GameObject& object, Fn&& fn) {
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        const RectMask2D* mask = t->gameObject()->getComponent<RectMask2D>();
        if (mask && mask->isActiveAndEnabled()) fn(*mask);
    }
}

}  // namespace

const Camera* RectMask2D::eventCamera() const {
    const Canvas* canvas = gameObject()->getComponentInParent<Canvas>(true);
    return canvas ? const_cast<Canvas*>(canvas)->rootCanvas()->eventCamera() : nullptr;
}

bool RectMask2D::passes(const GameObject& object, const Vector2& screen) {
    bool inside = true;
    forEachMask(object, [&](const RectMask2D& mask) {
        const RectTransform* rect = mask.gameObject()->getComponent<RectTransform>();
        if (inside && rect && !rect->containsScreenPoint(screen, mask.eventCamera())) inside = false;
    });
    return inside;
}

std::optional<Rect> RectMask2D::pixelClip(const GameObject& object, const RenderContext& context) {
    std::optional<Rect> clip;
    forEachMask(object, [&](const RectMask2D& mask) {
        const RectTransform* rect = mask.gameObject()->getComponent<RectTransform>();
        if (!rect) return;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool first = true;
        for (const Vector3& corner : rect->worldCorners()) {
            const Vector3 p = context.toPixel(corner);
            x0 = first ? p.x : std::min(x0, p.x);
            y0 = first ? p.y : std::min(y0, p.y);
            x1 = first ? p.x : std::max(x1, p.x);
            y1 = first ? p.y : std::max(y1, p.y);
            first = false;
        }
        if (clip) {
            x0 = std::max(x0, clip->x), y0 = std::max(y0, clip->y);
            x1 = std::min(x1, clip->x + clip->width), y1 = std::min(y1, clip->y + clip->height);
        }
        clip = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    });
    return clip;
}

}  // namespace eng
