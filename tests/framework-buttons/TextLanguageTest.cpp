// Texts and pictures with words in them take the Chinese or the English form by the app's
// language rule, Chinese ones in the CJK font, from the first frame on.
#include <gtest/gtest.h>

#include "ButtonsWorld.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/framework/shell/SetSpriteLanguage.h"
#include "game/framework/shell/SetTextLanguage.h"

using buttonstest::ButtonsWorld;

namespace {

// Puts a language component next to a text or picture component on an inactive object, activates
// the object and checks what the neighbour then holds. No frame is stepped between activation and
// the checks, so the choice has to be made within setActive(true). The parameterised tests run
// once for Chinese and once for English, while the last test stays Chinese and leaves forms out.
// The helper here makes a new sprite on each call, so two pictures of equal size still differ as
// pointers, which is what the picture checks compare.
std::shared_ptr<eng::Sprite> picture() {
    return eng::Sprite::create(eng::Texture::create(4, 4), eng::Rect(0, 0, 4, 4));
}

class TextLanguages : public ::testing::TestWithParam<bool> {};

TEST_P(TextLanguages, WorldAndUiTextsTakeTheirFormAndFontWhenMade) {
    const bool zh = GetParam();
    ButtonsWorld w(zh);
    // Components are filled in while the object is inactive, as a scene file does, and chosen at
    // its first activation.
    eng::GameObject* label = w.world.create("Label");
    label->setActive(false);
    auto* mesh = label->addComponent<eng::TextMesh>();
    // Matches neither form, so the check fails if activation leaves the mesh untouched.
    mesh->setText("placeholder");
    auto* lang = label->addComponent<tt::SetTextLanguage>();
    lang->text_CH = "一楼 昆虫花园";
    lang->text_EN = "1F Insect Garden";
    eng::GameObject* ui = w.world.create("Title");
    ui->setActive(false);
    auto* text = ui->addComponent<eng::Text>();
    auto* uiLang = ui->addComponent<tt::SetTextLanguage>();
    uiLang->text_CH = "开始";
    uiLang->text_EN = "Start";
    label->setActive(true);
    ui->setActive(true);
    EXPECT_EQ(mesh->text(), zh ? "一楼 昆虫花园" : "1F Insect Garden");
    EXPECT_EQ(mesh->font(), zh ? eng::TextFont::Cjk : eng::TextFont::Latin);
    EXPECT_EQ(text->text(), zh ? "开始" : "Start");
    EXPECT_EQ(text->font(), zh ? eng::TextFont::Cjk : eng::TextFont::Latin);
}

TEST_P(TextLanguages, PicturesWithWordsTakeTheirForm) {
    const bool zh = GetParam();
    ButtonsWorld w(zh);
    const auto cn = picture(), en = picture();
    // Each pass adds only one of the two picture components, so one of the pointers below is null
    // and the final check must read the other.
    for (bool ui : {false, true}) {
        SCOPED_TRACE(ui ? "UI image" : "sprite renderer");
        eng::GameObject* o = w.world.create("Sign");
        o->setActive(false);
        eng::SpriteRenderer* renderer = ui ? nullptr : o->addComponent<eng::SpriteRenderer>();
        eng::UIImage* image = ui ? o->addComponent<eng::UIImage>() : nullptr;
        auto* lang = o->addComponent<tt::SetSpriteLanguage>();
        lang->sprite_CH = cn;
        lang->sprite_EN = en;
        o->setActive(true);
        EXPECT_EQ(ui ? image->sprite() : renderer->sprite(), zh ? cn : en);
    }
}

INSTANTIATE_TEST_SUITE_P(ZhAndEn, TextLanguages, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? std::string("zh") : std::string("en"); });

TEST(SetTextLanguage, AMissingFormShowsTheOtherAndAnObjectWithoutTextIsLogged) {
    ButtonsWorld w(true);
    eng::LogCapture log;
    eng::GameObject* label = w.world.create("Half");
    label->setActive(false);
    auto* mesh = label->addComponent<eng::TextMesh>();
    // Only the English form is set in a Chinese world. The font has to follow the form that is
    // shown, not the language, so Latin is expected along with the English text.
    label->addComponent<tt::SetTextLanguage>()->text_EN = "Only English";
    eng::GameObject* sign = w.world.create("Sign");
    sign->setActive(false);
    const auto en = picture();
    sign->addComponent<eng::SpriteRenderer>();
    sign->addComponent<tt::SetSpriteLanguage>()->sprite_EN = en;
    eng::GameObject* bare = w.world.create("Bare");
    bare->setActive(false);
    // The wanted Chinese form is present here, so the message comes from the missing text
    // component and not from a missing form.
    bare->addComponent<tt::SetTextLanguage>()->text_CH = "字";
    label->setActive(true);
    sign->setActive(true);
    bare->setActive(true);
    EXPECT_EQ(mesh->text(), "Only English");
    EXPECT_EQ(mesh->font(), eng::TextFont::Latin);
    EXPECT_EQ(sign->getComponent<eng::SpriteRenderer>()->sprite(), en);
    EXPECT_TRUE(log.contains("SetTextLanguage 'Half': no Chinese text"));
    EXPECT_TRUE(log.contains("SetSpriteLanguage 'Sign': no Chinese picture"));
    EXPECT_TRUE(log.contains("SetTextLanguage 'Bare': the object has no text"));
}

}  // namespace
