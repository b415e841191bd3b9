#include "engine/render/Raster.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {

std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

struct PixelBox {
    int x0, y0, x1, y1;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

PixelBox clipBox(const RenderContext& ctx, float minX, float minY, float maxX, float maxY) {
    PixelBox b;
    b.x0 = std::max(ctx.clipX0(), static_cast<int>(std::floor(minX)));
    b.y0 = std::max(ctx.clipY0(), static_cast<int>(std::floor(minY)));
    b.x1 = std::min(ctx.clipX1(), static_cast<int>(std::ceil(maxX)) + 1);
    b.y1 = std::min(ctx.clipY1(), static_cast<int>(std::ceil(maxY)) + 1);
    b.x0 = std::max(b.x0, 0);
    b.y0 = std::max(b.y0, 0);
    return b;
}

// Pixels per world unit along the camera's y axis.
float pixelsPerUnit(const RenderContext& ctx) {
    const Matrix4& m = ctx.worldToPixel();
    return std::sqrt(m[1][0] * m[1][0] + m[1][1] * m[1][1]);
}

}  // namespace

void Raster::blend(std::uint8_t* dst, const Color& src) {
    const float sa = std::clamp(src.a, 0.0f, 1.0f);
    if (sa <= 0.0f) return;
    if (sa >= 1.0f || dst[3] == 0) {
        dst[0] = toByte(src.r);
        dst[1] = toByte(src.g);
        dst[2] = toByte(src.b);
        dst[3] = toByte(sa);
        return;
    }
    const float da = dst[3] / 255.0f;
    const float oa = sa + da * (1.0f - sa);
    const float k = da * (1.0f - sa);
    dst[0] = toByte((std::clamp(src.r, 0.0f, 1.0f) * sa + dst[0] / 255.0f * k) / oa);
    dst[1] = toByte((std::clamp(src.g, 0.0f, 1.0f) * sa + dst[1] / 255.0f * k) / oa);
    dst[2] = toByte((std::clamp(src.b, 0.0f, 1.0f) * sa + dst[2] / 255.0f * k) / oa);
    dst[3] = toByte(oa);
}

void Raster::blend8(std::uint8_t* dst, const std::uint8_t* src) {
    const unsigned sa = src[3];
    if (sa == 0) return;
    if (sa == 255 || dst[3] == 0) {
        dst[0] = src[0];
        dst[1] = src[1];
        dst[2] = src[2];
        dst[3] = static_cast<std::uint8_t>(sa);
        return;
    }
    if (dst[3] == 255) {
        // Opaque target (the screen): integer "over" with rounding.
        const unsigned k = 255 - sa;
        for (int i = 0; i < 3; ++i) {
            const unsigned v = src[i] * sa + dst[i] * k + 128;
            dst[i] = static_cast<std::uint8_t>((v + (v >> 8)) >> 8);
        }
        return;
    }
    blend(dst, Color(src[0] / 255.0f, src[1] / 255.0f, src[2] / 255.0f, sa / 255.0f));
}

Color Raster::sample(const Texture& texture, float u, float v) {
    return texture.getPixelBilinear(u, v);
}

