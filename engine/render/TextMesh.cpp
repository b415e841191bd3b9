/*
 * Keeps a picture of the text and shows it as a quad in the world. Users of the picture go through
 * texture(), where refresh() compares a key made from the current fields with the key last built,
 * so setters need no dirty flag. localRect() turns the picture's pixel size into units around the
 * anchor, and bounds() and render() both build on that rect.
 */
#include "engine/render/TextMesh.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderContext.h"

namespace eng {

void TextMesh::refresh() const {
    const Color32 c = color_.toColor32();
    std::string key = text_;
    key += '\x01';
    key += std::to_string(fontSize_) + ',' + std::to_string(c.r) + ',' + std::to_string(c.g) + ',' +
           std::to_string(c.b) + ',' + std::to_string(c.a) + ',' +
           std::to_string(static_cast<int>(alignment_)) + ',' + std::to_string(lineSpacing_) +
           (richText_ ? "r" : "p") + (font_ == TextFont::Cjk ? "c" : "l");
    // Without a picture the key alone does not count as up to date, so a failed drawing is tried
    // again on the next call. characterSize_ and anchor_ are not in the key because they only
    // scale and shift the quad.
    if (texture_ && key == builtKey_) return;
    builtKey_ = key;
    texture_.reset();
    if (text_.empty() || !Engine::exists()) return;
    Image image = TextRasterizer::get().draw(TextMarkup::parse(text_, color_, richText_), fontSize_,
                                             alignment_, lineSpacing_, font_);
    if (image.valid()) texture_ = Texture::fromImage(std::move(image));
}

std::shared_ptr<Texture> TextMesh::texture() const {
    refresh();
    return texture_;
}

Rect TextMesh::localRect() const {
    const auto tex = texture();
    if (!tex) return Rect(0, 0, 0, 0);
    const float upp = characterSize_ / 10.0f;
    const float w = static_cast<float>(tex->width()) * upp, h = static_cast<float>(tex->height()) * upp;
    // Relies on the enum order, three per row from the upper left. MiddleCenter is 4, so column
    // and row are both 1: at characterSize 0.1 a 200 by 40 picture gives the rect (-1, -0.2, 2,
    // 0.4).
    const int a = static_cast<int>(anchor_);
    const float x = (a % 3 == 0) ? 0.0f : (a % 3 == 1) ? -w * 0.5f : -w;
    const float y = (a / 3 == 0) ? -h : (a / 3 == 1) ? -h * 0.5f : 0.0f;
    return Rect(x, y, w, h);
}

Bounds TextMesh::bounds() const {
    const Rect r = localRect();
    const Matrix4 m = transform()->localToWorldMatrix();
    // Starting at the transformed centre keeps the world origin out of the box; the two low bits
    // of i then pick each corner.
    Bounds out(Vector3(m * Vector4(r.center(), 0.0f, 1.0f)), Vector3(0.0f));
    for (int i = 0; i < 4; ++i)
        out.encapsulate(
            Vector3(m * Vector4(i & 1 ? r.xMax() : r.xMin(), i & 2 ? r.yMax() : r.yMin(), 0.0f, 1.0f)));
    return out;
}

void TextMesh::render(RenderContext& context) {
    const auto tex = texture();
    if (!tex) return;
    // Colours are in the picture already (tags included); the material may still tint.
    const std::vector<DrawPass>& passes = materialPasses(context, *tex, material()->color());
    QuadDraw quad;
    quad.localToWorld = transform()->localToWorldMatrix();
    quad.local = localRect();
    for (const DrawPass& pass : passes) {
        quad.texture = pass.texture;
        quad.tint = pass.tint;
        context.drawQuad(quad, pass.clip);
    }
}

void TextMesh::reflect(FieldTable<TextMesh>& t) {
    reflectRenderer(t);
    t.field("text", &TextMesh::text_)
        .field("color", &TextMesh::color_)
        .field("fontSize", &TextMesh::fontSize_)
        .field("characterSize", &TextMesh::characterSize_)
        .field("anchor", &TextMesh::anchor_)
        .field("alignment", &TextMesh::alignment_)
        .field("lineSpacing", &TextMesh::lineSpacing_)
        .field("richText", &TextMesh::richText_)
        .field("font", &TextMesh::font_);
}

namespace {
ComponentRegistration<TextMesh> registration("TextMesh");
}

}  // namespace eng
