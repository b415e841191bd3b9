/*
 * Draws a texture region as one tinted quad over the element's rect, limited to the camera and
 * masks that apply to it.
 */
#include "engine/ui/RawImage.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
ComponentRegistration<RawImage> registration("RawImage");
}

void RawImage::setNativeSize() {
    RectTransform* rect = rectTransform();
    if (!rect || !texture_) return;
    // Joining the anchors makes the size delta the whole size. A 256 pixel wide texture with a
    // uvRect width of 0.5 gives 128.
    rect->setAnchorMax(rect->anchorMin());
    rect->setSizeDelta(Vector2(static_cast<float>(texture_->width()) * uvRect_.width,
                               static_cast<float>(texture_->height()) * uvRect_.height));
}

void RawImage::render(RenderContext& context) {
    const RectTransform* rect = rectTransform();
    if (!rect || !drawsFor(context.camera())) return;
    // The clip must stay in scope until after drawQuad(), since its destructor restores the old
    // clip.
    const MaskClip clip(*gameObject(), context);
    if (clip.empty()) return;
    QuadDraw quad;
    quad.localToWorld = transform()->localToWorldMatrix();
    quad.local = rect->rect();
    quad.uv = uvRect_;
    quad.texture = texture_.get();
    quad.tint = drawColor();
    context.drawQuad(quad);
}

}  // namespace eng
