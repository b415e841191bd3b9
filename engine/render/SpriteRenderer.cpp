/*
 * Draws a sprite as a grid of quads. Each axis is cut separately into spans that pair a stretch of
 * local space with a stretch of texture pixels, and render() crosses the two lists: one quad in
 * simple mode, up to nine when sliced, one per tile when tiled. drawnSize() feeds both the drawing
 * and the bounds. Flipping is a mirrored matrix in render() but a mirrored centre in
 * localBounds(), so a change to one must be matched in the other.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderContext.h"

namespace eng {

Vector2 SpriteRenderer::drawnSize() const {
    if (drawMode_ == SpriteDrawMode::Simple) return sprite_ ? sprite_->size() : Vector2(0.0f);
    return size_;
}

Bounds SpriteRenderer::localBounds() const {
    if (!sprite_) return Bounds(Vector3(0.0f), Vector3(0.0f));
    const Vector2 s = drawnSize();
    // The pivot is the local origin, so the box's centre is shifted away from it. A 2 by 1 sprite
    // with pivot (0, 0) has its centre at (1, 0.5), and at (-1, 0.5) once flipped in x.
    Vector2 centre = (Vector2(0.5f) - sprite_->pivot()) * s;
    if (flipX_) centre.x = -centre.x;
    if (flipY_) centre.y = -centre.y;
    return Bounds(Vector3(centre, 0.0f), Vector3(s, 0.0f));
}

Bounds SpriteRenderer::bounds() const {
    const Bounds local = localBounds();
    const Matrix4 m = transform()->localToWorldMatrix();
    // Starts as a single point inside the result, so that growing it does not pull in the world
    // origin.
    Bounds out(Vector3(m * Vector4(local.center, 1.0f)), Vector3(0.0f));
    // The two low bits of i pick the left or right and the bottom or top, giving the four corners.
    // All are needed because a rotation can make a different corner the outermost.
    for (int i = 0; i < 4; ++i) {
        const Vector3 corner(i & 1 ? local.max().x : local.min().x, i & 2 ? local.max().y : local.min().y,
                             0.0f);
        out.encapsulate(Vector3(m * Vector4(corner, 1.0f)));
    }
    return out;
}

namespace {

// One stretch along one axis. Local values count from the sprite's left or bottom edge; render()
// adds the pivot offset afterwards.
struct Span {
    float local0, local1;  // local units
    float px0, px1;        // texture pixels
};

// Sliced: the two borders keep their size (shrunk together when the size is too small for them).
std::vector<Span> slicedSpans(float size, float rectStart, float rectLen, float border0, float border1,
                              float ppu) {
    // Borders come in pixels: 24 at 100 pixels per unit is 0.24 local units.
    float b0 = border0 / ppu, b1 = border1 / ppu;
    if (b0 + b1 > size && b0 + b1 > 0.0f) {
        // Two borders of 0.24 in a size of 0.3 are scaled by 0.625 to 0.15 each. Their pixel
        // ranges stay whole, so the border art is squeezed, not cropped.
        const float k = size / (b0 + b1);
        b0 *= k;
        b1 *= k;
    }
    std::vector<Span> spans;
    if (b0 > 0.0f) spans.push_back({0.0f, b0, rectStart, rectStart + border0});
    if (size - b0 - b1 > 0.0f)
        spans.push_back({b0, size - b1, rectStart + border0, rectStart + rectLen - border1});
    if (b1 > 0.0f) spans.push_back({size - b1, size, rectStart + rectLen - border1, rectStart + rectLen});
    return spans;
}

// Tiled: the sprite at its own size, repeated from the start; the last tile is cut short.
std::vector<Span> tiledSpans(float size, float rectStart, float rectLen, float ppu) {
    std::vector<Span> spans;
    const float tile = rectLen / ppu;
    if (tile <= 0.0f || size <= 0.0f) return spans;
    // The small subtraction stops a rounding error from adding a sliver: a quotient of 3.00001
    // still gives 3 tiles. The cap limits how many spans one axis can produce.
    const int count = std::min(4096, static_cast<int>(std::ceil(size / tile - 1e-4f)));
    for (int i = 0; i < count; ++i) {
        const float a = static_cast<float>(i) * tile;
        const float b = std::min(size, a + tile);
        // The pixels read shrink with the tile. For a 100 pixel rect at 100 per unit and a size of
        // 2.5, the third tile runs from 2 to 2.5 and reads 50 pixels.
        spans.push_back({a, b, rectStart, rectStart + (b - a) * ppu});
    }
    return spans;
}

}  // namespace

void SpriteRenderer::render(RenderContext& context) {
    if (!sprite_ || !sprite_->texture()) return;
    const Texture& texture = *sprite_->texture();
    // The texture's width and height are divisors for the uv values below.
    if (texture.width() <= 0 || texture.height() <= 0) return;
    Matrix4 m = transform()->localToWorldMatrix();
    // Multiplied on the right, the flip happens in local space before the object's transform, and
    // so mirrors about the pivot.
    if (flipX_ || flipY_)
        m = m * glm::scale(Matrix4(1.0f), Vector3(flipX_ ? -1.0f : 1.0f, flipY_ ? -1.0f : 1.0f, 1.0f));

    const std::vector<DrawPass>& passes = materialPasses(context, texture, color_ * material()->color());
    if (passes.empty()) return;
    QuadDraw quad;
    quad.localToWorld = m;

    const Rect r = sprite_->rect();
    const float ppu = sprite_->pixelsPerUnit();
    const Vector2 size = drawnSize();
    const Vector2 origin = -sprite_->pivot() * size;
    const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());

    std::vector<Span> xs, ys;
    switch (drawMode_) {
        case SpriteDrawMode::Simple:
            xs = {{0.0f, size.x, r.x, r.x + r.width}};
            ys = {{0.0f, size.y, r.y, r.y + r.height}};
            break;
        case SpriteDrawMode::Sliced: {
            // x and z are the left and right borders, y and w the bottom and top.
            const Vector4 b = sprite_->border();
            xs = slicedSpans(size.x, r.x, r.width, b.x, b.z, ppu);
            ys = slicedSpans(size.y, r.y, r.height, b.y, b.w, ppu);
            break;
        }
        case SpriteDrawMode::Tiled:
            xs = tiledSpans(size.x, r.x, r.width, ppu);
            ys = tiledSpans(size.y, r.y, r.height, ppu);
            break;
    }
    for (const Span& sy : ys)
        for (const Span& sx : xs) {
            quad.local = Rect(origin.x + sx.local0, origin.y + sy.local0, sx.local1 - sx.local0,
                              sy.local1 - sy.local0);
            // Divided by the whole texture's size because the sprite's rect may be just a part of
            // it: 32 pixels from 64 in a 128 wide texture become u 0.5 with width 0.25.
            quad.uv = Rect(sx.px0 / tw, sy.px0 / th, (sx.px1 - sx.px0) / tw, (sy.px1 - sy.px0) / th);
            // The passes of one quad are all drawn before the next quad starts.
            for (const DrawPass& pass : passes) {
                quad.texture = pass.texture;
                quad.tint = pass.tint;
                context.drawQuad(quad, pass.clip);
            }
        }
}

// The quoted names identify the fields in serialised data, so they cannot be renamed as freely as
// the members.
void SpriteRenderer::reflect(FieldTable<SpriteRenderer>& t) {
    reflectRenderer(t);
    t.field("sprite", &SpriteRenderer::sprite_)
        .field("color", &SpriteRenderer::color_)
        .field("flipX", &SpriteRenderer::flipX_)
        .field("flipY", &SpriteRenderer::flipY_)
        .field("drawMode", &SpriteRenderer::drawMode_)
        .field("size", &SpriteRenderer::size_);
}

namespace {
ComponentRegistration<SpriteRenderer> registration("SpriteRenderer");
}

}  // namespace eng
