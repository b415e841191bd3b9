#pragma once
// The rectangle of a UI element, laid out inside its parent's rectangle. It sits next to the
// object's Transform and drives that transform's local x and y: the element's pivot is placed at
// the anchor reference point plus anchoredPosition. Anchors are fractions of the parent rect;
// when they differ the element stretches, and sizeDelta is the size beyond the anchored span.
// Moving the Transform directly (a tween on its position) is read back into anchoredPosition, and so
// is a move under another parent: the element keeps the place its transform has there.
#include <array>

#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace eng {

class Camera;

class RectTransform : public Component {
public:
    enum class Edge { Left, Right, Top, Bottom };
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const;
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(const Vector2& v);
    void setAnchorMax(const Vector2& v);
    void setPivot(const Vector2& v);
    void setAnchoredPosition(const Vector2& v);
    void setSizeDelta(const Vector2& v);
    // Edges of the rect relative to the anchors (bottom-left and top-right).
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void setOffsetMin(const Vector2& v);
    void setOffsetMax(const Vector2& v);

    // The rect in local space (the pivot at the origin).
    Rect rect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> worldCorners() const;
    // Sets the size along an axis, keeping the anchors.
    void setSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge and places the element `inset` from it with `size`.
    void setInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The parent's rect (local to the parent), or an empty rect when the parent is not a UI element.
    RectTransform* parentRect() const;
    // Re-places this element in its parent and then its descendants.
    void apply();
    // Sets the layout fields together without laying anything out (the caller applies once after).
    void setFrame(const Vector2& anchorMin, const Vector2& anchorMax, const Vector2& pivot,
                  const Vector2& sizeDelta);

    // The point where a screen point's ray meets this element's plane, in local space. The camera
    // is null for screen-overlay canvases (screen pixels are world units there).
    bool screenPointToLocalPoint(const Vector2& screen, const Camera* camera, Vector2& local) const;
    bool screenPointToWorldPoint(const Vector2& screen, const Camera* camera, Vector3& world) const;
    bool containsScreenPoint(const Vector2& screen, const Camera* camera) const;
    // The ray a screen point makes through a camera, or straight into the screen without one.
    static Ray screenRay(const Vector2& screen, const Camera* camera);

    void awake() override;

    static void reflect(FieldTable<RectTransform>& t);

private:
    void syncFromTransform() const;
    void syncFromTransform(RectTransform* parent, const Rect& parentRect) const;
    Vector2 anchorReferenceIn(const Rect& parentRect) const;
    Rect rectIn(const Rect* parentRect) const;
    void layOut(RectTransform* parent, const Rect& parentRect);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_{0.0f};
    // Where this element put its transform last, to notice moves made through the transform.
    mutable Vector2 placedLocal_{0.0f};
    mutable Vector2 placedReference_{0.0f};
    mutable bool placed_ = false;
    // The parent rect it was last placed under (none: a root or under a plain object), known
    // from its first placement on; a different one means it was moved to another parent.
    mutable Handle<RectTransform> placedParent_;
    mutable bool parentKnown_ = false;
};

}  // namespace eng
