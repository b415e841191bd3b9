/*
 * Resizes a UI element, on each axis set to PreferredSize, to the size its own layout group asks
 * for.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
ComponentRegistration<ContentSizeFitter> registration("ContentSizeFitter");
}

void ContentSizeFitter::fit() {
    RectTransform* rect = gameObject()->getComponent<RectTransform>();
    const LayoutGroup* group = gameObject()->getComponent<LayoutGroup>();
    // Without a rect or a layout group there is nothing to resize or measure, so the element keeps
    // its size.
    if (!rect || !group) return;
    if (horizontalFit == FitMode::PreferredSize)
        rect->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, group->preferredSize(0));
    if (verticalFit == FitMode::PreferredSize)
        rect->setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, group->preferredSize(1));
}

}  // namespace eng
