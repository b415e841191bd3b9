// The three small components of the promotion pages by language, and the links they and the
// store opener refuse.
#include "CpWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/services/PlatformInfo.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/framework/native/LumoUtils.h"
#include "game/framework/shell/DontDestory.h"
#include "game/promo/crosspromo/ExLocale.h"
#include "game/promo/crosspromo/LinkButton.h"
#include "game/promo/crosspromo/ZhOnly.h"

namespace cptest {
namespace {

// Each call makes a new sprite, so comparing pointers tells the two pictures apart, and their
// different sizes show which one a rect was fitted to.
std::shared_ptr<eng::Sprite> sprite(int w, int h) {
    return eng::Sprite::create(eng::Texture::create(w, h, eng::Color::white),
                               eng::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), {0.5f, 0.5f});
}

class SmallComponents : public CpWorld {
protected:
    // The language choice outlives a single test, so both the override and the remembered answer
    // are cleared for the tests that follow.
    ~SmallComponents() override {
        eng::PlatformInfo::setLanguageOverride(std::nullopt);
        tt::DontDestory::ForgetLanguage();
    }
    // The app's language is remembered once it has been worked out. Changing the override alone
    // would leave the previous case's answer in force, so it is forgotten as well.
    void speak(eng::SystemLanguage language) {
        eng::PlatformInfo::setLanguageOverride(language);
        tt::DontDestory::ForgetLanguage();
    }
};

TEST_F(SmallComponents, EachActsOnceByTheAppsLanguage) {
    struct Case {
        eng::SystemLanguage language;
        bool zh;
    };
    // Chinese and other languages alternate, so an answer left over from one case would fail the
    // next. Both Chinese scripts count as Chinese, and an unknown language is treated like
    // English.
    for (const Case& c :
         {Case{eng::SystemLanguage::ChineseSimplified, true}, Case{eng::SystemLanguage::English, false},
          Case{eng::SystemLanguage::ChineseTraditional, true}, Case{eng::SystemLanguage::Other, false}}) {
        SCOPED_TRACE(eng::PlatformInfo::languageName(c.language));
        speak(c.language);
        const auto zhPicture = sprite(40, 20);
        const auto enPicture = sprite(120, 30);
        eng::GameObject* ui = world().create("Title");
        ui->addComponent<eng::RectTransform>()->setSizeDelta({40, 20});
        auto* image = ui->addComponent<eng::UIImage>();
        image->setSprite(zhPicture);
        // The English picture is set before the first step, which is when the component picks its
        // sprite.
        ui->addComponent<tt::ExLocale>()->enSp = enPicture;
        eng::GameObject* world2d = world().create("Sign");
        auto* renderer = world2d->addComponent<eng::SpriteRenderer>();
        renderer->setSprite(zhPicture);
        world2d->addComponent<tt::ExLocale>()->enSp = enPicture;
        eng::GameObject* line = world().create("ZhLine");
        line->addComponent<tt::ZhOnly>();
        world().step();
        EXPECT_EQ(image->sprite(), c.zh ? zhPicture : enPicture);
        if (!c.zh) {
            // The rect must grow from 40 by 20 to the English picture's own size, or the wider
            // picture would be squeezed into the old frame.
            EXPECT_EQ(ui->getComponent<eng::RectTransform>()->sizeDelta(), eng::Vector2(120, 30));
        }
        EXPECT_EQ(renderer->sprite(), c.zh ? zhPicture : enPicture);
        EXPECT_EQ(line->activeSelf(), c.zh);
        // The components act once, so every case needs new objects; these go at once and do not
        // linger into the next step.
        eng::destroyImmediate(ui);
        eng::destroyImmediate(world2d);
        eng::destroyImmediate(line);
    }
}

TEST_F(SmallComponents, LinksOpenOnlyWithStoreAndWebSchemes) {
    struct Case {
        const char* link;
        bool opens;
    };
    // The first four cover the accepted schemes. Among the refused, the market link with a line
    // break shows that a good scheme is not enough: the rest of the text is checked too.
    const std::vector<Case> cases = {
        {"market://details?id=com.example.app", true},
        {"https://www.example.com/privacy", true},
        {"http://www.example.com/privacy", true},
        {"itms-apps://itunes.apple.com/app/id1", true},
        {"", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://x#Intent;end", false},
        {"market://details?id=x\nrm -rf /", false},
        {"no scheme at all", false},
    };
    eng::GameObject* o = world().create("Privacy");
    o->addComponent<eng::RectTransform>();
    o->addComponent<eng::UIImage>();
    o->addComponent<eng::Button>();
    auto* button = o->addComponent<tt::UI::LinkButton>();
    // One frame for the button's component to start up before the first click.
    world().step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        opened.clear();
        // The link changes between clicks on the same button, so it has to be read at the click
        // and not kept from the start.
        button->link = c.link;
        button->gameObject()->getComponent<eng::Button>()->onClick.invoke();
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << "the button";
        // Emptied again so that the store opener's count does not include the link the button has
        // just opened.
        opened.clear();
        tt::LumoUtils::OpenInStore(c.link);
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << "the store opener";
    }
}

}  // namespace
}  // namespace cptest
