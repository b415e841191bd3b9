/*
 * Lays out coloured runs with SDL_ttf and blends them into one picture. draw works in two passes:
 * the first cuts each line into pieces of one font and one colour, renders them to surfaces and
 * adds up the line widths; the second, once the widest line is known, aligns the lines and copies
 * the surfaces in, freeing each one. The fonts come from fontsFor, which keeps a pair per pixel
 * size until the destructor closes them.
 */
#include "engine/render/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/Raster.h"

namespace eng {
namespace {

const char* const kPrimaryFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
};
const char* const kFallbackFonts[] = {
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    "/usr/share/fonts/truetype/droid/DroidSansFallback.ttf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
};

// Goes down the list until a file both exists and opens; the error_code overload makes an
// unreadable path count as absent instead of throwing.
TTF_Font* openFirst(const char* const* paths, std::size_t count, int size) {
    for (std::size_t i = 0; i < count; ++i) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(paths[i], ec)) continue;
        if (TTF_Font* f = TTF_OpenFont(paths[i], size)) return f;
    }
    return nullptr;
}

// Next code point of UTF-8 text; bad bytes read as U+FFFD one byte at a time.
char32_t nextCodePoint(const std::string& s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The high bits of the first byte give the length, and 0 marks a byte that cannot start a
    // character. For E4 B8 AD the length is 3 and the low bits 4, 38 and 2D (hex) join to U+4E2D.
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < len; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
    i += static_cast<std::size_t>(len);
    return cp;
}

struct Piece {
    TTF_Font* font;
    std::string text;
    Color color;
};

}  // namespace

TextRasterizer::TextRasterizer(Engine&) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::error(std::string("text: cannot start SDL_ttf: ") + TTF_GetError());
        return;
    }
    initialised_ = true;
}

TextRasterizer::~TextRasterizer() {
    for (auto& [size, f] : fonts_) {
        // fontsFor may store one font in both slots, and it must be closed only once. The fonts go
        // before TTF_Quit, which ends the library they belong to.
        if (f.fallback && f.fallback != f.primary) TTF_CloseFont(f.fallback);
        if (f.primary) TTF_CloseFont(f.primary);
    }
    if (initialised_) TTF_Quit();
}

TextRasterizer::Fonts& TextRasterizer::fontsFor(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    Fonts f;
    if (initialised_) {
        f.primary = openFirst(kPrimaryFonts, std::size(kPrimaryFonts), pixelSize);
        f.fallback = openFirst(kFallbackFonts, std::size(kFallbackFonts), pixelSize);
        // Each slot stands in for the other, so afterwards both are set or both are null; draw
        // relies on this when it checks only the primary.
        if (!f.primary) f.primary = f.fallback;
        if (!f.fallback) f.fallback = f.primary;
    }
    if (!f.primary && !warned_) {
        warned_ = true;
        Log::error(
            "text: no font found (install fonts-dejavu-core and fonts-droid-fallback); text is not drawn");
    }
    // A pair of nulls is stored too, so a size without fonts does not search the files again. Map
    // references stay valid when other sizes are added.
    return fonts_.emplace(pixelSize, f).first->second;
}

bool TextRasterizer::available() {
    return fontsFor(32).primary != nullptr;
}

