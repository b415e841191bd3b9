/*
 * Implements the built-in effects and hands them out as a list. An effect can work in three ways:
 * prepare returns a per-fragment function, drawPasses lists textures with a tint and a clip, and
 * blit writes a whole destination texture on the CPU. drawPasses bakes the costly part into a
 * texture held by the EffectCache, under a key made of the values the bake depends on. Values that
 * change often stay out of the key and travel with the pass instead.
 */
#include "engine/render/BuiltinEffects.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <string>

#include "engine/render/EffectCache.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

// Exact text of float values, for the effect cache's keys.
std::string keyOf(std::initializer_list<float> values) {
    std::string out;
    char buffer[32];
    for (float v : values) {
        // Hexadecimal output loses no digits, so two different values never share a text, as
        // rounded decimals could. The semicolon keeps neighbouring values apart.
        std::snprintf(buffer, sizeof buffer, "%a;", static_cast<double>(v));
        out += buffer;
    }
    return out;
}

class DefaultSpriteEffect final : public Effect {
public:
    DefaultSpriteEffect() : Effect("Sprites/Default") {}
    Shader prepare(const EffectInputs&) const override { return {}; }
};

class WaterMaskEffect final : public Effect {
public:
    WaterMaskEffect() : Effect("SSMCustom/Sprites/Default") {}
    Shader prepare(const EffectInputs& in) const override {
        // The mask is off unless _IfMask is at least 0.5; a missing value counts as 0.
        if (in.getFloat("_IfMask", 0.0f) < 0.5f) return {};
        const Color mask = in.getColor("_MaskColor", Color(0.3f, 0.6f, 1.0f, 1.0f));
        const float factor = std::clamp(in.getFloat("_AlphaFactor", 1.0f), 0.0f, 1.0f);
        const float line = in.getFloat("_MaskThreshold", 0.0f);
        return [mask, factor, line](const Fragment& f) {
            Color c = f.texel * f.tint;
            // A fragment exactly on the line keeps its colour, matching the AtOrAbove and Below
            // split in drawPasses.
            if (f.world.y < line) {
                // Linear mix toward the mask: with red 1.0, mask red 0.3 and factor 0.5 the result
                // is 0.65. Alpha is left alone, so the sprite keeps its shape.
                c.r += (mask.r - c.r) * factor;
                c.g += (mask.g - c.g) * factor;
                c.b += (mask.b - c.b) * factor;
            }
            return c;
        };
    }
    // Above the water line the sprite draws as it is; below it, a variant mixed toward the mask
    // colour draws, the split made in the geometry so that a moving sprite keeps its variant.
    void drawPasses(const EffectInputs& in, const Texture& source, const Color& tint, EffectCache& cache,
                    std::vector<DrawPass>& out) const override {
        if (tint.a <= 0.0f) return;
        if (in.getFloat("_IfMask", 0.0f) < 0.5f) {
            out.push_back({&source, tint, {}});
            return;
        }
        const Color mask = in.getColor("_MaskColor", Color(0.3f, 0.6f, 1.0f, 1.0f));
        const float factor = std::clamp(in.getFloat("_AlphaFactor", 1.0f), 0.0f, 1.0f);
        const float line = in.getFloat("_MaskThreshold", 0.0f);
        out.push_back({&source, tint, {WorldClip::Keep::AtOrAbove, line}});
        // The key lists just what the bake below uses. The line and the tint's alpha are left out
        // because the pass carries them, so a fading sprite or a moving water line reuses the same
        // variant. A new input to the bake must be added here, or stale textures would be
        // returned.
        const std::string values = keyOf({mask.r, mask.g, mask.b, factor, tint.r, tint.g, tint.b});
        const Texture* under = cache.bake(name(), values, source, [&](int x, int y) {
            const Color t = source.getPixel(x, y);
            // The tint's colour is multiplied in before the mix, since the mask colour itself must
            // stay untinted. That is why the lower pass is white and carries only the tint's
            // alpha.
            Color c(t.r * tint.r, t.g * tint.g, t.b * tint.b, t.a);
            c.r += (mask.r - c.r) * factor;
            c.g += (mask.g - c.g) * factor;
            c.b += (mask.b - c.b) * factor;
            return c;
        });
        // If the bake gives no texture, only the part above the line is drawn.
        if (under) out.push_back({under, Color(1, 1, 1, tint.a), {WorldClip::Keep::Below, line}});
    }
};

