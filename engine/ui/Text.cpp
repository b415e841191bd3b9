/*
 * Turns a string and its look into a texture and draws it as one quad. render asks textRect for
 * the placement, textRect asks texture for the picture, and texture redraws it when a key built
 * from the inputs has changed. render then takes texture_ straight from the member, so textRect
 * has to run before the quad is filled in.
 */
#include "engine/ui/Text.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/TextMarkup.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
ComponentRegistration<Text> registration("Text");

// Relies on the anchors being numbered in rows of three, left, centre, right: value 5 gives 5 % 3
// = 2, the right column.
TextAlignment lineAlignment(TextAnchor a) {
    switch (static_cast<int>(a) % 3) {
        case 0:
            return TextAlignment::Left;
        case 1:
            return TextAlignment::Center;
        default:
            return TextAlignment::Right;
    }
}
}  // namespace

void Text::reflect(FieldTable<Text>& t) {
    reflectGraphic(t);
    t.field("text", &Text::text_)
        .field("fontSize", &Text::fontSize_)
        .field("alignment", &Text::alignment_)
        .field("richText", &Text::richText_)
        .field("lineSpacing", &Text::lineSpacing_)
        .field("font", &Text::font_);
}

std::shared_ptr<Texture> Text::texture() {
    // Colours are baked into the picture, so the key holds the colour too.
    const Color c = color_;
    // The separators keep neighbouring fields from running together. Anything else that comes to
    // affect the picture must join this key, or a stale texture would stay in use.
    const std::string key = text_ + '\x1f' + std::to_string(fontSize_) + '\x1f' +
                            std::to_string(static_cast<int>(alignment_)) + '\x1f' +
                            std::to_string(richText_) + '\x1f' + std::to_string(lineSpacing_) + '\x1f' +
                            std::to_string(c.r) + ',' + std::to_string(c.g) + ',' + std::to_string(c.b) +
                            ',' + std::to_string(c.a) + (font_ == TextFont::Cjk ? "c" : "l");
    if (key == builtKey_) return texture_;
    // Stored before drawing, so text that yields no picture is not tried again until an input
    // changes.
    builtKey_ = key;
    texture_.reset();
    if (text_.empty() || fontSize_ <= 0) return texture_;
    const auto lines = TextMarkup::parse(text_, color_, richText_);
    Image picture =
        TextRasterizer::get().draw(lines, fontSize_, lineAlignment(alignment_), lineSpacing_, font_);
    if (!picture.empty()) texture_ = Texture::fromImage(std::move(picture));
    return texture_;
}

Rect Text::textRect() {
    const RectTransform* rt = rectTransform();
    const Rect area = rt ? rt->rect() : Rect();
    const auto tex = texture();
    if (!tex) return Rect(area.x, area.y, 0, 0);
    const float w = static_cast<float>(tex->width());
    const float h = static_cast<float>(tex->height());
    const int a = static_cast<int>(alignment_);
    // The spare space is shared out by column and row. Anchor 5 is column 2, row 1, so fx = 1 and
    // fy = 0.5: a 50 by 20 picture in a 200 by 100 area at the origin lands at (150, 40). A
    // picture larger than the area overhangs it.
    const float fx = static_cast<float>(a % 3) * 0.5f;
    const float fy = 1.0f - static_cast<float>(a / 3) * 0.5f;  // upper rows sit at the top
    return Rect(area.x + (area.width - w) * fx, area.y + (area.height - h) * fy, w, h);
}

void Text::render(RenderContext& context) {
    if (!drawsFor(context.camera())) return;
    const MaskClip clip(*gameObject(), context);
    if (clip.empty()) return;
    const Rect r = textRect();
    if (r.width <= 0 || r.height <= 0) return;
    QuadDraw quad;
    quad.localToWorld = transform()->localToWorldMatrix();
    quad.local = r;
    quad.texture = texture_.get();
    // The text colour is already in the pixels, so only the tint goes to the quad.
    quad.tint = tint_;
    context.drawQuad(quad);
}

}  // namespace eng
