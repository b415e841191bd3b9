/*
 * Turns the text of a promotion server into JSON and reads typed members from it. Parse runs Depth
 * over the raw text before it builds any JSON tree, and logs a refusal of non-empty text with a
 * Quote of it. ReadText and ReadObjects work on the parsed tree and report a wrong type by
 * returning false, while a missing or null member is no error.
 */
#include "game/promo/crosspromo/PromoJson.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/promo/crosspromo/PromoLimits.h"

namespace tt {

int PromoJson::Depth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        // Brackets inside strings do not count: [{"a":"]"}] is 2 deep. A backslash shields the one
        // character after it, so an escaped quote does not end the string.
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            // One level past the limit settles it, so the result is then not the full depth of the
            // text.
            if (deepest > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

std::string PromoJson::Quote(std::string_view text, std::size_t maxChars) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    const std::size_t n = std::min(text.size(), maxChars);
    for (std::size_t i = 0; i < n; ++i) {
        // Unsigned, so that bytes from 0x80 up give valid indexes into kHex: a line feed becomes
        // \x0a and 0xe6 becomes \xe6.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7f) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
    if (text.size() > maxChars) out += "...";
    return out;
}

bool PromoJson::Parse(std::string_view text, nlohmann::json& out, std::string_view what) {
    out = nullptr;
    if (text.empty()) {
        eng::Log::warning(std::string(what) + ": the answer is empty");
        return false;
    }
    const int limit = PromoLimits::Current().maxDepth;
    if (Depth(text, limit) > limit) {
        eng::Log::warning(std::string(what) + ": the answer nests deeper than " + std::to_string(limit) +
                          " levels and is not read: " + Quote(text));
        return false;
    }
    // The last argument turns parse exceptions off; bad text then gives a discarded value, tested
    // next.
    nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) {
        eng::Log::warning(std::string(what) + ": the answer is not JSON: " + Quote(text));
        return false;
    }
    out = std::move(parsed);
    return true;
}

bool PromoJson::ReadText(const nlohmann::json& object, const char* key, std::string& out) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

bool PromoJson::ReadObjects(
    const nlohmann::json& document, const char* key, std::string_view noun, std::string& why,
    const std::function<bool(const nlohmann::json& entry, const std::string& place)>& read) {
    // find on a document that is not an object gives end, so such a document reads as having no
    // list.
    const auto list = document.find(key);
    if (list == document.end() || list->is_null()) return true;
    if (!list->is_array()) {
        why = "'" + std::string(key) + "' is not a list";
        return false;
    }
    std::size_t number = 0;
    for (const nlohmann::json& entry : *list) {
        const std::string place = std::string(noun) + " " + std::to_string(++number);
        if (!entry.is_object()) {
            why = place + " is not an object";
            return false;
        }
        // Entries before a refused one have already gone to read; returning false does not undo
        // what it did with them.
        if (!read(entry, place)) return false;
    }
    return true;
}

}  // namespace tt
