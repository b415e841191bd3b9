/*
 * Turns world-space quads, segments and dots into pixel polygons and hands them to the device. A
 * quad is split into one piece per texture repeat where needed, cut at the world clip height,
 * projected to pixels, and then sent as a snapped rectangle, a turned copy or a triangle fan.
 * Pixel rows and v run upwards here and are flipped to SDL's downward order just before the device
 * gets them. Constructing a context needs a current Engine, which supplies the effect cache.
 */
#include "engine/render/RenderContext.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/render/EffectCache.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

// Slack for float error: in pixels where corners are compared, in texture repeats where cells are
// counted.
constexpr float kEps = 1e-3f;

SDL_Color toSdl(const Color& c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// The pixel edge a quad edge at `v` lands on: a pixel is covered when its centre is inside.
float snap(float v) {
    // An edge exactly on a pixel centre goes to the same pixel from both sides: 10.5 gives 10, so
    // a quad starting there covers pixel 10 and one ending there does not. Quads that share an
    // edge thus neither overlap nor leave a gap.
    return std::ceil(v - 0.5f);
}

struct WorldCorner {
    Vector3 world;
    Vector2 uv;
};

// Keeps the part of a convex polygon on the kept side of the world height (Sutherland-Hodgman
// against one plane).
int clipToWorldY(const WorldCorner* in, int n, const WorldClip& clip, WorldCorner* out) {
    // A corner exactly at the height belongs to the upper side only. Keep::All has no case here,
    // so drawUnitQuad skips the cut for it.
    auto kept = [&](const WorldCorner& c) {
        return clip.keep == WorldClip::Keep::Below ? c.world.y < clip.y : c.world.y >= clip.y;
    };
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const WorldCorner& a = in[i];
        const WorldCorner& b = in[(i + 1) % n];
        const bool ka = kept(a), kb = kept(b);
        if (ka) out[m++] = a;
        if (ka != kb) {
            // One end is kept and the other is not, so the heights differ and the division holds.
            // From y 0 to y 4 with the clip at 1, t is 0.25 and the texture coordinates move a
            // quarter of the way too.
            const float t = (clip.y - a.world.y) / (b.world.y - a.world.y);
            out[m++] = {a.world + (b.world - a.world) * t, a.uv + (b.uv - a.uv) * t};
        }
    }
    return m;
}

}  // namespace

// The clip rect is only stored here; setClip is what sends one to the device. Device, camera and
// cache are held by reference and must outlive the context.
RenderContext::RenderContext(RenderDevice& device, const Camera& camera, const Matrix4& worldToPixel,
                             int clipX0, int clipY0, int clipX1, int clipY1, double time)
    : device_(device),
      camera_(camera),
      effects_(Engine::current().service<EffectCache>()),
      worldToPixel_(worldToPixel),
      clip_{clipX0, clipY0, clipX1, clipY1},
      time_(time) {}

