#include "engine/services/JsonReader.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/services/Files.h"

namespace eng {
namespace {

using Json = nlohmann::json;
using Event = Json::parse_event_t;

// How many refused values a document names in its log lines; the rest are counted.
constexpr std::size_t kNamedRefusals = 5;
constexpr std::size_t kKeysInPath = 4;

// The parser's callback: refuses every array or object that starts deeper than the limit (the
// parser then drops it, and everything inside it, without building it) and remembers where.
class DepthGuard {
public:
    explicit DepthGuard(int limit)
        : limit_(limit), keys_(static_cast<std::size_t>(limit)), isObject_(static_cast<std::size_t>(limit)) {}

    bool operator()(int depth, Event event, Json& parsed) {
        if (event == Event::object_start || event == Event::array_start) {
            if (depth >= limit_) {
                if (depth == limit_) refused(depth);  // deeper ones lie inside this one
                return false;
            }
            const auto level = static_cast<std::size_t>(depth);
            isObject_[level] = event == Event::object_start;
            keys_[level].clear();
            return true;
        }
        // A key at depth d names a member of the object at level d - 1.
        if (event == Event::key && depth >= 1 && depth <= limit_ && parsed.is_string())
            keys_[static_cast<std::size_t>(depth - 1)] = parsed.get_ref<const std::string&>();
        return true;
    }

    const std::vector<std::string>& paths() const { return paths_; }
    std::size_t count() const { return count_; }

private:
    void refused(int depth) {
        ++count_;
        if (paths_.size() >= kNamedRefusals) return;
        std::string path;
        std::size_t named = 0;
        for (int level = 0; level < depth; ++level) {
            const auto l = static_cast<std::size_t>(level);
            if (!isObject_[l]) continue;
            if (named == kKeysInPath) {
                path += "/...";
                break;
            }
            if (!path.empty()) path += '/';
            path += JsonReader::quote(Json(keys_[l]), 34);
            ++named;
        }
        paths_.push_back(std::move(path));
    }

    int limit_;
    std::vector<std::string> keys_;
    std::vector<bool> isObject_;
    std::vector<std::string> paths_;
    std::size_t count_ = 0;
};

// Whether the text nests arrays and objects deeper than `limit`, by its brackets outside strings:
// a linear scan far cheaper than parsing, so only such a text pays for the guarded parse. For
// any text the parser accepts, the brackets tell its nesting exactly.
bool nestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// The parser leaves a refused array that was an object's member in place as a "discarded" value;
// those members are taken out. The walk keeps its own stack, and the document is shallow by now.
void dropDiscarded(Json& root) {
    std::vector<Json*> stack{&root};
    while (!stack.empty()) {
        Json* node = stack.back();
        stack.pop_back();
        if (!node->is_structured()) continue;
        for (auto it = node->begin(); it != node->end();) {
            if (it->is_discarded()) {
                it = node->erase(it);
            } else {
                stack.push_back(&*it);
                ++it;
            }
        }
    }
}

// Appends a scalar's JSON text; a long string is cut first (to just over `budget` characters, so
// the caller still sees that it was cut). Invalid UTF-8 is replaced, never thrown.
void appendScalar(std::string& out, const Json& value, std::size_t budget) {
    if (value.is_string() && value.get_ref<const std::string&>().size() > budget + 1)
        out += Json(value.get_ref<const std::string&>().substr(0, budget + 1))
                   .dump(-1, ' ', false, Json::error_handler_t::replace);
    else
        out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

bool JsonReader::parse(std::string_view text, Json& out, std::string_view what,
                       std::vector<std::string>* leftOut) {
    DepthGuard guard(kMaxDepth);
    try {
        if (nestsDeeperThan(text, kMaxDepth))
            out = Json::parse(
                text.begin(), text.end(),
                [&guard](int depth, Event event, Json& parsed) { return guard(depth, event, parsed); },
                false);
        else
            out = Json::parse(text.begin(), text.end(), nullptr, false);
    } catch (const std::exception& e) {
        out = Json(Json::value_t::discarded);
        Log::error(std::string(what) + " cannot be parsed: " + e.what());
    }
    if (out.is_discarded()) {
        Log::error(std::string(what) + " is not valid JSON");
        out = nullptr;
        return false;
    }
    if (guard.count() == 0) return true;
    dropDiscarded(out);
    for (const std::string& path : guard.paths()) {
        Log::error(std::string(what) + ": " +
                   (path.empty() ? std::string("a value") : "the value under " + path) +
                   " nests deeper than " + std::to_string(kMaxDepth) + " levels; it is left out");
        if (leftOut) leftOut->push_back(path);
    }
    if (guard.count() > guard.paths().size())
        Log::error(std::string(what) + ": " + std::to_string(guard.count() - guard.paths().size()) +
                   " more values nest too deep and are left out");
    return true;
}

bool JsonReader::parseFile(const std::filesystem::path& file, Json& out, std::string_view what,
                           std::size_t maxBytes) {
    std::optional<std::string> text = Files::read(file, false, maxBytes);
    if (!text) {
        out = nullptr;
        return false;
    }
    return parse(*text, out, what);
}

std::string JsonReader::quote(const Json& value, std::size_t maxChars) {
    // Written out piece by piece with an explicit stack, and only as far as the budget goes, so
    // that a huge or deeply nested value costs no more than its first few characters.
    struct Open {
        const Json* node;
        Json::const_iterator next;
        bool first = true;
    };
    std::string out;
    std::vector<Open> stack;
    auto emit = [&out, &stack, maxChars](const Json& v) {
        if (v.is_object()) {
            out += '{';
            stack.push_back({&v, v.cbegin()});
        } else if (v.is_array()) {
            out += '[';
            stack.push_back({&v, v.cbegin()});
        } else {
            appendScalar(out, v, maxChars);
        }
    };
    emit(value);
    while (!stack.empty() && out.size() <= maxChars) {
        Open& top = stack.back();
        if (top.next == top.node->cend()) {
            out += top.node->is_object() ? '}' : ']';
            stack.pop_back();
            continue;
        }
        if (!top.first) out += ',';
        top.first = false;
        const auto it = top.next++;
        if (top.node->is_object()) {
            appendScalar(out, Json(it.key()), maxChars);
            out += ':';
        }
        emit(*it);  // may grow the stack: `top` is not used after this
    }
    if (out.size() > maxChars) {
        out.resize(maxChars);
        // Never end inside a UTF-8 sequence.
        while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xC0) == 0x80) out.pop_back();
        if (!out.empty() && (static_cast<unsigned char>(out.back()) & 0x80)) out.pop_back();
        out += "...";
    }
    return out;
}

}  // namespace eng
