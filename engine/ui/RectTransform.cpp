/*
 * Turns anchors, pivot, size delta and anchored position into a rect and a local transform
 * position, and maps screen points onto that rect. A setter such as setPivot() first calls
 * syncFromTransform(), which folds a direct move of the transform back into the anchored position,
 * then changes its value and calls apply() to lay out the element and its subtree. The sync
 * compares against the place, reference and parent recorded by the last layout. Sizes are computed
 * on demand up the parent chain, while hit tests also depend on the transform position that layout
 * wrote.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace eng {

namespace {
ComponentRegistration<RectTransform> registration("RectTransform");
}

// Setting anchoredPosition clears placed_, so the next sync does not replace the loaded value with
// one derived from the transform. The element moves only when a layout runs.
void RectTransform::reflect(FieldTable<RectTransform>& t) {
    t.field("anchorMin", &RectTransform::anchorMin_)
        .field("anchorMax", &RectTransform::anchorMax_)
        .field("pivot", &RectTransform::pivot_)
        .field("sizeDelta", &RectTransform::sizeDelta_)
        .property<Vector2>(
            "anchoredPosition", [](const RectTransform& r) { return r.anchoredPosition(); },
            [](RectTransform& r, Vector2 v) { r.anchoredPosition_ = v, r.placed_ = false; });
}

void RectTransform::awake() {
    apply();
}

RectTransform* RectTransform::parentRect() const {
    const GameObject* parent = gameObject() ? gameObject()->parent() : nullptr;
    return parent ? parent->getComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::anchorReferenceIn(const Rect& parentRect) const {
    // The reference is the point between the anchors at the pivot's fraction. Anchors 0.2 and 0.6
    // with pivot 0.5 give 0.4, which in a parent starting at -100 and 200 wide is -20.
    const Vector2 anchorAtPivot = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parentRect.min() + parentRect.size() * anchorAtPivot;
}

void RectTransform::syncFromTransform() const {
    if (!gameObject()) return;
    RectTransform* parent = parentRect();
    syncFromTransform(parent, parent ? parent->rect() : Rect());
}

void RectTransform::syncFromTransform(RectTransform* parent, const Rect& parentRect) const {
    const Vector3 local = transform()->localPosition();
    // Before the first layout no parent has been recorded, so a parent found then is not mistaken
    // for a move.
    if (parentKnown_ && placedParent_.get() != parent) {
        // Moved under another parent keeping its transform: that place is the one it keeps, so
        // the anchored position is read from it instead of moving the element back.
        placedParent_ = parent;
        // Without a parent rect there is no reference point, so the last anchored position is kept
        // as it is.
        if (!parent) {
            placed_ = false;
            return;
        }
        placedReference_ = anchorReferenceIn(parentRect);
        placedLocal_ = Vector2(local.x, local.y);
        anchoredPosition_ = placedLocal_ - placedReference_;
        placed_ = true;
        return;
    }
    if (!placed_) return;
    // A difference from the recorded place means something other than layout moved the transform;
    // that move is adopted as the new anchored position.
    if (local.x != placedLocal_.x || local.y != placedLocal_.y) {
        anchoredPosition_ = Vector2(local.x, local.y) - placedReference_;
        placedLocal_ = Vector2(local.x, local.y);
    }
}

Vector2 RectTransform::anchoredPosition() const {
    syncFromTransform();
    return anchoredPosition_;
}

void RectTransform::apply() {
    if (!gameObject()) return;
    RectTransform* parent = parentRect();
    layOut(parent, parent ? parent->rect() : Rect());
}

// One pass down the tree: each element is placed in the rect its parent has just computed, so no
// element looks its ancestors up again.
void RectTransform::layOut(RectTransform* parent, const Rect& parentRect) {
    // The sync must run before placedParent_ is overwritten, or a change of parent would go
    // unnoticed and the element would jump to its old anchored position.
    syncFromTransform(parent, parentRect);
    placedParent_ = parent;
    parentKnown_ = true;
    Rect own;
    if (!parent) {
        // A root element: nothing to lay out in; its transform is placed by its owner (a canvas).
        placed_ = false;
        own = rectIn(nullptr);
    } else {
        const Vector2 reference = anchorReferenceIn(parentRect);
        const Vector2 local = reference + anchoredPosition_;
        const Vector3 old = transform()->localPosition();
        // Layout owns x and y only; the depth set on the transform is preserved.
        transform()->setLocalPosition(Vector3(local, old.z));
        placedLocal_ = local;
        placedReference_ = reference;
        placed_ = true;
        own = rectIn(&parentRect);
    }
    for (const auto& child : gameObject()->children())
        if (RectTransform* r = child->getComponent<RectTransform>()) r->layOut(this, own);
}

void RectTransform::setFrame(const Vector2& anchorMin, const Vector2& anchorMax, const Vector2& pivot,
                             const Vector2& sizeDelta) {
    // Only the values are stored here: rect() sees the new size at once, but the transform and the
    // children follow when apply() next runs.
    syncFromTransform();
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    sizeDelta_ = sizeDelta;
}

void RectTransform::setAnchorMin(const Vector2& v) {
    syncFromTransform();
    anchorMin_ = v;
    apply();
}
void RectTransform::setAnchorMax(const Vector2& v) {
    syncFromTransform();
    anchorMax_ = v;
    apply();
}
void RectTransform::setPivot(const Vector2& v) {
    syncFromTransform();
    pivot_ = v;
    apply();
}
void RectTransform::setAnchoredPosition(const Vector2& v) {
    syncFromTransform();
    anchoredPosition_ = v;
    apply();
}
void RectTransform::setSizeDelta(const Vector2& v) {
    syncFromTransform();
    sizeDelta_ = v;
    apply();
}

Rect RectTransform::rect() const {
    const RectTransform* parent = parentRect();
    if (!parent) return rectIn(nullptr);
    const Rect pr = parent->rect();
    return rectIn(&pr);
}

Rect RectTransform::rectIn(const Rect* parentRect) const {
    Vector2 size = sizeDelta_;
    // The size delta is added to the span between the anchors. In a parent 400 wide, anchors 0 and
    // 1 with a delta of -20 give 380, and with pivot 0.5 the rect starts at -190, since the pivot
    // is the local origin.
    if (parentRect) size += parentRect->size() * (anchorMax_ - anchorMin_);
    return Rect(-pivot_ * size, size);
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - sizeDelta_ * pivot_;
}
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta_ * (Vector2(1.0f) - pivot_);
}

void RectTransform::setOffsetMin(const Vector2& v) {
    // The offset must be taken before the size delta changes. With delta 100, pivot 0.5 and
    // position 0, moving the minimum from -50 to -30 gives delta 80 and position 10, so the
    // maximum stays at 50.
    const Vector2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    setAnchoredPosition(anchoredPosition() + offset * (Vector2(1.0f) - pivot_));
}

void RectTransform::setOffsetMax(const Vector2& v) {
    const Vector2 offset = v - offsetMax();
    sizeDelta_ += offset;
    // Here the position moves by the pivot's share of the change, which holds the minimum corner
    // still.
    setAnchoredPosition(anchoredPosition() + offset * pivot_);
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    const Rect r = rect();
    const Transform* t = transform();
    return {t->transformPoint(Vector3(r.xMin(), r.yMin(), 0.0f)),
            t->transformPoint(Vector3(r.xMin(), r.yMax(), 0.0f)),
            t->transformPoint(Vector3(r.xMax(), r.yMax(), 0.0f)),
            t->transformPoint(Vector3(r.xMax(), r.yMin(), 0.0f))};
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = axis == Axis::Horizontal ? 0 : 1;
    Vector2 sd = sizeDelta_;
    const float parentSize = parentRect() ? parentRect()->rect().size()[a] : 0.0f;
    // Removes the part the anchors already supply: a size of 300 in a parent of 400 with anchors 0
    // and 1 needs a delta of -100.
    sd[a] = size - parentSize * (anchorMax_[a] - anchorMin_[a]);
    setSizeDelta(sd);
}

void RectTransform::setInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    // Only one axis is overwritten below, so a direct move of the transform on the other axis has
    // to be picked up first.
    syncFromTransform();
    const int a = (edge == Edge::Left || edge == Edge::Right) ? 0 : 1;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    anchorMin_[a] = anchor;
    anchorMax_[a] = anchor;
    sizeDelta_[a] = size;
    // The position is that of the pivot, measured from the chosen edge. For inset 10, size 50 and
    // pivot 0.5 it is 35 from the left edge, or -35 from the top, where the axis points up and
    // inward is negative.
    anchoredPosition_[a] = fromEnd ? -inset - size * (1.0f - pivot_[a]) : inset + size * pivot_[a];
    apply();
}

Ray RectTransform::screenRay(const Vector2& screen, const Camera* camera) {
    if (camera) return camera->screenPointToRay(screen);
    // With no camera, screen pixels are taken as world x and y, and the ray runs along +z from far
    // in front of the element.
    return Ray{Vector3(screen.x, screen.y, -100000.0f), Vector3(0.0f, 0.0f, 1.0f)};
}

bool RectTransform::screenPointToWorldPoint(const Vector2& screen, const Camera* camera,
                                            Vector3& world) const {
    const Ray ray = screenRay(screen, camera);
    const Transform* t = transform();
    const Vector3 normal = t->forward();
    const float denom = glm::dot(ray.direction, normal);
    // A ray nearly parallel to the element's plane has no usable intersection; world is left
    // unwritten.
    if (std::abs(denom) < 1e-9f) return false;
    const float dist = glm::dot(t->position() - ray.origin, normal) / denom;
    world = ray.origin + ray.direction * dist;
    return true;
}

bool RectTransform::screenPointToLocalPoint(const Vector2& screen, const Camera* camera,
                                            Vector2& local) const {
    Vector3 world;
    if (!screenPointToWorldPoint(screen, camera, world)) return false;
    // Testing in local space accounts for the element's rotation and scale, so the result can be
    // compared with rect() directly.
    const Vector3 l = transform()->inverseTransformPoint(world);
    local = Vector2(l.x, l.y);
    return true;
}

bool RectTransform::containsScreenPoint(const Vector2& screen, const Camera* camera) const {
    Vector2 local;
    if (!screenPointToLocalPoint(screen, camera, local)) return false;
    const Rect r = rect();
    // Inclusive on all edges, so a point on a shared border hits both neighbours' tests the same way.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace eng
