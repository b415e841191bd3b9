/*
 * Computes a position and size for each active child along both axes, then writes them through the
 * child's RectTransform. One axis is the main axis, where children follow one another and share
 * leftover room; on the other each child is placed independently. The same child list feeds both
 * passes, so index i means the same child in every array.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
ComponentRegistration<HorizontalLayoutGroup> horizontal("HorizontalLayoutGroup");
ComponentRegistration<VerticalLayoutGroup> vertical("VerticalLayoutGroup");

// Fraction of the leftover room put before the children along an axis (0 start, 1 end). The
// vertical axis runs downwards from the top edge.
float alignment(TextAnchor a, int axis) {
    // The anchor value is read as a three by three grid: value 5 gives 5 % 3 = 2, so 1.0
    // horizontally, and 5 / 3 = 1, so 0.5 vertically.
    const int i = static_cast<int>(a);
    return axis == 0 ? static_cast<float>(i % 3) * 0.5f : static_cast<float>(i / 3) * 0.5f;
}
}  // namespace

std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
    std::vector<RectTransform*> out;
    for (const auto& child : gameObject()->children())
        if (child->activeSelf())
            if (RectTransform* r = child->getComponent<RectTransform>()) out.push_back(r);
    return out;
}

float LayoutGroup::preferredSize(int axis) const {
    const auto children = layoutChildren();
    const float pad = axis == 0 ? static_cast<float>(padding.left + padding.right)
                                : static_cast<float>(padding.top + padding.bottom);
    float total = 0.0f;
    for (const RectTransform* c : children) {
        const float s = c->rect().size()[axis];
        // Sizes add up along the main axis, while across it the largest child decides. Three
        // children of 50 with spacing 10 and padding 5 on both sides need 150 + 20 + 10 = 180
        // along the main axis.
        total = axis == mainAxis_ ? total + s : std::max(total, s);
    }
    if (axis == mainAxis_ && children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);
    return total + pad;
}

// Positions are offsets of each child's rect from the group's start edge (left, or top), sizes
// the children's extents along the axis.
void LayoutGroup::layoutAxis(int axis, const std::vector<RectTransform*>& children, std::vector<float>& pos,
                             std::vector<float>& size) const {
    RectTransform* self = gameObject()->getComponent<RectTransform>();
    const float start = axis == 0 ? static_cast<float>(padding.left) : static_cast<float>(padding.top);
    const float available =
        self->rect().size()[axis] - (axis == 0 ? static_cast<float>(padding.left + padding.right)
                                               : static_cast<float>(padding.top + padding.bottom));
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float align = alignment(childAlignment, axis);
    const std::size_t n = children.size();
    pos.assign(n, 0.0f);
    size.assign(n, 0.0f);
    for (std::size_t i = 0; i < n; ++i) size[i] = children[i]->rect().size()[axis];

    if (axis != mainAxis_) {
        for (std::size_t i = 0; i < n; ++i) {
            if (control && expand) size[i] = std::max(0.0f, available);
            // A child larger than the room overhangs according to the alignment: with 100
            // available, size 140 and alignment 0.5 it starts 20 before the padding edge.
            pos[i] = start + (available - size[i]) * align;
        }
        return;
    }
    float used = 0.0f;
    for (float s : size) used += s;
    if (n > 1) used += spacing * static_cast<float>(n - 1);
    const float leftover = available - used;
    float slotExtra = 0.0f;
    float cursor = start;
    // With 300 available and two children of 100 at spacing 10, 210 is used and 90 left, so each
    // slot grows by 45. Children that overfill the room get no extra and are not shrunk.
    if (expand && leftover > 0.0f && n > 0)
        slotExtra = leftover / static_cast<float>(n);
    else if (leftover > 0.0f)
        cursor += leftover * align;
    for (std::size_t i = 0; i < n; ++i) {
        const float slot = size[i] + slotExtra;
        if (control && slotExtra > 0.0f) {
            size[i] = slot;
            pos[i] = cursor;
        } else {
            // An uncontrolled child keeps its size and is aligned within its slot: size 100 in a
            // slot of 145 at alignment 0.5 sits 22.5 in.
            pos[i] = cursor + (slot - size[i]) * align;
        }
        cursor += slot + spacing;
    }
}

void LayoutGroup::layoutNow() {
    // layoutAxis() uses the group's own rect without a null check, so this guard must come first.
    if (!gameObject() || !gameObject()->getComponent<RectTransform>()) return;
    const auto children = layoutChildren();
    std::vector<float> xs, ws, ys, hs;
    // Both axes are measured before any child is written, because placing a child replaces its
    // anchors and size delta.
    layoutAxis(0, children, xs, ws);
    layoutAxis(1, children, ys, hs);
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->setInsetAndSizeFromParentEdge(RectTransform::Edge::Left, xs[i], ws[i]);
        children[i]->setInsetAndSizeFromParentEdge(RectTransform::Edge::Top, ys[i], hs[i]);
    }
}

}  // namespace eng