void RenderContext::setClip(int x0, int y0, int x1, int y1) {
    clip_[0] = x0;
    clip_[1] = y0;
    clip_[2] = x1;
    clip_[3] = y1;
    const int width = device_.targetWidth();
    const int height = device_.targetHeight();
    // A rect over the whole target switches device clipping off, while the getters still return
    // the values as given.
    if (x0 <= 0 && y0 <= 0 && x1 >= width && y1 >= height) {
        device_.setClip(nullptr);
        return;
    }
    // The device counts rows from the top.
    const SDL_Rect rect{x0, height - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    // On a target 600 rows high, y from 100 to 250 becomes first row 350 with height 150. A
    // reversed range becomes an empty rect.
    device_.setClip(&rect);
}

bool RenderContext::uprightBox(const Corner* c, Box& box) {
    box.x0 = box.x1 = c[0].pixel.x;
    box.y0 = box.y1 = c[0].pixel.y;
    for (int i = 1; i < 4; ++i) {
        box.x0 = std::min(box.x0, c[i].pixel.x);
        box.x1 = std::max(box.x1, c[i].pixel.x);
        box.y0 = std::min(box.y0, c[i].pixel.y);
        box.y1 = std::max(box.y1, c[i].pixel.y);
    }
    // Upright when every corner sits on one of the box's corners, each on a different one.
    for (int& a : box.at) a = -1;
    for (int i = 0; i < 4; ++i) {
        const bool left = std::fabs(c[i].pixel.x - box.x0) < kEps,
                   right = std::fabs(c[i].pixel.x - box.x1) < kEps;
        const bool bottom = std::fabs(c[i].pixel.y - box.y0) < kEps,
                   top = std::fabs(c[i].pixel.y - box.y1) < kEps;
        // Equal flags mean that the corner lies on neither side, or that the box is thinner than
        // the tolerance and both sides match; neither can be told apart as an upright rectangle.
        if (left == right || bottom == top) return false;
        const int slot = top ? (left ? 0 : 1) : (left ? 3 : 2);
        if (box.at[slot] >= 0) return false;
        box.at[slot] = i;
    }
    // A quarter turn is upright too, but its texture runs sideways: only a rect whose texture
    // runs along its edges can be drawn as one.
    const Corner &tl = c[box.at[0]], &tr = c[box.at[1]], &bl = c[box.at[3]];
    // Mirrored textures pass as well, since only the direction along each edge is tested and not
    // its sign.
    return std::fabs(tl.uv.y - tr.uv.y) < 1e-6f && std::fabs(tl.uv.x - bl.uv.x) < 1e-6f;
}

bool RenderContext::copyTurned(const Texture& texture, const Corner* c) {
    const float height = static_cast<float>(device_.targetHeight());
    auto down = [&](const Vector2& p) { return Vector2(p.x, height - p.y); };
    const Vector2 p0 = down(c[0].pixel);
    // Corner 0 is the local bottom-left, so ex follows the local x axis and ey the local y axis,
    // both with rows counted downwards.
    const Vector2 ex = down(c[1].pixel) - p0, ey = down(c[3].pixel) - p0;
    const float w = glm::length(ex), h = glm::length(ey);
    if (!std::isfinite(w) || !std::isfinite(h) || !std::isfinite(p0.x) || !std::isfinite(p0.y)) return false;
    if (w < kEps || h < kEps || std::fabs(glm::dot(ex, ey)) > 1e-3f * w * h) return false;  // sheared
    // The copy turns a picture of the drawn size; a huge one goes as triangles instead.
    const float targetArea =
        static_cast<float>(device_.targetWidth()) * static_cast<float>(device_.targetHeight());
    if (w * h > 2.0f * targetArea) return false;
    const float u0 = c[0].uv.x, u1 = c[1].uv.x, v0 = c[0].uv.y, v1 = c[3].uv.y;
    // u may change only along ex and v only along ey; otherwise the caller falls back to
    // triangles.
    if (c[1].uv.y != v0 || c[3].uv.x != u0) return false;
    // The texture's right and down on screen; the copy turns its rect so that right lies along
    // the u axis, and mirrors vertically when down then points the wrong way.
    const Vector2 right = (u1 >= u0 ? ex : -ex) / w;
    const Vector2 texDown = (v1 >= v0 ? -ey : ey) / h;
    // A quad turned a quarter counterclockwise has its right pointing up, (0, -1) in downward
    // rows, which gives -90 degrees. The turned down is then (1, 0), the same as texDown, so no
    // flip is needed.
    const double radians = std::atan2(right.y, right.x);
    const Vector2 turnedDown(-static_cast<float>(std::sin(radians)), static_cast<float>(std::cos(radians)));
    const SDL_RendererFlip flip = glm::dot(texDown, turnedDown) >= 0.0f ? SDL_FLIP_NONE : SDL_FLIP_VERTICAL;
    const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
    const int sx0 = static_cast<int>(std::lround(std::min(u0, u1) * tw));
    const int sx1 = static_cast<int>(std::lround(std::max(u0, u1) * tw));
    // Texture rows run down while v runs up, hence 1 - v: v from 0.5 to 1 on a height of 64 takes
    // rows 0 to 32.
    const int sy0 = static_cast<int>(std::lround((1.0f - std::max(v0, v1)) * th));
    const int sy1 = static_cast<int>(std::lround((1.0f - std::min(v0, v1)) * th));
    if (sx1 <= sx0 || sy1 <= sy0) return false;
    // The device turns the copy about the centre of its rect, so the unturned rect is laid around
    // the quad's centre. One colour serves the whole copy, as drawUnitQuad gives its corners the
    // same tint.
    const Vector2 centre = p0 + (ex + ey) * 0.5f;
    const SDL_FRect dest{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    device_.copyTurned(texture, SDL_Rect{sx0, sy0, sx1 - sx0, sy1 - sy0}, dest,
                       radians * 180.0 / 3.14159265358979323846, flip, toSdl(c[0].colour));
    return true;
}

void RenderContext::emit(const Texture* texture, const Corner* c, int n) {
    if (n < 3) return;
    // A broken transform (a zero or endless scale from bad data) draws nothing.
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(c[i].pixel.x) || !std::isfinite(c[i].pixel.y) || std::fabs(c[i].pixel.x) > 1e7f ||
            std::fabs(c[i].pixel.y) > 1e7f)
            return;
    const float height = static_cast<float>(device_.targetHeight());
    std::array<SDL_Vertex, 8> v{};
    // SDL refuses the whole call for coordinates a rounding error outside 0..1.
    auto vertex = [&](const Corner& corner, float x, float y) {
        // Flips y and v to SDL's top-down order, for both the rectangle and the fan.
        return SDL_Vertex{{x, height - y},
                          toSdl(corner.colour),
                          {std::clamp(corner.uv.x, 0.0f, 1.0f), std::clamp(1.0f - corner.uv.y, 0.0f, 1.0f)}};
    };
    if (n == 4) {
        Box box;
        if (uprightBox(c, box)) {
            const float l = snap(box.x0), r = snap(box.x1), b = snap(box.y0), t = snap(box.y1);
            if (l >= r || b >= t) return;  // no pixel centre inside
            // The device's rectangle path expects the corners clockwise from the top-left; box.at
            // finds which input corner sits at each place, and so keeps mirrored texture
            // coordinates.
            v[0] = vertex(c[box.at[0]], l, t);
            v[1] = vertex(c[box.at[1]], r, t);
            v[2] = vertex(c[box.at[2]], r, b);
            v[3] = vertex(c[box.at[3]], l, b);
            device_.drawRect(texture, v.data());
            return;
        }
    }
    // A fan over the convex polygon.
    n = std::min(n, static_cast<int>(v.size()));
    // Eight corners make at most six triangles.
    int indices[3 * 6];
    int count = 0;
    for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = vertex(c[i], c[i].pixel.x, c[i].pixel.y);
    // Five corners give 0-1-2, 0-2-3 and 0-3-4, which covers the shape only because it is convex.
    for (int i = 1; i + 1 < n; ++i) {
        indices[count++] = 0;
        indices[count++] = i;
        indices[count++] = i + 1;
    }
    device_.draw(texture, v.data(), n, indices, count);
}

void RenderContext::drawUnitQuad(const QuadDraw& q, const WorldClip& clip) {
    const Rect& l = q.local;
    const Rect& uv = q.uv;
    const WorldCorner corners[4] = {
        {Vector3(q.localToWorld * Vector4(l.x, l.y, 0, 1)), {uv.x, uv.y}},
        {Vector3(q.localToWorld * Vector4(l.x + l.width, l.y, 0, 1)), {uv.x + uv.width, uv.y}},
        {Vector3(q.localToWorld * Vector4(l.x + l.width, l.y + l.height, 0, 1)),
         {uv.x + uv.width, uv.y + uv.height}},
        {Vector3(q.localToWorld * Vector4(l.x, l.y + l.height, 0, 1)), {uv.x, uv.y + uv.height}},
    };
    // Cutting a quad with one plane leaves five corners at most, or none, which emit then ignores.
    WorldCorner clipped[8];
    const WorldCorner* poly = corners;
    int n = 4;
    if (clip.keep != WorldClip::Keep::All) {
        n = clipToWorldY(corners, 4, clip, clipped);
        poly = clipped;
    }
    Corner out[8];
    for (int i = 0; i < n; ++i) out[i] = {Vector2(toPixel(poly[i].world)), poly[i].uv, q.tint};
    // The turned copy is tried only for textured four-cornered shapes that are not upright, on a
    // device that does not filter triangles. When it refuses, emit draws the quad as triangles.
    Box box;
    if (n == 4 && q.texture && !device_.filtersTriangles() && !uprightBox(out, box) &&
        copyTurned(*q.texture, out))
        return;
    emit(q.texture, out, n);
}

void RenderContext::drawQuad(const QuadDraw& q, const WorldClip& clip) {
    if (q.local.width == 0.0f || q.local.height == 0.0f) return;
    if (q.tint.a <= 0.0f) return;
    const bool repeats = q.texture && q.texture->wrapMode() == WrapMode::Repeat;
    // A negative uv size mirrors the texture, so the range is sorted before it is compared.
    const float u0 = std::min(q.uv.x, q.uv.x + q.uv.width), u1 = std::max(q.uv.x, q.uv.x + q.uv.width);
    const float v0 = std::min(q.uv.y, q.uv.y + q.uv.height), v1 = std::max(q.uv.y, q.uv.y + q.uv.height);
    if (!repeats || (u0 >= 0.0f && u1 <= 1.0f && v0 >= 0.0f && v1 <= 1.0f) || q.uv.width == 0.0f ||
        q.uv.height == 0.0f) {
        drawUnitQuad(q, clip);
        return;
    }
    // A repeating texture over more than its own area: one quad per repeat, each within 0..1.
    const float cu0 = std::floor(u0), cv0 = std::floor(v0);
    // u from 0.25 to 2.25 needs ceil(2.249) = 3 cells; an end of 2.0005 still counts as 2. At most
    // 64 repeats are drawn along each axis.
    const int cellsU = std::min(64, static_cast<int>(std::ceil(u1 - cu0 - kEps)));
    const int cellsV = std::min(64, static_cast<int>(std::ceil(v1 - cv0 - kEps)));
    for (int j = 0; j < cellsV; ++j)
        for (int i = 0; i < cellsU; ++i) {
            const float a0 = std::max(u0, cu0 + static_cast<float>(i)), a1 = std::min(u1, cu0 + i + 1.0f);
            const float b0 = std::max(v0, cv0 + static_cast<float>(j)), b1 = std::min(v1, cv0 + j + 1.0f);
            if (a1 <= a0 || b1 <= b0) continue;
            // The local part of this cell, from the uv range along each axis.
            auto localAt = [](float uvStart, float uvLen, float start, float len, float uvValue) {
                // uvLen is not zero, since drawQuad has sent such quads on already. With u from
                // 0.25 over a length of 2 across 4 local units, u = 1 falls at 0.75 / 2 * 4 = 1.5.
                // A negative length gives the cell a negative local size, which keeps the
                // mirroring.
                return start + (uvValue - uvStart) / uvLen * len;
            };
            QuadDraw cell = q;
            const float lx0 = localAt(q.uv.x, q.uv.width, q.local.x, q.local.width, a0);
            const float lx1 = localAt(q.uv.x, q.uv.width, q.local.x, q.local.width, a1);
            const float ly0 = localAt(q.uv.y, q.uv.height, q.local.y, q.local.height, b0);
            const float ly1 = localAt(q.uv.y, q.uv.height, q.local.y, q.local.height, b1);
            cell.local = Rect(lx0, ly0, lx1 - lx0, ly1 - ly0);
            const float shiftU = cu0 + static_cast<float>(i), shiftV = cv0 + static_cast<float>(j);
            // Moves the cell's range back to the first repeat: 2 to 2.25 becomes 0 to 0.25.
            cell.uv = Rect(a0 - shiftU, b0 - shiftV, a1 - a0, b1 - b0);
            drawUnitQuad(cell, clip);
        }
}

void RenderContext::drawSegment(const Vector3& wa, const Vector3& wb, float widthA, float widthB,
                                const Color& ca, const Color& cb) {
    const Matrix4& m = worldToPixel_;
    // Pixels per world unit, measured along the world's y axis and used for the width in every
    // direction. At 40 pixels per unit a width of 0.5 gives half widths of 10.
    const float ppu = std::sqrt(m[1][0] * m[1][0] + m[1][1] * m[1][1]);
    const Vector2 a = Vector2(toPixel(wa)), b = Vector2(toPixel(wb));
    const Vector2 d = b - a;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    // Too short to have a direction; dividing by the length would fail.
    if (len <= 1e-4f) return;
    const Vector2 n = Vector2(-d.y, d.x) / len;
    const float ha = widthA * ppu * 0.5f, hb = widthB * ppu * 0.5f;
    // The corners go round the outline in order, as emit's fan needs.
    const Corner corners[4] = {{a + n * ha, {0, 0}, ca},
                               {b + n * hb, {0, 0}, cb},
                               {b - n * hb, {0, 0}, cb},
                               {a - n * ha, {0, 0}, ca}};
    emit(nullptr, corners, 4);
}

void RenderContext::drawDisc(const Vector3& centre, float radius, const Color& colour) {
    if (radius <= 0.0f || colour.a <= 0.0f) return;
    QuadDraw q;
    q.localToWorld = Matrix4(1.0f);
    // Only the position is set, so the dot lies in the world's xy plane and does not turn with an
    // object.
    q.localToWorld[3] = Vector4(centre, 1.0f);
    q.local = Rect(-radius, -radius, radius * 2.0f, radius * 2.0f);
    q.texture = &effects_.dot();
    q.tint = colour;
    drawUnitQuad(q, {});
}

}  // namespace eng
