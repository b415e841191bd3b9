// The picture button beside the map and the table of the maker's apps: the picture button shows
// the next of its pictures each time it is enabled (the first showing is entry 1) and opens the
// link of the one shown; the table is a settings file of 16 rows, and a missing or broken file or
// a short row opens nothing for what it lacks.
#include <gtest/gtest.h>

#include <memory>
#include <regex>

#include "MapWorld.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "game/promo/bigmap/Game_Unlock_BigImg.h"
#include "game/promo/bigmap/MyGameAdress.h"
#include "support/FreshDir.h"

using maptest::MapOptions;
using maptest::MapWorld;

namespace {

// Entry i takes picture i % 3, so up to three entries each have their own path, and comparing
// sprites tells the entries apart.
const char* const kPictures[] = {"Sprites/BigMap/Unlock_1", "Sprites/BigMap/Unlock_2",
                                 "Sprites/BigMap/Unlock_3"};

// Both the scene data and the expectations get their links here, so an opened link names the entry
// it came from: entry 2 ends in ".n2".
std::string linkOf(int i) {
    return "market://details?id=com.example.unlock.n" + std::to_string(i);
}

// A picture button with `count` entries, enabled as the scene loads.
MapOptions withPictureButton(int count, bool withButton = true) {
    MapOptions options;
    // The edit runs only after this function has returned, so it must capture its arguments by
    // value.
    options.edit = [count, withButton](nlohmann::json& data) {
        // Made an array explicitly: a default json is null, and a count of 0 would then write null
        // instead of an empty list.
        nlohmann::json entries = nlohmann::json::array();
        for (int i = 0; i < count; ++i)
            entries.push_back({{"adress_android", linkOf(i)},
                               {"adress_ios", "itms-apps://x.invalid/id1"},
                               {"spr", kPictures[i % 3]}});
        nlohmann::json components = {{{"type", "RectTransform"}}, {{"type", "Image"}}};
        if (withButton) components.push_back({{"type", "Button"}});
        components.push_back({{"type", "Game_Unlock_BigImg"}, {"imgInfo", entries}});
        data["objects"].push_back({{"name", "Unlock"}, {"components", components}});
    };
    return options;
}

// Looks the object and its components up anew on each call and keeps only a reference to the
// world, so it must not outlive that world.
struct PictureButton {
    MapWorld& w;
    eng::GameObject* object() { return w.find("Unlock"); }
    tt::Game_Unlock_BigImg* unlock() { return object()->getComponent<tt::Game_Unlock_BigImg>(); }
    std::shared_ptr<eng::Sprite> shown() { return object()->getComponent<eng::UIImage>()->sprite(); }
    // The object is switched off first so that switching it on is a real change, which counts as
    // one more enabling.
    void reenable() {
        object()->setActive(false);
        object()->setActive(true);
        w.step();
    }
    // Invokes the handler directly, so neither the pointer nor the button's place on screen
    // matters.
    void click() {
        object()->getComponent<eng::Button>()->onClick.invoke();
        w.step();
    }
};

// Loading is the first enabling and gives 1; each pass ends by enabling again, so three entries
// run 1, 2, then wrap to 0 and reach 1 again.
TEST(PictureButton, EachEnablingShowsTheNextPictureAndTheLinkFollowsIt) {
    MapWorld w(withPictureButton(3));
    PictureButton b{w};
    for (const int expected : {1, 2, 0, 1}) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(b.unlock()->nowIndex, expected);
        // Compares pointers: the image must hold the entry's own sprite object.
        EXPECT_EQ(b.shown(), b.unlock()->imgInfo[static_cast<std::size_t>(expected)].spr);
        w.links.clear();
        b.click();
        ASSERT_EQ(w.links.size(), 1u);
        EXPECT_EQ(w.links[0], linkOf(expected));
        b.reenable();
    }
}

// With one entry the step past the end wraps straight back, so the first showing is entry 0 here,
// not entry 1.
TEST(PictureButton, OneEntryIsAlwaysEntryZero) {
    MapWorld w(withPictureButton(1));
    PictureButton b{w};
    EXPECT_EQ(b.unlock()->nowIndex, 0);
    b.reenable();
    EXPECT_EQ(b.unlock()->nowIndex, 0);
    b.click();
    ASSERT_EQ(w.links.size(), 1u);
    EXPECT_EQ(w.links[0], linkOf(0));
}

// The index is 0 here too although no entry 0 exists, so the list must be checked for entries
// before the index is used.
TEST(PictureButton, NoEntriesShowNothingAndOpenNothing) {
    eng::LogCapture log;
    MapWorld w(withPictureButton(0));
    PictureButton b{w};
    EXPECT_EQ(b.unlock()->nowIndex, 0);
    EXPECT_EQ(b.shown(), nullptr);
    b.reenable();
    b.click();
    EXPECT_TRUE(w.links.empty());
    EXPECT_TRUE(log.contains("shows no app; nothing opens"));
}

