/*
 * Walks a JSON object tree from parent to child and collects a message for each text or picture
 * that lacks a proper Chinese or English form. At each object the language components are checked
 * first, then the components that show something, then the template overrides, and the children
 * come last. That order matters, because a parent records which named children form a language
 * pair and the children look themselves up in that record. The words inside pictures come from the
 * content reader passed in, which has to outlive the check.
 */
#include "TextFormCheck.h"

namespace contenttest {
namespace {

using nlohmann::json;

// Gives the first component of that type, or null. The pointer leads into the given object, so it
// is valid only as long as that object lives and is unchanged.
const json* component(const json& o, const std::string& type) {
    if (auto c = o.find("components"); c != o.end() && c->is_array())
        for (const json& comp : *c)
            if (comp.value("type", std::string()) == type) return &comp;
    return nullptr;
}

// A missing key or a value that is no list gives an empty result, and entries that are not strings
// are passed over, so list sizes compared later count strings only.
std::vector<std::string> strings(const json& o, const std::string& key) {
    std::vector<std::string> out;
    if (auto it = o.find(key); it != o.end() && it->is_array())
        for (const json& s : *it)
            if (s.is_string()) out.push_back(s.get<std::string>());
    return out;
}

}  // namespace

bool TextFormCheck::chineseForm(const std::vector<std::string>& words) const {
    // Without this, the loop would accept an empty list, and a mistyped sprite path would pass as
    // a valid form.
    if (words.empty()) return false;
    // Each word needs at least one Chinese character, not only Chinese ones: "2楼" passes, but a
    // picture that draws "二楼" and "Floor" as separate words fails.
    for (const std::string& w : words)
        if (!DemoContent::hasChinese(w)) return false;
    return true;
}

bool TextFormCheck::englishForm(const std::vector<std::string>& words) const {
    if (words.empty()) return false;
    // Testing for Chinese is enough here, since wordsOf() has already dropped the words without
    // letters.
    for (const std::string& w : words)
        if (DemoContent::hasChinese(w)) return false;
    return true;
}

void TextFormCheck::problem(const std::string& where, const std::string& path, const std::string& what) {
    problems_.push_back(where + ": '" + path + "': " + what);
}

void TextFormCheck::object(const json& o, const std::string& where, const std::string& parentPath) {
    if (!o.is_object()) return;
    // The path is built from names, as in "Board/Zh", and serves both the messages and the pair
    // lookup. An object without a name appears as "?".
    const std::string path = (parentPath.empty() ? "" : parentPath + "/") + o.value("name", std::string("?"));

    const json* textLang = component(o, "SetTextLanguage");
    const json* spriteLang = component(o, "SetSpriteLanguage");
    if (textLang) {
        const std::string ch = textLang->value("text_CH", std::string()),
                          en = textLang->value("text_EN", std::string());
        // text_CH may mix in Latin letters, but text_EN may hold no Chinese at all. "2F" therefore
        // works as text_EN and fails as text_CH.
        if (!DemoContent::hasChinese(ch) || !DemoContent::hasLetters(en) || DemoContent::hasChinese(en))
            problem(where, path, "SetTextLanguage needs a Chinese text_CH and an English text_EN");
    }
    if (spriteLang) {
        const std::string ch = spriteLang->value("sprite_CH", std::string());
        const std::string en = spriteLang->value("sprite_EN", std::string());
        if (!chineseForm(content_.wordsOf(ch)) || !englishForm(content_.wordsOf(en)))
            problem(where, path,
                    "SetSpriteLanguage needs Chinese words in '" + ch + "' and English ones in '" + en + "'");
    }
    if (const json* hints = component(o, "SetHintLanguage")) {
        const auto zh = strings(*hints, "chineses"), en = strings(*hints, "englishs");
        if (zh.size() != en.size()) problem(where, path, "SetHintLanguage lists unequal pairs");
        // The names are resolved below this object: "Zh" listed on "Board" is stored as
        // "Board/Zh#zh", the key the child builds from its own path. The suffix keeps the two
        // languages apart in one set.
        for (const auto& name : zh) pairedObjects_.insert(path + "/" + name + "#zh");
        for (const auto& name : en) pairedObjects_.insert(path + "/" + name + "#en");
    }
    if (const json* loading = component(o, "LoadingZi")) {
        const auto zh = strings(*loading, "hint_zh"), en = strings(*loading, "hint_en");
        // The loader's lists need not be equally long, unlike the pairs above, but neither may be
        // empty.
        if (zh.empty() || en.empty()) problem(where, path, "LoadingZi needs hints in both languages");
        for (const auto& s : zh)
            if (!chineseForm(content_.wordsOf(s))) problem(where, path, "'" + s + "' is not a Chinese hint");
        for (const auto& s : en)
            if (!englishForm(content_.wordsOf(s))) problem(where, path, "'" + s + "' is not an English hint");
    }

    if (auto comps = o.find("components"); comps != o.end() && comps->is_array())
        for (const json& c : *comps) {
            const std::string type = c.value("type", std::string());
            if (type == "TextMesh" || type == "Text") {
                const std::string text = c.value("text", std::string());
                // A text without letters, such as "2", reads the same in both languages. With
                // SetTextLanguage present both forms were judged above, so the component's own
                // text does not matter.
                if (!DemoContent::hasLetters(text) || textLang) continue;
                // One of a pair chosen by language, or a line shown only to Chinese readers.
                const bool chinese = DemoContent::hasChinese(text);
                // The Chinese role is tested first, so an object listed on both sides of a pair is
                // held to the Chinese rule.
                if (pairedObjects_.count(path + "#zh") || component(o, "ZhOnly")) {
                    if (!chinese) problem(where, path, "the Chinese-only text '" + text + "' is not Chinese");
                } else if (pairedObjects_.count(path + "#en")) {
                    if (chinese) problem(where, path, "the English one of a pair reads '" + text + "'");
                } else {
                    problem(where, path, "the text '" + text + "' has one language only");
                }
            } else if (type == "SpriteRenderer" || type == "Image") {
                const std::string sprite = c.value("sprite", std::string());
                const auto words = content_.wordsOf(sprite);
                if (words.empty()) continue;
                // The shown picture is one of the two forms already checked above. A picture that
                // is neither gets no pass from SetSpriteLanguage and goes on to the rules below.
                if (spriteLang && (spriteLang->value("sprite_CH", std::string()) == sprite ||
                                   spriteLang->value("sprite_EN", std::string()) == sprite))
                    continue;
                // The promotion pages' pictures: drawn in Chinese, the English one swapped in.
                if (const json* swap = component(o, "ExLocale")) {
                    // The picture on the component itself has to be the Chinese form, and enSp the
                    // English one; the reverse is reported.
                    const std::string en = swap->value("enSp", std::string());
                    if (!chineseForm(words) || !englishForm(content_.wordsOf(en)))
                        problem(where, path,
                                "ExLocale needs Chinese words in '" + sprite + "' and English ones in '" +
                                    en + "'");
                    continue;
                }
                if (pairedObjects_.count(path + "#zh")) {
                    if (!chineseForm(words))
                        problem(where, path, "the Chinese one of a pair shows '" + sprite + "'");
                } else if (pairedObjects_.count(path + "#en")) {
                    if (!englishForm(words))
                        problem(where, path, "the English one of a pair shows '" + sprite + "'");
                } else {
                    problem(where, path, "'" + sprite + "' shows words in one language only");
                }
            } else if (type == "Armature") {
                const json data = content_.armature(c.value("data", std::string()));
                const json* choose = component(o, "SetLanguage_DB");
                // An armature file that could not be read gives no slots, so nothing is reported
                // for it here.
                if (auto slots = data.find("slots"); slots != data.end() && slots->is_array())
                    for (const json& slot : *slots) {
                        const auto displays = strings(slot, "displays");
                        // SetLanguage_DB covers a single slot, the one it names. Other slots with
                        // words in their displays are reported.
                        const bool chosen =
                            choose && choose->value("slotName", std::string()) == slot.value("name", "");
                        for (std::size_t i = 0; i < displays.size(); ++i) {
                            const auto words = content_.wordsOf(displays[i]);
                            if (words.empty()) continue;
                            // The default of -1 equals no list position, so a missing index
                            // accepts no display. With index_CH 0 and index_EN 1, display 0 must
                            // be Chinese and display 1 English, and a third display with words is
                            // reported.
                            const bool asChinese =
                                chosen && choose->value("index_CH", -1) == static_cast<int>(i);
                            const bool asEnglish =
                                chosen && choose->value("index_EN", -1) == static_cast<int>(i);
                            if ((asChinese && chineseForm(words)) || (asEnglish && englishForm(words)))
                                continue;
                            problem(where, path,
                                    "armature slot '" + slot.value("name", "") + "' shows '" + displays[i] +
                                        "' in one language only");
                        }
                    }
            }
        }
    // A template instance that sets a picture or a text of its own needs the same care.
    if (auto overrides = o.find("overrides"); overrides != o.end() && overrides->is_array())
        for (const json& ov : *overrides) {
            const json fields = ov.value("fields", json::object());
            // No pair is looked up for an override: setting a sprite with words or a text with
            // letters is reported in whatever language it is.
            if (!content_.wordsOf(fields.value("sprite", std::string())).empty() ||
                DemoContent::hasLetters(fields.value("text", std::string())))
                problem(where, path + "/" + ov.value("path", std::string()),
                        "an override shows words in one language only");
        }
    // Children come last so that the pairs recorded by this object are in place when they are
    // checked.
    if (auto children = o.find("children"); children != o.end() && children->is_array())
        for (const json& child : *children) object(child, where, path);
}

}  // namespace contenttest