void Raster::drawQuad(RenderContext& ctx, const QuadDraw& q) {
    if (q.local.width == 0.0f || q.local.height == 0.0f) return;
    const Vector3 w00 = Vector3(q.localToWorld * Vector4(q.local.x, q.local.y, 0, 1));
    const Vector3 w10 = Vector3(q.localToWorld * Vector4(q.local.x + q.local.width, q.local.y, 0, 1));
    const Vector3 w01 = Vector3(q.localToWorld * Vector4(q.local.x, q.local.y + q.local.height, 0, 1));
    const Vector2 p00 = Vector2(ctx.toPixel(w00));
    const Vector2 ex = Vector2(ctx.toPixel(w10)) - p00;
    const Vector2 ey = Vector2(ctx.toPixel(w01)) - p00;
    const float det = ex.x * ey.y - ex.y * ey.x;
    if (std::fabs(det) < 1e-6f) return;
    const Vector2 p11 = p00 + ex + ey;
    const float minX = std::min({p00.x, p00.x + ex.x, p00.x + ey.x, p11.x});
    const float maxX = std::max({p00.x, p00.x + ex.x, p00.x + ey.x, p11.x});
    const float minY = std::min({p00.y, p00.y + ex.y, p00.y + ey.y, p11.y});
    const float maxY = std::max({p00.y, p00.y + ex.y, p00.y + ey.y, p11.y});
    const PixelBox box = clipBox(ctx, minX, minY, maxX, maxY);
    if (box.empty()) return;

    // (a, b) = inverse(ex | ey) * (p - p00); stepped along each row.
    const float ia = ey.y / det, ib = -ey.x / det, ic = -ex.y / det, id = ex.x / det;
    const Vector3 wx = w10 - w00, wy = w01 - w00;
    Image& target = ctx.target();
    const bool plain = q.shader == nullptr || !*q.shader;
    // Axis-aligned at one texel per pixel (sprites at their own size), nearest sampling gives the
    // same picture as filtering and is much cheaper.
    const float texelsX = q.texture ? q.uv.width * static_cast<float>(q.texture->width()) : 0.0f;
    const float texelsY = q.texture ? q.uv.height * static_cast<float>(q.texture->height()) : 0.0f;
    const bool axisAligned = std::fabs(ex.y) < 1e-3f && std::fabs(ey.x) < 1e-3f;
    const bool unitScale = axisAligned &&
                           std::fabs(std::fabs(ex.x) - std::fabs(texelsX)) < 0.01f * std::fabs(texelsX) &&
                           std::fabs(std::fabs(ey.y) - std::fabs(texelsY)) < 0.01f * std::fabs(texelsY);
    const bool nearest = q.texture && (q.texture->filterMode() == FilterMode::Point || unitScale);
    const bool whiteTint = q.tint == Color::white;
    const Image* src = q.texture ? &q.texture->image() : nullptr;
    for (int y = box.y0; y < box.y1; ++y) {
        const int row = target.height - 1 - y;
        if (row < 0 || row >= target.height) continue;
        for (int x = box.x0; x < box.x1 && x < target.width; ++x) {
            const float px = static_cast<float>(x) + 0.5f - p00.x;
            const float py = static_cast<float>(y) + 0.5f - p00.y;
            const float a = ia * px + ib * py;
            const float b = ic * px + id * py;
            if (a < 0.0f || a >= 1.0f || b < 0.0f || b >= 1.0f) continue;
            const float u = q.uv.x + a * q.uv.width;
            const float v = q.uv.y + b * q.uv.height;
            if (plain && nearest && whiteTint && q.texture->wrapMode() == WrapMode::Clamp) {
                const int tx =
                    std::clamp(static_cast<int>(u * static_cast<float>(src->width)), 0, src->width - 1);
                const int ty =
                    std::clamp(static_cast<int>(v * static_cast<float>(src->height)), 0, src->height - 1);
                blend8(target.data(x, row), src->data(tx, src->height - 1 - ty));
                continue;
            }
            Color texel = Color::white;
            if (q.texture) {
                if (nearest && q.texture->filterMode() != FilterMode::Point) {
                    const int tx =
                        std::clamp(static_cast<int>(u * static_cast<float>(src->width)), 0, src->width - 1);
                    const int ty =
                        std::clamp(static_cast<int>(v * static_cast<float>(src->height)), 0, src->height - 1);
                    texel = q.texture->getPixel(tx, ty);
                } else {
                    texel = q.texture->getPixelBilinear(u, v);
                }
            }
            Color out;
            if (plain) {
                out = texel * q.tint;
            } else {
                Fragment f;
                f.texel = texel;
                f.tint = q.tint;
                f.uv = Vector2(u, v);
                f.pixel = Vector2(static_cast<float>(x), static_cast<float>(y));
                f.world = w00 + wx * a + wy * b;
                out = (*q.shader)(f);
            }
            if (out.a <= 0.0f) continue;
            blend(target.data(x, row), out);
        }
    }
}

void Raster::drawSegment(RenderContext& ctx, const Vector3& wa, const Vector3& wb, float widthA, float widthB,
                         const Color& ca, const Color& cb) {
    const float ppu = pixelsPerUnit(ctx);
    const Vector2 a = Vector2(ctx.toPixel(wa));
    const Vector2 b = Vector2(ctx.toPixel(wb));
    const float ha = widthA * ppu * 0.5f, hb = widthB * ppu * 0.5f;
    const float reach = std::max(ha, hb) + 1.0f;
    const Vector2 d = b - a;
    const float len2 = d.x * d.x + d.y * d.y;
    if (len2 <= 1e-8f) return;
    const PixelBox box = clipBox(ctx, std::min(a.x, b.x) - reach, std::min(a.y, b.y) - reach,
                                 std::max(a.x, b.x) + reach, std::max(a.y, b.y) + reach);
    Image& target = ctx.target();
    for (int y = box.y0; y < box.y1; ++y) {
        const int row = target.height - 1 - y;
        if (row < 0 || row >= target.height) continue;
        for (int x = box.x0; x < box.x1 && x < target.width; ++x) {
            const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float t = ((p.x - a.x) * d.x + (p.y - a.y) * d.y) / len2;
            if (t < 0.0f || t >= 1.0f) continue;
            const Vector2 closest = a + d * t;
            const float dist =
                std::sqrt((p.x - closest.x) * (p.x - closest.x) + (p.y - closest.y) * (p.y - closest.y));
            const float half = ha + (hb - ha) * t;
            const float coverage = std::clamp(half - dist + 0.5f, 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            Color c = Color::lerp(ca, cb, t);
            c.a *= coverage;
            blend(target.data(x, row), c);
        }
    }
}

void Raster::drawDisc(RenderContext& ctx, const Vector3& centre, float radius, const Color& colour) {
    const float r = radius * pixelsPerUnit(ctx);
    if (r <= 0.0f) return;
    const Vector2 c = Vector2(ctx.toPixel(centre));
    const PixelBox box = clipBox(ctx, c.x - r - 1, c.y - r - 1, c.x + r + 1, c.y + r + 1);
    Image& target = ctx.target();
    for (int y = box.y0; y < box.y1; ++y) {
        const int row = target.height - 1 - y;
        if (row < 0 || row >= target.height) continue;
        for (int x = box.x0; x < box.x1 && x < target.width; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - c.x, dy = static_cast<float>(y) + 0.5f - c.y;
            const float coverage = std::clamp(r - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            Color out = colour;
            out.a *= coverage;
            blend(target.data(x, row), out);
        }
    }
}

}  // namespace eng
