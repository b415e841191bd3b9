/*
 * Walks a string for colour tags and sorts the characters between them into lines of single-colour
 * runs. parse keeps a stack of colours whose top applies to the text being read; on a tag it
 * accepts, it first hands the pending literal stretch to append and then changes the stack. append
 * splits that stretch at newlines and joins neighbouring runs of equal colour, so parse itself
 * needs no newline handling.
 */
#include "engine/render/TextMarkup.h"

#include <map>

namespace eng {
namespace {

bool namedColour(std::string_view name, Color& out) {
    static const std::map<std::string_view, Color> names{{"white", Color::white},
                                                         {"black", Color::black},
                                                         {"red", Color::red},
                                                         {"green", Color::green},
                                                         {"blue", Color::blue},
                                                         {"yellow", Color::yellow},
                                                         {"cyan", Color::cyan},
                                                         {"magenta", Color::magenta},
                                                         {"grey", Color::grey},
                                                         {"gray", Color::gray},
                                                         {"orange", Color(1.0f, 0.65f, 0.0f, 1.0f)}};
    auto it = names.find(name);
    if (it == names.end()) return false;
    out = it->second;
    return true;
}

// Adds to the last line, so `lines` must already hold one. A newline opens a further line even
// when nothing follows it: "a\n" gives a line with "a" and an empty one.
void append(std::vector<TextMarkup::Line>& lines, std::string_view text, const Color& colour) {
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find('\n', start);
        const std::string_view part =
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (!part.empty()) {
            auto& line = lines.back();
            if (!line.empty() && line.back().color == colour)
                line.back().text += part;
            else
                line.push_back({std::string(part), colour});
        }
        if (nl == std::string_view::npos) break;
        lines.emplace_back();
        start = nl + 1;
    }
}

}  // namespace

std::vector<TextMarkup::Line> TextMarkup::parse(std::string_view text, const Color& base, bool richText) {
    std::vector<Line> lines(1);
    // The base colour stays at the bottom, since a closing tag pops only while more than one entry
    // is left; back() is therefore valid throughout.
    std::vector<Color> stack{base};
    std::size_t i = 0;
    std::size_t literalStart = 0;
    while (richText && i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::size_t close = text.find('>', i);
        if (close == std::string_view::npos) break;
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        bool consumed = false;
        if (tag.rfind("color=", 0) == 0) {
            std::string_view value = tag.substr(6);
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                value.back() == value.front())
                value = value.substr(1, value.size() - 2);
            Color c = stack.back();
            if ((!value.empty() && value.front() == '#' && Color::tryParseHex(value, c)) ||
                namedColour(value, c)) {
                // Flushed before the push, because the text ahead of the tag still has the outer
                // colour.
                append(lines, text.substr(literalStart, i - literalStart), stack.back());
                stack.push_back(c);
                consumed = true;
            }
        } else if (tag == "/color" && stack.size() > 1) {
            append(lines, text.substr(literalStart, i - literalStart), stack.back());
            stack.pop_back();
            consumed = true;
        }
        if (consumed) {
            i = close + 1;
            literalStart = i;
        } else {
            // Steps one character, not past the '>', so a tag inside the rejected stretch is still
            // found: in "<<color=red>" the first '<' stays literal and the second opens the tag.
            ++i;
        }
    }
    append(lines, text.substr(literalStart), stack.back());
    return lines;
}

}  // namespace eng
