// The apps' icons and the store buttons beside the map: an app still to come cannot be tapped and
// stands still; an available one bobs 0.3 up and down in 0.8 s and opens its Android link, or its
// Huawei store page in this app's Huawei edition (a package id ending ".huawei" for the icons, any
// ending "huawei" for MoreApp_Btn); a key not in the table opens nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "MapWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "game/promo/bigmap/MapItem.h"
#include "game/promo/bigmap/MoreApp_Btn.h"

using maptest::MapOptions;
using maptest::MapWorld;

namespace {

const char* const kBeeAndroid = "market://details?id=com.example.maker.bee";
const char* const kBeeHuawei = "com.example.maker.bee.huawei";

// A UI store button for one row of the table, added to the scene.
MapOptions withStoreButton(MapOptions options, const std::string& key) {
    options.edit = [key](nlohmann::json& data) {
        data["objects"].push_back(
            {{"name", "MoreApp"},
             {"components", {{{"type", "Button"}}, {{"type", "MoreApp_Btn"}, {"itemName", key}}}}});
    };
    return options;
}

void clickStoreButton(MapWorld& w) {
    w.find("MoreApp")->getComponent<eng::Button>()->onClick.invoke();
    w.step();
}

bool sentToHuaweiStore(const MapWorld& w, const std::string& id) {
    for (const std::string& intent : w.intents())
        if (intent.find(id) != std::string::npos) return true;
    return false;
}

TEST(MapIcons, AnAppStillToComeHasNoColliderAndStandsStill) {
    MapWorld w;
    w.open();
    eng::GameObject* soon = w.find("BigMap/Tiles/A/Soon");
    EXPECT_FALSE(soon->getComponent<eng::Collider>()->enabled());
    const float y = soon->transform()->localPosition().y;
    w.stepSeconds(0.5);
    EXPECT_EQ(soon->transform()->localPosition().y, y);
    w.tap("BigMap/Tiles/A/Soon");
    EXPECT_TRUE(w.links.empty());
}

// In-out sine: a quarter of the way up at a quarter of the time would be linear's 0.075.
TEST(MapIcons, AnAvailableAppBobsUpAndDownEndlessly) {
    MapWorld w;
    eng::GameObject* bee = w.find("BigMap/Tiles/A/Bee");
    w.map()->ShowBigMap();  // the icon starts bobbing in this frame
    auto heightAt = [&](double seconds) {
        const double phase = std::fmod(seconds, 1.6);
        const double t = phase <= 0.8 ? phase / 0.8 : (1.6 - phase) / 0.8;
        return 0.3 * (1 - std::cos(std::numbers::pi * t)) / 2;
    };
    double elapsed = 0;
    for (const double at : {0.2, 0.4, 0.8, 1.2, 1.6, 2.4}) {
        SCOPED_TRACE(at);
        while (elapsed + 1e-9 < at) {
            w.step();
            elapsed += MapWorld::kStep;
        }
        EXPECT_NEAR(bee->transform()->localPosition().y, heightAt(at), 0.013);
    }
}

TEST(MapIcons, ATapOpensTheAppsAndroidLink) {
    MapWorld w;
    w.open();
    w.tap("BigMap/Tiles/A/Bee");
    ASSERT_EQ(w.links.size(), 1u);
    EXPECT_EQ(w.links[0], kBeeAndroid);
}

TEST(MapIcons, InTheHuaweiEditionATapOpensTheHuaweiStoreWithTheRowsId) {
    MapWorld w(withStoreButton({.phone = true, .packageId = "com.toytower.app.huawei"}, "蜜蜂"));
    w.open();
    w.tap("BigMap/Tiles/A/Bee");
    EXPECT_TRUE(w.links.empty());
    EXPECT_TRUE(sentToHuaweiStore(w, kBeeHuawei));
    clickStoreButton(w);
    EXPECT_TRUE(w.links.empty()) << "the store button goes to the Huawei store too";
    EXPECT_EQ(w.intents().size(), 2u);
}

// The icons look for ".huawei", the store button for "huawei" alone.
TEST(MapIcons, APackageIdEndingInHuaweiWithoutTheDotSendsOnlyTheStoreButtonToTheHuaweiStore) {
    MapWorld w(withStoreButton({.phone = true, .packageId = "com.toytower.apphuawei"}, "蜜蜂"));
    w.open();
    w.tap("BigMap/Tiles/A/Bee");
    ASSERT_EQ(w.links.size(), 1u);
    EXPECT_EQ(w.links[0], kBeeAndroid);
    EXPECT_FALSE(sentToHuaweiStore(w, kBeeHuawei));
    clickStoreButton(w);
    EXPECT_EQ(w.links.size(), 1u);
    EXPECT_TRUE(sentToHuaweiStore(w, kBeeHuawei));
}

TEST(MapIcons, AKeyNotInTheTableOpensNothing) {
    MapWorld w(withStoreButton({}, "没有"));
    w.find("BigMap/Tiles/A/Bee")->getComponent<tt::MapItem>()->itemName = "没有";
    w.open();
    eng::LogCapture log;
    w.tap("BigMap/Tiles/A/Bee");
    clickStoreButton(w);
    EXPECT_TRUE(w.links.empty());
    EXPECT_TRUE(w.intents().empty());
    EXPECT_TRUE(log.contains("MyGameAdress: no app '没有'; nothing opens"));
    EXPECT_TRUE(w.map()->IsOpen()) << "the map still works";
}

}  // namespace
