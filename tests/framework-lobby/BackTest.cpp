// The UI back button: a tap plays a click and the back sound and goes back, to the top of the back
// stack or to its named scene. Taps while a switch runs do nothing at all, a second tap while the
// interstitial advert is up included. Scene code may lock it; each overlay unlocks it. It is
// hidden in the lobby.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "DoorWorld.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "game/framework/shell/Back_Btn.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/promo/ads/AdMobInterstitialAds.h"
#include "game/promo/ads/AdvertService.h"

using namespace tt;
using doortest::DoorWorld;
using nlohmann::json;
using Sounds = std::vector<std::string>;

namespace {

const char* const kButton = "Main Camera/MyUI/Back_Btn";

SceneNameType activeScene() {
    return MyGlobal::Instance()->ActiveScene_Enum;
}

Back_Btn* button(DoorWorld& w) {
    return w.find(kButton)->getComponent<Back_Btn>();
}

json& backButtonData(json& scene) {
    json& camera = scene["objects"][0];
    for (json& child : camera["children"])
        if (child.value("name", "") == "MyUI") return child["children"][0]["components"].back();
    ADD_FAILURE() << "no MyUI";
    return camera;
}

// Going back from Floor2 with Floor1 on top of the stack.
TEST(BackButton, ClicksWithBothSoundsAndGoesBackByItsBackSceneName) {
    const struct {
        const char* backSceneName;
        SceneNameType reached;
    } cases[] = {{"Nothing", SceneNameType::Floor1}, {"SelectRoom", SceneNameType::SelectRoom}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.backSceneName);
        DoorWorld w([&](json& scene) { backButtonData(scene)["backSceneName"] = c.backSceneName; });
        w.goIn(SceneNameType::Floor1);
        w.goIn(SceneNameType::Floor2);
        DontDestory* manager = DontDestory::Instance();

        ASSERT_TRUE(w.tap(kButton)) << "a scripted tap by path reaches the UI button";
        EXPECT_EQ(w.soundsHeard(), (Sounds{"click", "BackBtn"}));
        EXPECT_EQ(manager->nextSceneName, c.reached);
        EXPECT_EQ(manager->sceneNameLayer, std::vector{SceneNameType::SelectRoom}) << "one entry popped";
        w.step(DoorWorld::kSwitchFrames);
        EXPECT_EQ(activeScene(), c.reached);
    }
}

// The overlay that a back switch waits for comes only once the interstitial advert closes. A
// second tap meanwhile is refused by the switch (it would pop the stack again); the button does
// not even play its sounds for it.
TEST(BackButton, ASecondTapBeforeTheOverlayShowsDoesNothing) {
    DoorWorld w;
    eng::AdvertSdk& sdk = AdvertService::Sdk();
    sdk.setPlaceholderMode(true);  // the advert stays up until the test closes it
    eng::AdOutcome fill;
    fill.loadDelay = std::chrono::milliseconds(0);
    sdk.script(eng::AdFormat::Interstitial, fill);
    eng::LogCapture log;
    AdMobInterstitialAds::InitInterstitialAds(1);
    for (int i = 0; i < 1000 && !log.contains("插屏加载success"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        w.step();
    }
    ASSERT_TRUE(log.contains("插屏加载success")) << "the advert never loaded";
    w.goIn(SceneNameType::Floor1);
    w.goIn(SceneNameType::Floor2);
    DontDestory* manager = DontDestory::Instance();
    const int shownBefore = w.switchesShown;
    w.sounds.clear();

    ASSERT_TRUE(w.tap(kButton));
    ASSERT_NE(sdk.placeholder(), nullptr) << "the advert is up";
    EXPECT_EQ(w.switchesShown, shownBefore) << "no overlay while the advert shows";
    ASSERT_TRUE(w.tap(kButton));
    w.step(10);
    ASSERT_TRUE(w.tap(kButton));
    EXPECT_EQ(w.soundsHeard(), (Sounds{"click", "BackBtn"})) << "the later taps are silent";
    EXPECT_EQ(manager->sceneNameLayer, (std::vector{SceneNameType::SelectRoom})) << "popped once";
    EXPECT_EQ(manager->nextSceneName, SceneNameType::Floor1);

    sdk.placeholder()->close();
    for (int i = 0; i < 1000 && w.switchesShown == shownBefore; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        w.step();
    }
    ASSERT_EQ(w.switchesShown, shownBefore + 1);
    w.step(DoorWorld::kSwitchFrames);
    EXPECT_EQ(activeScene(), SceneNameType::Floor1);
    EXPECT_EQ(w.switchesShown, shownBefore + 1) << "one switch";
    EXPECT_TRUE(button(w)->backBtn->interactable());
}

// Locked by scene code, the button ignores taps until the next overlay shows.
TEST(BackButton, LockedUntilTheNextOverlayShows) {
    DoorWorld w;
    w.goIn(SceneNameType::Floor1);
    Back_Btn* back = button(w);
    back->SetBtnCanUse(false);
    ASSERT_TRUE(w.tap(kButton));
    EXPECT_TRUE(w.sounds.empty());
    EXPECT_FALSE(DontDestory::Instance()->IsSwitching());

    w.goIn(SceneNameType::Floor2);
    EXPECT_TRUE(back->backBtn->interactable());
    ASSERT_TRUE(w.tap(kButton));
    EXPECT_EQ(w.soundsHeard(), (Sounds{"click", "BackBtn"}));
    w.step(DoorWorld::kSwitchFrames);
    EXPECT_EQ(activeScene(), SceneNameType::Floor1);
}

// Hidden in the lobby, where a tap on its place does nothing; shown on every floor.
TEST(BackButton, HiddenInTheLobbyShownOnFloors) {
    DoorWorld w;
    EXPECT_FALSE(w.find(kButton)->activeSelf());
    w.goIn(SceneNameType::Floor1);
    EXPECT_TRUE(w.find(kButton)->activeSelf());
    const auto place = eng::InputScript::screenPointOf(w.world().engine(), kButton);
    ASSERT_TRUE(place);
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::Nothing, false);
    w.step(DoorWorld::kSwitchFrames);
    ASSERT_EQ(activeScene(), SceneNameType::SelectRoom);
    EXPECT_FALSE(w.find(kButton)->activeSelf());
    w.sounds.clear();
    w.tapAt(*place);
    EXPECT_TRUE(w.sounds.empty());
    EXPECT_FALSE(DontDestory::Instance()->IsSwitching());
}

}  // namespace
