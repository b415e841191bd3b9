// Every text of the demo content, and every picture with words drawn in, has a Chinese and an
// English form that the app's language rule chooses between.
#include <gtest/gtest.h>

#include "DemoContent.h"
#include "TextFormCheck.h"

using contenttest::DemoContent;
using contenttest::TextFormCheck;
using nlohmann::json;

namespace {

TEST(TextForms, EveryTextAndPictureWithWordsHasBothLanguageForms) {
    // The check keeps a reference to this reader, so it is declared first and destroyed last.
    // Sharing one reader across the files also means each sprite descriptor is read from disk only
    // once.
    DemoContent content;
    TextFormCheck check(content);
    int files = 0;
    for (const auto& file : DemoContent::sceneAndTemplateFiles()) {
        const json data = DemoContent::read(file);
        // Stops at the first file that is missing or does not parse. Otherwise the walk would
        // return at once for it and the file would seem to have no problems.
        ASSERT_TRUE(data.is_object()) << file;
        const std::string where = std::filesystem::relative(file, DemoContent::root()).string();
        // A scene holds a list of root objects under "objects", while a template file is itself
        // the root object.
        if (auto objects = data.find("objects"); objects != data.end())
            for (const json& o : *objects) check.object(o, where);
        else
            check.object(data, where);
        ++files;
    }
    // Guards against a directory walk that finds almost nothing, which would leave no problems to
    // report. At least 41 files are needed, and since three are scenes, at least 38 must be
    // templates.
    EXPECT_GT(files, 40);
    // Problems are reported after the walk, so one run lists them for all files.
    for (const std::string& p : check.problems()) ADD_FAILURE() << p;
}

// The check itself: what it must catch, on small trees that use the shipped pictures.
TEST(TextForms, TheCheckFindsTextsWithOneFormAndFormsInTheWrongLanguage) {
    // A tree is fine when the check reports no problem at all for it.
    struct Case {
        const char* tree;
        bool fine;
    };
    // Many trees come as a good one and a near twin with a single change, such as the two sprites
    // or the two slot indices exchanged, so that the change alone explains the result. The good
    // picture trees also show that the shipped descriptors were found and read, because a form
    // without words is refused.
    for (
        const Case& k : {
            // "2F Royal" has letters and no partner, so it is reported, while the bare "2" in the
            // next tree needs no translation. The trees after that show "x" on the TextMesh, which
            // is ignored because SetTextLanguage supplies both forms.
            Case{R"({"name": "Label", "components": [{"type": "TextMesh", "text": "2F Royal"}]})", false},
            Case{R"({"name": "Floor", "components": [{"type": "TextMesh", "text": "2"}]})", true},
            Case{R"({"name": "Label", "components": [{"type": "TextMesh", "text": "x"},
                  {"type": "SetTextLanguage", "text_CH": "二楼", "text_EN": "2F"}]})",
                 true},
            Case{R"({"name": "Label", "components": [{"type": "TextMesh", "text": "x"},
                  {"type": "SetTextLanguage", "text_CH": "2F", "text_EN": "2F"}]})",
                 false},
            Case{
                R"({"name": "Title", "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Start/GameName"}]})",
                false},
            Case{
                R"({"name": "Title", "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Start/GameName"},
                  {"type": "SetSpriteLanguage", "sprite_CH": "Sprites/Start/GameName_zh",
                   "sprite_EN": "Sprites/Start/GameName"}]})",
                true},
            Case{
                R"({"name": "Title", "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Start/GameName"},
                  {"type": "SetSpriteLanguage", "sprite_CH": "Sprites/Start/GameName",
                   "sprite_EN": "Sprites/Start/GameName_zh"}]})",
                false},
            Case{
                R"({"name": "Board", "components": [{"type": "SetHintLanguage", "englishs": ["En"], "chineses": ["Zh"]}],
                  "children": [{"name": "Zh", "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Anim/Hint_zh"}]},
                               {"name": "En", "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Anim/Hint_en"}]}]})",
                true},
            Case{
                R"({"name": "Board", "components": [{"type": "SetHintLanguage", "englishs": ["En"], "chineses": ["Zh"]}],
                  "children": [{"name": "Zh", "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Anim/Hint_en"}]}]})",
                false},
            Case{R"({"name": "Sign", "components": [{"type": "Armature", "data": "Anim/Sign_Lang"}]})",
                 false},
            Case{R"({"name": "Sign", "components": [{"type": "Armature", "data": "Anim/Sign_Lang"},
                  {"type": "SetLanguage_DB", "slotName": "label", "index_CH": 0, "index_EN": 1}]})",
                 true},
            Case{R"({"name": "Sign", "components": [{"type": "Armature", "data": "Anim/Sign_Lang"},
                  {"type": "SetLanguage_DB", "slotName": "label", "index_CH": 1, "index_EN": 0}]})",
                 false},
            Case{R"({"name": "Title", "components": [{"type": "Image", "sprite": "Sprites/Start/GameName_zh"},
                  {"type": "ExLocale", "enSp": "Sprites/Start/GameName"}]})",
                 true},
            Case{R"({"name": "Title", "components": [{"type": "Image", "sprite": "Sprites/Start/GameName"},
                  {"type": "ExLocale", "enSp": "Sprites/Start/GameName_zh"}]})",
                 false},
            Case{
                R"({"name": "Note", "components": [{"type": "Text", "text": "家长须知"}, {"type": "ZhOnly"}]})",
                true},
            Case{
                R"({"name": "Note", "components": [{"type": "Text", "text": "For parents"}, {"type": "ZhOnly"}]})",
                false},
            Case{
                R"({"name": "Page", "components": [{"type": "SetHintLanguage", "englishs": ["En"], "chineses": ["Zh"]}],
                  "children": [{"name": "Zh", "components": [{"type": "Text", "text": "你好"}]},
                               {"name": "En", "components": [{"type": "Text", "text": "你好"}]}]})",
                false},
            Case{R"({"template": "Prefabs/Lobby/Hall", "name": "Hall", "overrides": [{"path": "Floor",
                  "component": "SpriteRenderer", "fields": {"sprite": "Sprites/Shell/CpStrip"}}]})",
                 false},
        }) {
        // Each tree gets a new reader and check. The trees reuse names such as "Board" and "Zh",
        // so pairs or problems left from one tree would change the verdict on the next.
        DemoContent content;
        TextFormCheck check(content);
        // No parent path is given, so paths begin at the tree's own name, as in "Board/Zh".
        check.object(json::parse(k.tree), "fixture");
        // The first problem is printed only if there is one. When a bad tree goes unnoticed the
        // list is empty and reading its first entry would be invalid.
        EXPECT_EQ(check.problems().empty(), k.fine)
            << k.tree << (check.problems().empty() ? "" : "\n" + check.problems()[0]);
    }
}

}  // namespace
