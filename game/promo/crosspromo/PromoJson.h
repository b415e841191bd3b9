#pragma once
// Reads an answer of a promotion server as JSON without trusting it: text nested deeper than the
// promotion limits, or that is not JSON at all, is refused with one log line that quotes a short,
// printable prefix of it, and nothing is thrown.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace tt {

class PromoJson {
public:
    // False (logged, naming `what`) for empty, unreadable or too deeply nested text.
    static bool Parse(std::string_view text, nlohmann::json& out, std::string_view what);
    // The first `maxChars` bytes of `text` as a log line may show them: control bytes and bytes
    // outside ASCII as "\xNN", "..." when cut.
    static std::string Quote(std::string_view text, std::size_t maxChars = 40);
    // The deepest nesting of arrays and objects in `text`, counted without parsing (strings are
    // skipped); stops counting once past `limit`.
    static int Depth(std::string_view text, int limit);

    // The text member `key` of `object` into `out`; a missing or null member leaves `out` as it is.
    // False when the member is there with another type.
    static bool ReadText(const nlohmann::json& object, const char* key, std::string& out);
    // Calls `read` on each entry of the list member `key` of `document` (none when the member is
    // missing or null), with the entry's place ("<noun> N", counted from 1) for its messages. False,
    // with `why` saying which, when the member is not a list, an entry is not an object or `read`
    // refuses one (`read` sets `why` then).
    static bool ReadObjects(
        const nlohmann::json& document, const char* key, std::string_view noun, std::string& why,
        const std::function<bool(const nlohmann::json& entry, const std::string& place)>& read);
};

}  // namespace tt
