#pragma once
// Rich-text colour tags of text meshes: "<color=#RRGGBB>red</color>" (also #RRGGBBAA and a few
// colour names), nested. Text is split into lines of runs, each run with one colour. Tags that
// are not colour tags, or malformed ones, stay in the text as written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace eng {

struct TextRun {
    std::string text;
    Color color;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

class TextMarkup {
public:
    using Line = std::vector<TextRun>;
    static std::vector<Line> parse(std::string_view text, const Color& base, bool richText = true);
};

}  // namespace eng
