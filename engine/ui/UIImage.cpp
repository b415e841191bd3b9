/*
 * Draws a sprite, or a quad without a texture when there is none, in the graphic's draw colour.
 * drawnRect works out the local rect and the texture coordinates together: it first shrinks the
 * rect to the sprite's aspect, then cuts both by the fill. render skips the work when the camera
 * or the mask rules the image out, and draws nothing for an empty rect.
 */
#include "engine/ui/UIImage.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
ComponentRegistration<UIImage> registration("Image");
}

void UIImage::reflect(FieldTable<UIImage>& t) {
    reflectGraphic(t);
    // "type" names the component in scene data, so the image's own type goes by another name.
    t.field("sprite", &UIImage::sprite_)
        .field("imageType", &UIImage::type_)
        .field("fillMethod", &UIImage::fillMethod_)
        .field("fillAmount", &UIImage::fillAmount_)
        .field("fillOrigin", &UIImage::fillOrigin_)
        .field("preserveAspect", &UIImage::preserveAspect_);
}

void UIImage::setFillAmount(float a) {
    fillAmount_ = Mathf::clamp01(a);
}

// A 64 by 32 sprite at 50 pixels per unit on a canvas with reference 100 becomes 128 by 64.
// Without a canvas the reference is taken as 100.
void UIImage::setNativeSize() {
    RectTransform* rect = rectTransform();
    if (!rect || !sprite_) return;
    const Canvas* c = canvas();
    const float refPpu = c ? c->referencePixelsPerUnit() : 100.0f;
    const Vector2 size = sprite_->rect().size() * (refPpu / sprite_->pixelsPerUnit());
    // The anchors are brought together first, so that the size delta alone gives the size.
    rect->setAnchorMax(rect->anchorMin());
    rect->setSizeDelta(size);
}

Rect UIImage::drawnRect(Rect* uvOut) const {
    const RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect();
    Rect uv(0, 0, 1, 1);
    if (sprite_ && sprite_->texture() && sprite_->texture()->width() > 0 &&
        sprite_->texture()->height() > 0) {
        const float tw = static_cast<float>(sprite_->texture()->width());
        const float th = static_cast<float>(sprite_->texture()->height());
        const Rect sr = sprite_->rect();
        // Pixels become fractions of the texture: a sprite at x 32, 64 wide, in a texture 128 wide
        // gets u 0.25 and width 0.5.
        uv = Rect(sr.x / tw, sr.y / th, sr.width / tw, sr.height / th);
        if (preserveAspect_ && sr.width > 0 && sr.height > 0 && r.width > 0 && r.height > 0) {
            const float spriteAspect = sr.width / sr.height;
            const Vector2 centre = r.center();
            // The side that is too long is shortened: a square sprite in a 200 by 100 rect is
            // drawn 100 by 100, then moved back to the old centre.
            if (r.width / r.height > spriteAspect)
                r.width = r.height * spriteAspect;
            else
                r.height = r.width / spriteAspect;
            r.setCenter(centre);
        }
    }
    if (type_ == Type::Filled) {
        // Clamped here as well, because the reflected field can be set without passing through
        // setFillAmount.
        const float f = Mathf::clamp01(fillAmount_);
        const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
        float& pos = axis == 0 ? r.x : r.y;
        float& len = axis == 0 ? r.width : r.height;
        float& upos = axis == 0 ? uv.x : uv.y;
        float& ulen = axis == 0 ? uv.width : uv.height;
        // Must come before the lengths are scaled, as it needs the full ones. With length 100 and
        // f = 0.25 the start moves by 75 and the length becomes 25, and the texture range is cut
        // alike, so the sprite is cropped and not squeezed.
        if (fillOrigin_ == 1) {
            pos += len * (1.0f - f);
            upos += ulen * (1.0f - f);
        }
        len *= f;
        ulen *= f;
    }
    if (uvOut) *uvOut = uv;
    return r;
}

void UIImage::render(RenderContext& context) {
    if (!drawsFor(context.camera())) return;
    const MaskClip clip(*gameObject(), context);
    if (clip.empty()) return;
    QuadDraw quad;
    quad.localToWorld = transform()->localToWorldMatrix();
    quad.local = drawnRect(&quad.uv);
    if (quad.local.width <= 0 || quad.local.height <= 0) return;
    quad.texture = sprite_ ? sprite_->texture().get() : nullptr;
    quad.tint = drawColor();
    context.drawQuad(quad);
}

}  // namespace eng