Image TextRasterizer::draw(const std::vector<TextMarkup::Line>& lines, int pixelSize, TextAlignment alignment,
                           float lineSpacing, TextFont font) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    Fonts& fonts = fontsFor(pixelSize);
    if (!fonts.primary) return {};
    // Both fonts share one baseline, placed at the larger ascent. With ascents of 30 and 28,
    // pieces in the second font are moved down 2 pixels through yOffset.
    const int ascent = std::max(TTF_FontAscent(fonts.primary), TTF_FontAscent(fonts.fallback));
    const int height = std::max(TTF_FontHeight(fonts.primary), TTF_FontHeight(fonts.fallback));
    // A line skip of 38 and a height of 40 at spacing 1.5 give 60 pixels; zero or negative spacing
    // still advances by 1.
    const int lineHeight = std::max(
        1, static_cast<int>(std::lround(std::max(TTF_FontLineSkip(fonts.primary), height) * lineSpacing)));

    // Owns its surface from the first pass until the second pass frees it.
    struct Rendered {
        SDL_Surface* surface;
        int yOffset;
        float alpha;
    };
    std::vector<std::vector<Rendered>> rendered(lines.size());
    std::vector<int> widths(lines.size(), 0);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        // Split each run where the covering font changes, so mixed Chinese and Latin text draws.
        std::vector<Piece> pieces;
        for (const TextRun& run : lines[l]) {
            std::size_t i = 0;
            while (i < run.text.size()) {
                const std::size_t start = i;
                const char32_t cp = nextCodePoint(run.text, i);
                TTF_Font* first = font == TextFont::Cjk ? fonts.fallback : fonts.primary;
                TTF_Font* second = first == fonts.primary ? fonts.fallback : fonts.primary;
                // Control characters stay with the preferred font, so they cause no switch to the
                // other one. A character that the preferred font lacks goes to the second font
                // without a further check.
                TTF_Font* chosen =
                    (TTF_GlyphIsProvided32(first, static_cast<Uint32>(cp)) || cp < 0x20) ? first : second;
                if (pieces.empty() || pieces.back().font != chosen || !(pieces.back().color == run.color))
                    pieces.push_back({chosen, {}, run.color});
                pieces.back().text.append(run.text, start, i - start);
            }
        }
        for (const Piece& p : pieces) {
            const Color32 c = p.color.toColor32();
            // Drawn opaque, so the surface's alpha is glyph coverage alone; the run's own alpha is
            // kept beside it and multiplied in when blending.
            SDL_Surface* s = TTF_RenderUTF8_Blended(p.font, p.text.c_str(), SDL_Color{c.r, c.g, c.b, 255});
            if (!s) continue;
            // RGBA32 means the byte order R, G, B, A on any machine, which the pixel loop reads
            // directly.
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(s);
            if (!rgba) continue;
            rendered[l].push_back({rgba, ascent - TTF_FontAscent(p.font), std::clamp(p.color.a, 0.0f, 1.0f)});
            widths[l] += rgba->w;
        }
    }
    // `lines` must not be empty, because the maximum is dereferenced; TextMarkup::parse returns at
    // least one line.
    const int width = std::max(1, *std::max_element(widths.begin(), widths.end()));
    // The last line needs only its glyph height: three lines at 60 with height 40 make 160 pixels.
    const int totalHeight = lineHeight * static_cast<int>(lines.size() - 1) + height;
    Image image = Image::filled(width, std::max(1, totalHeight));
    for (std::size_t l = 0; l < lines.size(); ++l) {
        int x = alignment == TextAlignment::Left     ? 0
                : alignment == TextAlignment::Center ? (width - widths[l]) / 2
                                                     : width - widths[l];
        const int top = static_cast<int>(l) * lineHeight;
        for (const Rendered& r : rendered[l]) {
            SDL_LockSurface(r.surface);
            for (int y = 0; y < r.surface->h; ++y) {
                // Rows are stepped by pitch, which may be larger than four bytes times the width.
                const auto* src = static_cast<const std::uint8_t*>(r.surface->pixels) + y * r.surface->pitch;
                for (int sx = 0; sx < r.surface->w; ++sx) {
                    const std::uint8_t* p = src + sx * 4;
                    if (p[3] == 0) continue;
                    const int row = top + r.yOffset + y;
                    if (!image.inside(x + sx, row)) continue;
                    // Blended rather than overwritten, because tight line spacing lets lines
                    // overlap.
                    Raster::blend(image.data(x + sx, row), Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f,
                                                                 p[3] / 255.0f * r.alpha));
                }
            }
            SDL_UnlockSurface(r.surface);
            x += r.surface->w;
            SDL_FreeSurface(r.surface);
        }
    }
    return image;
}

}  // namespace eng
