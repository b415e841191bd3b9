/*
 * Reads the JSON content below a fixed root folder and answers which texts a sprite descriptor
 * draws. A descriptor's own texts are gathered first, then those of the descriptors it refers to,
 * recursively, and the result is cached per object by resource path. Whether a text counts as
 * words is decided on decoded code points, so Latin letters and Chinese characters can be told
 * from digits and signs.
 */
#include "DemoContent.h"

#include <fstream>
#include <set>

namespace contenttest {
namespace {

using nlohmann::json;

// Code points of UTF-8 text (bad bytes are skipped).
std::vector<char32_t> codePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte give the length. For "二", bytes E4 BA 8C, 0xE4 >> 4 is
        // 14, so three bytes are joined into 0x4E8C.
        const int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        // The bound on i + k keeps a sequence cut off by the end of the string from reading past
        // it.
        for (int k = 1; k < len && i + static_cast<std::size_t>(k) < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

bool chinese(char32_t c) {
    // Chinese punctuation such as U+3002 lies outside both ranges, so a text made of it alone is
    // not Chinese.
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF);
}

void collectWords(const json& item, std::vector<std::string>& out, std::vector<std::string>& uses) {
    if (!item.is_object()) return;
    if (auto t = item.find("text"); t != item.end() && t->is_string()) out.push_back(t->get<std::string>());
    if (auto u = item.find("use"); u != item.end() && u->is_string()) uses.push_back(u->get<std::string>());
    for (const char* list : {"layers", "group"})
        if (auto l = item.find(list); l != item.end() && l->is_array())
            for (const json& child : *l) collectWords(child, out, uses);
}

}  // namespace

std::filesystem::path DemoContent::root() {
    return TOYTOWER_CONTENT_DIR;
}

json DemoContent::read(const std::filesystem::path& file) {
    std::ifstream in(file);
    // With exceptions off, bad JSON yields a discarded value and an unopened file yields null.
    // Neither is an object, so callers test is_object().
    return in ? json::parse(in, nullptr, false) : json();
}

std::vector<std::filesystem::path> DemoContent::sceneAndTemplateFiles() {
    std::vector<std::filesystem::path> files;
    for (const char* scene : {"Start", "Loading", "Main"})
        files.push_back(root() / "scenes" / (std::string(scene) + ".scene.json"));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root() / "Resources")) {
        const std::string name = entry.path().filename().string();
        // The suffix has 12 characters, so a file named by the suffix alone is left out.
        if (name.size() > 12 && name.ends_with(".prefab.json")) files.push_back(entry.path());
    }
    return files;
}

std::vector<std::string> DemoContent::wordsOf(const std::string& spritePath) {
    if (auto it = words_.find(spritePath); it != words_.end()) return it->second;
    words_[spritePath] = {};  // a descriptor that uses itself stops here
    const json d = read(root() / "Resources" / (spritePath + ".sprite.json"));
    std::vector<std::string> words, uses;
    if (d.is_object()) {
        if (auto l = d.find("label"); l != d.end() && l->is_string()) words.push_back(l->get<std::string>());
        collectWords(d, words, uses);
    }
    for (const std::string& used : uses)
        for (const std::string& w : wordsOf(used)) words.push_back(w);
    std::vector<std::string> kept;
    for (const std::string& w : words)
        if (hasLetters(w)) kept.push_back(w);
    return words_[spritePath] = kept;
}

json DemoContent::armature(const std::string& path) {
    return read(root() / "Resources" / (path + ".armature.json"));
}

bool DemoContent::hasLetters(const std::string& text) {
    for (char32_t c : codePoints(text))
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || chinese(c)) return true;
    return false;
}

bool DemoContent::hasChinese(const std::string& text) {
    for (char32_t c : codePoints(text))
        if (chinese(c)) return true;
    return false;
}

}  // namespace contenttest