class TweenBorderEffect final : public Effect {
public:
    TweenBorderEffect() : Effect("LM/TweenBorder") {}
    Shader prepare(const EffectInputs& in) const override {
        // The step is 0.05 wide and ends at the threshold: with 0.3, a texel alpha of 0.25 gives
        // 0, 0.275 gives 0.5, and 0.3 or more gives 1.
        const float threshold = in.getFloat("_Thershold", 0.3f);
        const Color outline = in.getColor("_OutlineColor", Color::white);
        return [threshold, outline](const Fragment& f) {
            // A narrow soft step at the threshold keeps the border's edge smooth.
            const float a = std::clamp((f.texel.a - threshold) * 20.0f + 1.0f, 0.0f, 1.0f);
            return Color(outline.r * f.tint.r, outline.g * f.tint.g, outline.b * f.tint.b,
                         a * outline.a * f.tint.a);
        };
    }
    // The border's coverage depends on the texel's alpha and the threshold only: the variant is
    // white with that coverage, and the outline colour and tint ride on the vertex colour.
    void drawPasses(const EffectInputs& in, const Texture& source, const Color& tint, EffectCache& cache,
                    std::vector<DrawPass>& out) const override {
        const float threshold = in.getFloat("_Thershold", 0.3f);
        // Outline colour and tint are combined here, outside the cache key, so an animated colour
        // needs no new bake.
        const Color colour = in.getColor("_OutlineColor", Color::white) * tint;
        if (colour.a <= 0.0f) return;
        const Texture* border = cache.bake(name(), keyOf({threshold}), source, [&](int x, int y) {
            // Must stay the same formula as in prepare, so that both ways of drawing give the same
            // edge.
            const float a =
                std::clamp((source.getPixel32(x, y).a / 255.0f - threshold) * 20.0f + 1.0f, 0.0f, 1.0f);
            return Color(1, 1, 1, a);
        });
        if (border) out.push_back({border, colour, {}});
    }
};

// Straight-alpha "over" of two 8-bit colours.
Color32 over(Color32 top, Color32 base) {
    // Example: a top alpha of 51 is 0.2; over an opaque base, channel values 200 and 100 give 200
    // * 0.2 + 100 * 0.8 = 120, with a result alpha of 255.
    const float ta = top.a / 255.0f, ba = base.a / 255.0f;
    const float a = ta + ba * (1.0f - ta);
    // Two fully transparent colours would otherwise divide by zero below.
    if (a <= 0.0f) return {};
    auto ch = [&](std::uint8_t t, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround((t * ta + b * ba * (1.0f - ta)) / a));
    };
    return {ch(top.r, base.r), ch(top.g, base.g), ch(top.b, base.b),
            static_cast<std::uint8_t>(std::lround(a * 255.0f))};
}

// Lays a rectangle of a second texture over a base picture. _Tx and _Ty place it in the
// destination, _Sx and _Sy choose where reading starts in the second texture, and _Sw and _Sh give
// its size, by default the whole texture. The work is done in blit; prepare returns an empty
// shader.
class CombineTextureEffect final : public Effect {
public:
    CombineTextureEffect() : Effect("LM/CombineTexture") {}
    Shader prepare(const EffectInputs&) const override { return {}; }
    void blit(const Texture* source, Texture& dest, const EffectInputs& in) const override {
        const auto second = in.getTexture("_SecTex");
        const int tx = static_cast<int>(std::lround(in.getFloat("_Tx")));
        const int ty = static_cast<int>(std::lround(in.getFloat("_Ty")));
        const int sx = static_cast<int>(std::lround(in.getFloat("_Sx")));
        const int sy = static_cast<int>(std::lround(in.getFloat("_Sy")));
        const int sw = static_cast<int>(std::lround(in.getFloat("_Sw", second ? second->width() : 0)));
        const int sh = static_cast<int>(std::lround(in.getFloat("_Sh", second ? second->height() : 0)));
        // Read the base first: the source may be the destination itself.
        const Image base = source ? source->image() : Image::filled(dest.width(), dest.height());
        const int w = dest.width(), h = dest.height();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The image's rows run opposite to the texture's: at height 4, y = 0 reads row 3.
                Color32 c = base.at(x, base.height - 1 - y);
                // Position inside the pasted rectangle: with tx = 10, x = 12 gives lx = 2 and
                // reads column sx + 2. Outside the rectangle, or without a second texture, the
                // base pixel is copied unchanged.
                const int lx = x - tx, ly = y - ty;
                if (second && lx >= 0 && ly >= 0 && lx < sw && ly < sh)
                    c = over(second->getPixel32(sx + lx, sy + ly), c);
                dest.setPixel32(x, y, c);
            }
        dest.apply();
    }
};