TEST(PictureButton, WithoutAButtonItSaysSo) {
    // The capture must exist before the world, because the message comes while the scene loads
    // inside the constructor.
    eng::LogCapture log;
    MapWorld w(withPictureButton(3, false));
    EXPECT_TRUE(log.contains("Game_Unlock_BigImg 'Unlock' has no UI button; nothing shows"));
}

// The shipped table: 16 apps, each with a store link of its own kind and a Huawei package id.
TEST(AppTable, TheShippedTableHasSixteenWellFormedRows) {
    MapWorld w;
    const auto& rows = tt::MyGameAdress::MyAdress();
    EXPECT_EQ(rows.size(), 16u);
    // Two or more parts joined by dots, each starting with a lowercase letter: "com.example"
    // matches, "com" alone does not.
    const std::regex id(R"([a-z][a-z0-9_]*(\.[a-z][a-z0-9_]*)+)");
    for (const auto& [key, row] : rows) {
        SCOPED_TRACE(key);
        EXPECT_EQ(row.ios.rfind("itms-apps://", 0), 0u);
        // Asserted, not just expected: the prefix is 20 characters long, and substr(20) below
        // would throw on a shorter link.
        ASSERT_EQ(row.android.rfind("market://details?id=", 0), 0u);
        EXPECT_TRUE(std::regex_match(row.android.substr(20), id));
        EXPECT_TRUE(std::regex_match(row.huawei, id));
        EXPECT_EQ(row.huawei.rfind("com.example.", 0), 0u) << "placeholders under the example domain";
    }
}

TEST(AppTable, AMissingOrBrokenFileLeavesTheTableEmptyAndTheMapWorking) {
    {
        SCOPED_TRACE("missing");
        MapWorld w;
        const auto shipped = eng::Resources::contentRoot();
        const auto empty = testsupport::freshDir("tt-map-nocontent");
        eng::Resources::setContentRoot(empty);
        eng::LogCapture log;
        EXPECT_TRUE(tt::MyGameAdress::MyAdress().empty());
        // The shipped root is back before the map opens, yet the tap still opens nothing: this
        // relies on the empty table from the first read being kept.
        eng::Resources::setContentRoot(shipped);
        EXPECT_TRUE(log.contains("MyGameAdress: the settings Config/MyGameAdress are missing"));
        w.open();
        w.tap("BigMap/Tiles/A/Bee");
        EXPECT_TRUE(w.links.empty());
        EXPECT_TRUE(w.map()->IsOpen());
    }
    {
        SCOPED_TRACE("garbage");
        MapWorld w;
        // Puts JSON cut off inside an array under the settings path, before this case first asks
        // for the table.
        eng::Resources::add(tt::MyGameAdress::kSettingsPath,
                            std::make_shared<eng::TextAsset>("{\"蜜蜂\": [1, 2"));
        eng::LogCapture log;
        EXPECT_TRUE(tt::MyGameAdress::MyAdress().empty());
        EXPECT_FALSE(log.lines().empty());
        w.open();
        w.tap("BigMap/Tiles/A/Bee");
        EXPECT_TRUE(w.links.empty());
    }
    // These are all valid JSON of the wrong shape: a list, a string, and a table whose row is a
    // number.
    for (const char* text : {"[1, 2, 3]", "\"text\"", "{\"蜜蜂\": 7}"}) {
        SCOPED_TRACE(text);
        eng::LogCapture log;
        EXPECT_TRUE(tt::MyGameAdress::Parse(text, "test").empty());
        EXPECT_FALSE(log.lines().empty());
    }
}

TEST(AppTable, AShortRowOpensOnlyTheStoreItNames) {
    MapWorld w({.phone = true});
    eng::LogCapture log;
    eng::Resources::add(
        tt::MyGameAdress::kSettingsPath,
        std::make_shared<eng::TextAsset>(R"({"蜜蜂": {"android": "market://details?id=com.example.b"}})"));
    // The incomplete row is kept, not dropped, and reading it logs what it lacks; the capture
    // therefore starts before this first read.
    ASSERT_EQ(tt::MyGameAdress::MyAdress().size(), 1u);
    EXPECT_TRUE(log.contains(
        "MyGameAdress: the row '蜜蜂' of Config/MyGameAdress lacks its android link or huawei id"));
    tt::MyGameAdress::Open("蜜蜂", true);
    w.step();
    EXPECT_TRUE(w.intents().empty());
    EXPECT_TRUE(log.contains("MyGameAdress: the app '蜜蜂' has no huawei id; nothing opens"));
    tt::MyGameAdress::Open("蜜蜂", false);
    // Exactly one link after both calls also shows that the Huawei attempt did not fall back to
    // the Android link.
    ASSERT_EQ(w.links.size(), 1u);
    EXPECT_EQ(w.links[0], "market://details?id=com.example.b");
}

}  // namespace
