#pragma once
// Draws lines of coloured text runs into a picture with SDL_ttf. Latin text uses DejaVu Sans;
// characters it lacks (Chinese) fall back to the Droid fallback font, run by run, so mixed
// Chinese and English lines render. With the CJK font chosen, the CJK font draws every glyph it
// has (digits and Latin letters in a Chinese text match its Chinese). Fonts are opened once per
// size for the engine's lifetime.
#include <array>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/TextMarkup.h"
#include "engine/services/EnumNames.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

enum class TextAlignment { Left, Center, Right };
// Latin: DejaVu Sans first; Cjk: the CJK font first (for Chinese texts).
enum class TextFont { Latin, Cjk };

class TextRasterizer final : public EngineService {
public:
    explicit TextRasterizer(Engine&);
    ~TextRasterizer() override;

    static TextRasterizer& get() { return Engine::current().service<TextRasterizer>(); }

    // False when no font file could be opened (text then draws nothing, with one log line).
    bool available();
    // The text's picture, tightly sized to the laid-out lines; empty when nothing is drawn.
    Image draw(const std::vector<TextMarkup::Line>& lines, int pixelSize, TextAlignment alignment,
               float lineSpacing = 1.0f, TextFont font = TextFont::Latin);

private:
    struct Fonts {
        TTF_Font* primary = nullptr;
        TTF_Font* fallback = nullptr;
    };
    Fonts& fontsFor(int pixelSize);

    std::map<int, Fonts> fonts_;
    bool initialised_ = false;
    bool warned_ = false;
};

}  // namespace eng

template <>
struct eng::EnumNames<eng::TextAlignment> {
    static constexpr std::array<EnumName<eng::TextAlignment>, 3> table{
        {{eng::TextAlignment::Left, "Left"},
         {eng::TextAlignment::Center, "Center"},
         {eng::TextAlignment::Right, "Right"}}};
};

template <>
struct eng::EnumNames<eng::TextFont> {
    static constexpr std::array<EnumName<eng::TextFont>, 2> table{
        {{eng::TextFont::Latin, "Latin"}, {eng::TextFont::Cjk, "Cjk"}}};
};
