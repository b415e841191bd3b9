// The buttons that leave for a store or a web page: the rate buttons in each form they take, the
// developer-page button by store edition, and the rate and privacy buttons in both languages.
#include <gtest/gtest.h>

#include "LinksWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/UIImage.h"
#include "game/framework/core/MyCollButton.h"

using linkstest::LinksWorld;
using linkstest::WorldOptions;
using nlohmann::json;

namespace {

// Links are compared as whole strings and whole lists, so a changed query order or a link opened
// twice fails as well. Tests that pass no settings read the shipped file, so these values must
// change along with it.
const std::string kAndroidReview = "market://details?id=com.toytower.app&showAllReviews=true";
const std::string kGooglePage = "https://play.store.invalid/store/apps/dev?id=toytower-maker";
const std::string kHuaweiPage = "https://appgallery.store.invalid/app/developer/toytower-maker";

json canvas(json children) {
    return {{"name", "Canvas"},
            {"components",
             {{{"type", "RectTransform"}}, {{"type", "Canvas"}, {"renderMode", "ScreenSpaceOverlay"}}}},
            {"children", std::move(children)}};
}

// `extra` must be a list of component objects: the loop appends its elements, and a bare object
// would yield its values instead. They land after the Button, so the component under test sits on
// an object that already lists one.
json uiButton(const std::string& name, float x, json extra, json children = json::array()) {
    json components = {{{"type", "RectTransform"}, {"anchoredPosition", {x, 0}}, {"sizeDelta", {120, 80}}},
                       {{"type", "Image"}},
                       {{"type", "Button"}}};
    for (auto& c : extra) components.push_back(c);
    return {{"name", name}, {"components", components}, {"children", std::move(children)}};
}

// The height of 2 keeps pieces clear of the row of UI buttons at mid-screen. With camera size 5 on
// 720 pixels a unit is 72 pixels, so a piece at x -3 is centred 216 pixels left of the middle and
// 144 above it.
json piece(const std::string& name, float x, json components) {
    return {{"name", name}, {"position", {x, 2, 0}}, {"components", std::move(components)}};
}

// Counts instead of testing for presence, so that a second collider button added beside an
// existing one shows up. The path must name a loaded object, as the result of the lookup is not
// checked.
int collButtons(LinksWorld& w, const std::string& path) {
    return static_cast<int>(w.find(path)->getComponents<tt::MyCollButton>().size());
}

bool hasCollider(LinksWorld& w, const std::string& path) {
    eng::GameObject* o = w.find(path);
    return o->getComponent<eng::Collider>() || o->getComponent<eng::Collider2D>();
}

// A UI button first; else a collider, given a collider button when it has none; else nothing.
TEST(RateButtons, HighPraiseBtnTakesAUiButtonOrAColliderButton) {
    LinksWorld w;
    // Capture starts before the scene loads, because load() already runs the first frame and the
    // message about 'Bare' may come then.
    eng::LogCapture log;
    w.load({canvas({uiButton("Rate", -400, {{{"type", "HighPraiseBtn"}}})}),
            piece("Sign2D", -3, {{{"type", "BoxCollider2D"}, {"size", {1, 1}}}, {{"type", "HighPraiseBtn"}}}),
            piece("Box3D", 0,
                  {{{"type", "BoxCollider"}, {"size", {1, 1, 1}}},
                   {{"type", "MyCollButton"}},
                   {{"type", "HighPraiseBtn"}}}),
            piece("Bare", 3, {{{"type", "HighPraiseBtn"}}})});
    w.step();
    struct Case {
        const char* path;
        int collButtons;
        bool opens;
    };
    // Rate has a UI button and gets no collider button; Sign2D has only a collider and is given
    // one; Box3D brings its own and must stay at 1, not 2; Bare has neither, so its tap opens
    // nothing.
    const Case cases[] = {
        {"Canvas/Rate", 0, true}, {"Sign2D", 1, true}, {"Box3D", 1, true}, {"Bare", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The four objects share one world, so links from the previous tap must not count for this
        // one.
        w.links.clear();
        EXPECT_EQ(collButtons(w, c.path), c.collButtons);
        // The tap succeeds for 'Bare' too: it needs a point to aim at, not a collider, so the
        // empty list below comes from a touch that was really sent.
        ASSERT_TRUE(w.tap(c.path));
        EXPECT_EQ(w.links, c.opens ? std::vector<std::string>{kAndroidReview} : std::vector<std::string>{});
    }
    EXPECT_TRUE(log.contains("HighPraiseBtn 'Bare' has neither a UI button nor a collider"));
    EXPECT_FALSE(hasCollider(w, "Bare"));
}

// Both skip the collider button's own start: an object without a collider gets none.
TEST(RateButtons, HaoPingBtnAndMoreAppAllAddNoCollider) {
    LinksWorld w;
    w.load({piece("Hao", -3, {{{"type", "BoxCollider2D"}, {"size", {1, 1}}}, {{"type", "HaoPingBtn"}}}),
            piece("HaoBare", -1, {{{"type", "HaoPingBtn"}}}),
            piece("MoreBare", 1, {{{"type", "MoreApp_All"}}})});
    w.step();
    EXPECT_FALSE(hasCollider(w, "HaoBare"));
    EXPECT_FALSE(hasCollider(w, "MoreBare"));
    // The same component does open its link when the object brings a collider, so the bare case
    // above is not just a component that failed to load.
    ASSERT_TRUE(w.tap("Hao"));
    EXPECT_EQ(w.links, std::vector<std::string>{kAndroidReview});
}

// The Huawei edition's package id ends with ".huawei"; one merely ending in "huawei" is not it.
TEST(RateButtons, MoreAppAllOpensTheDeveloperPageOfTheAppsStore) {
    struct Case {
        const char* package;
        json settings;
        std::vector<std::string> links;
    };
    // The third id ends in "huawei" but has a 'p' before it, not a dot, so it gets the Google
    // page. A blank Huawei page opens nothing and does not fall back to Google's, and a page with
    // a javascript: scheme is not opened.
    const Case cases[] = {
        {"com.toytower.app", nullptr, {kGooglePage}},
        {"com.toytower.app.huawei", nullptr, {kHuaweiPage}},
        {"com.toytower.apphuawei", nullptr, {kGooglePage}},
        {"com.toytower.app.huawei", {{"developerPageHuawei", ""}}, {}},
        {"com.toytower.app", {{"developerPageGoogle", "javascript:alert(1)"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.package) + " " + c.settings.dump());
        // Package id and settings are applied in the constructor, so each case needs a world of
        // its own.
        LinksWorld w({.packageId = c.package, .settings = c.settings});
        eng::LogCapture log;
        w.load(
            {piece("More", 0, {{{"type", "BoxCollider2D"}, {"size", {1, 1}}}, {{"type", "MoreApp_All"}}})});
        w.step();
        ASSERT_TRUE(w.tap("More"));
        EXPECT_EQ(w.links, c.links);
        // An unopened link must leave a message; either wording is accepted for both cases.
        if (c.links.empty()) {
            EXPECT_TRUE(log.contains("is empty") || log.contains("link refused"));
        }
    }
}

TEST(RateButtons, RateUsShowsItsLabelInTheSystemLanguage) {
    struct Case {
        eng::SystemLanguage language;
        bool chinese;
    };
    // Both Chinese values select the zh label; a language that is neither Chinese nor English
    // falls to the en one.
    const Case cases[] = {{eng::SystemLanguage::Chinese, true},
                          {eng::SystemLanguage::ChineseTraditional, true},
                          {eng::SystemLanguage::English, false},
                          {eng::SystemLanguage::Other, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::PlatformInfo::languageName(c.language)));
        LinksWorld w({.language = c.language});
        // Neither label sets "active", so the component itself has to hide one of them; the checks
        // below require exactly one to remain on.
        w.load(
            {canvas({uiButton("RateUs", 0, {{{"type", "RateUs"}}},
                              {{{"name", "lang"}, {"children", {{{"name", "zh"}}, {{"name", "en"}}}}}})})});
        w.step();
        EXPECT_EQ(w.find("Canvas/RateUs/lang/zh")->activeSelf(), c.chinese);
        EXPECT_EQ(w.find("Canvas/RateUs/lang/en")->activeSelf(), !c.chinese);
        ASSERT_TRUE(w.tap("Canvas/RateUs"));
        EXPECT_EQ(w.links, std::vector<std::string>{kAndroidReview});
    }
}

TEST(RateButtons, PrivacyPolocyShowsAndOpensThePageInTheAppsLanguage) {
    struct Case {
        eng::SystemLanguage language;
        json settings;
        const char* sprite;
        std::vector<std::string> links;
    };
    // The image starts with the Chinese sprite, so the first case checks that it is left alone and
    // the others that it is swapped for en_Spr. In the last two an empty host, or one with a space
    // in it, stops the link but not the swap: the picture does not depend on the page being
    // usable.
    const Case cases[] = {
        {eng::SystemLanguage::ChineseSimplified,
         nullptr,
         "Sprites/Links/Privacy_zh",
         {"https://www.maker.invalid/app_privacy_google_zh20220728.html"}},
        {eng::SystemLanguage::English,
         nullptr,
         "Sprites/Links/Privacy_en",
         {"https://www.maker.invalid/app_privacy_en_20220728.html"}},
        {eng::SystemLanguage::English, {{"webHost", ""}}, "Sprites/Links/Privacy_en", {}},
        {eng::SystemLanguage::English,
         {{"webHost", "https://www.maker.invalid/a b"}},
         "Sprites/Links/Privacy_en",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::PlatformInfo::languageName(c.language)) + " " + c.settings.dump());
        LinksWorld w({.language = c.language, .settings = c.settings});
        w.load({canvas({{{"name", "Privacy"},
                         {"components",
                          {{{"type", "RectTransform"}, {"sizeDelta", {150, 96}}},
                           {{"type", "Image"}, {"sprite", "Sprites/Links/Privacy_zh"}},
                           {{"type", "Button"}},
                           {{"type", "PrivacyPolocy"}, {"en_Spr", "Sprites/Links/Privacy_en"}}}}}})});
        w.step();
        const auto sprite = w.find("Canvas/Privacy")->getComponent<eng::UIImage>()->sprite();
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->resourcePath(), c.sprite);
        ASSERT_TRUE(w.tap("Canvas/Privacy"));
        EXPECT_EQ(w.links, c.links);
    }
}

}  // namespace
