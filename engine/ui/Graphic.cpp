/*
 * Answers where a UI element is, whether a screen point hits it and which camera should draw it.
 * The answers are looked up from the object's RectTransform and nearest canvas on each call, so
 * they follow reparenting without a cached link to refresh.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace eng {

Canvas* Graphic::canvas() const {
    return gameObject() ? gameObject()->getComponentInParent<Canvas>(true) : nullptr;
}

RectTransform* Graphic::rectTransform() const {
    return gameObject() ? gameObject()->getComponent<RectTransform>() : nullptr;
}

bool Graphic::raycast(const Vector2& screen, const Camera* camera, Vector3& worldPoint) const {
    const RectTransform* rect = rectTransform();
    // The rect and mask tests come first, so worldPoint stays unwritten for a point that misses or
    // is masked away.
    if (!rect || !rect->containsScreenPoint(screen, camera)) return false;
    if (!RectMask2D::passes(*gameObject(), screen)) return false;
    return rect->screenPointToWorldPoint(screen, camera, worldPoint);
}

Bounds Graphic::bounds() const {
    const RectTransform* rect = rectTransform();
    if (!rect) return Bounds(transform()->position(), Vector3(0.0f));
    const auto corners = rect->worldCorners();
    // Starting at a corner rather than the origin keeps the origin out of the box.
    Bounds b(corners[0], Vector3(0.0f));
    for (const Vector3& c : corners) b.encapsulate(c);
    return b;
}

void Graphic::takeSorting(int layerId, int order) {
    sortingLayer_ = layerId;
    sortingOrder_ = order;
}

}  // namespace eng

namespace eng {

bool Graphic::drawsFor(const Camera& camera) const {
    const Canvas* c = canvas();
    if (!c) return false;
    if (c->isOverlay()) return &camera == EventSystem::current().overlayCamera();
    // A nested canvas is drawn by its root's camera, so the root's mode decides.
    const Canvas* root = const_cast<Canvas*>(c)->rootCanvas();
    if (root->renderMode() == Canvas::RenderMode::ScreenSpaceCamera) return &camera == root->worldCamera();
    return true;
}

}  // namespace eng