// Draws a fading outline around a picture's silhouette, without the picture itself. blit marks the
// solid pixels, spreads distances outward from them in two sweeps, then turns each distance into
// an alpha.
class SpriteOutlineEffect final : public Effect {
public:
    SpriteOutlineEffect() : Effect("Sprites/SpriteOutline") {}
    Shader prepare(const EffectInputs&) const override { return {}; }
    void blit(const Texture* source, Texture& dest, const EffectInputs& in) const override {
        // The lower limit of 1 also keeps the division by maxWidth further down from meeting zero.
        const float maxWidth = std::max(1.0f, in.getFloat("_MaxLineWidth", 12.0f));
        const Color colour = in.getColor("_OutlineColor", Color::white);
        const int w = dest.width(), h = dest.height();
        const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
        // Two-pass chamfer distance (1, sqrt 2) from every pixel to the silhouette.
        const float inf = std::numeric_limits<float>::max() / 4;
        // Every pixel starts as "far away"; a quarter of the largest float leaves room to add
        // steps and stay finite.
        std::vector<float> d(n, inf);
        auto idx = [w](int x, int y) {
            return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x;
        };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Scales the source to the destination by nearest pixel: with a source 100 wide
                // and a destination 200 wide, x = 150 reads column 75.
                const Color32 c = source ? source->getPixel32(x * source->width() / std::max(w, 1),
                                                              y * source->height() / std::max(h, 1))
                                         : Color32{};
                // At least half opaque counts as solid and gets distance 0.
                if (c.a >= 128) d[idx(x, y)] = 0.0f;
            }
        const float diag = std::sqrt(2.0f);
        // The first sweep uses only neighbours already visited, to the left and in row y - 1, so
        // distances spread toward higher x and y.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float& v = d[idx(x, y)];
                if (x > 0) v = std::min(v, d[idx(x - 1, y)] + 1);
                if (y > 0) v = std::min(v, d[idx(x, y - 1)] + 1);
                if (x > 0 && y > 0) v = std::min(v, d[idx(x - 1, y - 1)] + diag);
                if (x + 1 < w && y > 0) v = std::min(v, d[idx(x + 1, y - 1)] + diag);
            }
        // The second sweep runs in reverse with the other four neighbours. Without it, pixels on
        // the low side of the silhouette would keep their starting value.
        for (int y = h - 1; y >= 0; --y)
            for (int x = w - 1; x >= 0; --x) {
                float& v = d[idx(x, y)];
                if (x + 1 < w) v = std::min(v, d[idx(x + 1, y)] + 1);
                if (y + 1 < h) v = std::min(v, d[idx(x, y + 1)] + 1);
                if (x + 1 < w && y + 1 < h) v = std::min(v, d[idx(x + 1, y + 1)] + diag);
                if (x > 0 && y + 1 < h) v = std::min(v, d[idx(x - 1, y + 1)] + diag);
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float dist = d[idx(x, y)];
                float a = 0.0f;
                // Solid pixels, at distance 0, stay transparent, as do those beyond maxWidth,
                // which includes every pixel when nothing is solid. With a width of 12, distance 1
                // gives alpha 1, 7 gives 0.5 and 12 about 0.08.
                if (dist > 0.0f && dist <= maxWidth)
                    a = std::clamp(1.0f - (dist - 1.0f) / maxWidth, 0.0f, 1.0f);
                dest.setPixel(x, y, Color(colour.r, colour.g, colour.b, colour.a * a));
            }
        dest.apply();
    }
};

}  // namespace

// The caller owns the returned effects. A new effect class has to be added to this list to be
// handed out.
std::vector<std::unique_ptr<Effect>> makeBuiltinEffects() {
    std::vector<std::unique_ptr<Effect>> out;
    out.push_back(std::make_unique<DefaultSpriteEffect>());
    out.push_back(std::make_unique<WaterMaskEffect>());
    out.push_back(std::make_unique<TweenBorderEffect>());
    out.push_back(std::make_unique<CombineTextureEffect>());
    out.push_back(std::make_unique<SpriteOutlineEffect>());
    return out;
}

}  // namespace eng
