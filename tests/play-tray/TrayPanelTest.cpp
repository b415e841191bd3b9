// The tray panel's timeline: it parks out of view, rises 223 canvas units in 0.5 s as the camera
// path sinks, closes by itself after 10 s without use (0.1 s wait, 0.5 s slide) and shows its open
// button again; every use of the strip restarts that wait; a quick close during a slide leaves it
// parked; the lobby hides it with its open button.
#include <gtest/gtest.h>

#include "TrayWorld.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/physics/BoxCollider.h"
#include "game/framework/core/MyEvent.h"
#include "game/play/characters/CharacterHand.h"
#include "game/play/goods/Toys.h"
#include "game/play/input/MoveCam.h"

using namespace tt;
using traytest::TrayWorld;

namespace {

constexpr float kStartY = -651.5f;  // the panel's place in the tray's data

float panelY(const TrayWorld& w) {
    return w.tray()->Panel()->localPosition().y;
}

bool openButtonShown(const TrayWorld& w) {
    return w.find("Main Camera/BanShi/Open_Btn")->activeSelf();
}

float camPathY() {
    return MoveCam::Instance()->camPath_Tf()->position().y;
}

void tapOpenButton(TrayWorld& w) {
    auto at = eng::InputScript::screenPointOf(w.world().engine(), "Main Camera/BanShi/Open_Btn");
    ASSERT_TRUE(at);
    w.in().touchDown(0, *at);
    w.step();
    w.in().touchUp(0, *at);
    w.step();
}

}  // namespace

TEST(TrayPanel, TheOpenButtonRaisesThePanelAndTheIdleCloseParksItAgainAfterTenSeconds) {
    TrayWorld w({TrayWorld::character("mao")});
    BanShi* tray = w.tray();
    EXPECT_FLOAT_EQ(tray->start_V3.y, kStartY);
    EXPECT_FLOAT_EQ(panelY(w), kStartY - 2000);
    EXPECT_TRUE(openButtonShown(w));
    EXPECT_FALSE(tray->isBanShiOpen);

    tapOpenButton(w);  // the tap's release frame opens it
    ASSERT_TRUE(tray->isBanShiOpen);
    EXPECT_FALSE(openButtonShown(w));
    w.seconds(0.5);
    EXPECT_NEAR(panelY(w), kStartY + 223, 1e-3);
    EXPECT_NEAR(camPathY(), -1.3f, 1e-3) << "the room's view moves up while the tray is open";

    w.seconds(9.4);  // 9.9 s since the open
    EXPECT_TRUE(tray->isBanShiOpen);
    EXPECT_NEAR(panelY(w), kStartY + 223, 1e-3);
    w.seconds(0.14);  // the close has begun and still waits its 0.1 s
    EXPECT_NEAR(panelY(w), kStartY + 223, 1e-3);
    EXPECT_FALSE(tray->close_Btn->enabled());
    EXPECT_FALSE(tray->close_Btn->interactable());
    w.seconds(0.3);
    EXPECT_LT(panelY(w), kStartY + 223);
    EXPECT_GT(panelY(w), kStartY);
    w.seconds(0.26);  // 10.6 s since the open
    EXPECT_FALSE(tray->isBanShiOpen);
    EXPECT_FLOAT_EQ(panelY(w), kStartY - 2000);
    EXPECT_TRUE(openButtonShown(w));
    EXPECT_TRUE(tray->close_Btn->enabled());
    EXPECT_TRUE(tray->close_Btn->interactable());
    EXPECT_NEAR(camPathY(), 0, 1e-3);
}

TEST(TrayPanel, EveryUseOfTheStripRestartsTheIdleClose) {
    TrayWorld w({TrayWorld::character("mao"), TrayWorld::character("lu")});
    BanShi* tray = w.tray();
    tray->OpenBanshi();
    struct Use {
        const char* what;
        std::function<void()> run;
    };
    const Use uses[] = {
        {"a press on the strip", [&] { w.strip()->onMouseDown(); }},
        {"a release on the strip", [&] { w.strip()->onMouseUp(); }},
        {"a touch of a character in the strip", [&] { w.chara("lu")->MouseDown(); }},
        {"an item given to a character in the strip",
         [&] {
             Character* lu = w.chara("lu");
             Toys* toy = w.world().create("Toy", w.room(SceneNameType::Floor1))->addComponent<Toys>();
             toy->gameObject()->addComponent<eng::BoxCollider>();
             lu->lArm_Hand->InVessel(toy, CharacterHand::kGivenScale, false);
             EXPECT_FALSE(toy->this_Coll()->enabled()) << "held in the tray, it cannot be taken";
         }},
    };
    w.seconds(8);
    for (const Use& use : uses) {
        SCOPED_TRACE(use.what);
        use.run();
        w.seconds(8);  // 16 s since the open at the end of the first round
        EXPECT_TRUE(tray->isBanShiOpen);
    }
    w.seconds(2.7);
    EXPECT_FALSE(tray->isBanShiOpen);
}

TEST(TrayPanel, AQuickCloseDuringTheIdleSlideLeavesThePanelParked) {
    TrayWorld w({TrayWorld::character("mao")});
    BanShi* tray = w.tray();
    tray->OpenBanshi();
    w.seconds(10.3);  // the idle close slides
    ASSERT_TRUE(tray->isBanShiOpen);
    MyEvent::Instance()->_GetMyData();  // a scene switch closes it at once
    w.step();
    EXPECT_FALSE(tray->isBanShiOpen);
    EXPECT_FLOAT_EQ(panelY(w), kStartY - 2000);
    for (int i = 0; i < 6; ++i) {
        w.seconds(0.1);
        EXPECT_FLOAT_EQ(panelY(w), kStartY - 2000) << "the earlier slide must not bring it back up";
    }
    EXPECT_TRUE(openButtonShown(w));
}

TEST(TrayPanel, TheLobbyClosesTheTrayAndHidesItsOpenButtonAndAFloorShowsItAgain) {
    TrayWorld w({TrayWorld::character("mao")});
    BanShi* tray = w.tray();
    tray->OpenBanshi();
    w.go(SceneNameType::SelectRoom, true);
    EXPECT_FALSE(tray->isBanShiOpen);
    EXPECT_FLOAT_EQ(panelY(w), kStartY - 2000);
    EXPECT_FALSE(openButtonShown(w));
    w.go(SceneNameType::Floor2, true);
    EXPECT_TRUE(openButtonShown(w));
}

TEST(TrayPanel, ATrayWithoutItsPartsSaysWhatIsMissingAndStillOpensAndCloses) {
    eng::LogCapture log;
    TrayWorld w({}, [](nlohmann::json& data) {
        auto& panel = data["objects"][0]["children"][2]["children"][1];
        panel["children"].erase(0);  // no close button, so no panel to slide either
    });
    EXPECT_TRUE(log.contains("Close_Btn"));
    EXPECT_TRUE(log.contains("no panel to slide"));
    EXPECT_TRUE(log.contains("starts empty"));
    EXPECT_FLOAT_EQ(w.strip()->defaultLocalY, 0);
    w.tray()->OpenBanshi();
    EXPECT_TRUE(w.tray()->isBanShiOpen);
    w.tray()->CloseBanShi(0.5f, 0.1f);
    EXPECT_FALSE(w.tray()->isBanShiOpen);
}
