// Lamps and the room darkness: a lamp's step at start and on each tap, the night share kept, the
// light row's order, timing and busy spell, and the animated lamp's transitions and replays.
#include <gtest/gtest.h>

#include "SwitchWorld.h"
#include "engine/anim/Armature.h"
#include "engine/physics/Collider.h"
#include "game/furniture/props/switch/OpenLight.h"
#include "game/furniture/props/switch/OpenLightDB.h"
#include "game/furniture/props/switch/OpenLightOrder.h"

using namespace switchtest;
using nlohmann::json;

namespace {

json lamp(const std::string& name, bool on) {
    return {{"name", name},
            {"components", {{{"type", "BoxCollider"}}, {{"type", "OpenLight"}}}},
            {"children", {{{"name", "Light"}, {"active", on}}}}};
}

}  // namespace

TEST(Lamps, AStepAtStartAndOneEachTapWithTheNightShareKept) {
    SwitchWorld w(json::array({lamp("Chandelier", false)}));
    EXPECT_NEAR(w.dark(), 0.05f, 1e-5) << "a lamp that starts off darkens the room one step";
    w.tap("Chandelier");
    EXPECT_TRUE(w.find("Chandelier/Light")->activeSelf());
    EXPECT_NEAR(w.dark(), 0.0f, 1e-5);
    EXPECT_EQ(w.playing("clickLight"), 1) << "playSound none: the click-light sound";
    w.tap("Chandelier");
    EXPECT_NEAR(w.dark(), 0.05f, 1e-5);

    auto* light = tt::MyGlobalLight::Instance();
    light->ChangeSunLight(true);
    w.tap("Chandelier");  // on again at night: the day part steps, the night share stays
    EXPECT_NEAR(light->dayDark, 0.0f, 1e-5);
    EXPECT_NEAR(light->endFade, light->stepA * light->dayNightMultiple, 1e-5);
    // No collider was added by the button's start-up hook: the prop carries its own.
    EXPECT_EQ(w.find("Chandelier")->getComponents<eng::Collider>().size(), 1u);

    SwitchWorld on(json::array({lamp("WallLamp", true)}));
    EXPECT_NEAR(on.dark(), 0.0f, 1e-5) << "a lamp that starts on lightens (held at 0)";
}

TEST(Lamps, TheLightRowSwitchesInOrderAndIgnoresTapsUntilItEnds) {
    json row = {{"name", "Row"}, {"components", {{{"type", "BoxCollider"}}}}, {"children", json::array()}};
    json lights = json::array();
    for (int i = 0; i < 5; ++i) {
        row["children"].push_back({{"name", "L" + std::to_string(i)}, {"active", false}});
        lights.push_back("Floor2/Row/L" + std::to_string(i));
    }
    row["components"].push_back({{"type", "OpenLightOrder"}, {"lightObjs", lights}});
    SwitchWorld w(json::array({row}));
    w.step(5);
    auto* order = w.get<tt::OpenLightOrder>("Row");
    ASSERT_TRUE(order);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(w.find("Row/L" + std::to_string(i))->activeSelf()) << "start run";
    EXPECT_TRUE(order->canClick);
    EXPECT_NEAR(w.dark(), 0.0f, 1e-5) << "the start run changes no darkness";

    w.tap("Row");
    EXPECT_NEAR(w.dark(), 0.05f, 1e-5);
    EXPECT_FALSE(order->canClick);
    auto lit = [&] {
        int n = 0;
        for (int i = 0; i < 5; ++i) n += w.find("Row/L" + std::to_string(i))->activeSelf();
        return n;
    };
    w.step();
    EXPECT_EQ(lit(), 4);  // the first at once
    w.seconds(0.3);       // 0.32 s: the second at 0.2
    EXPECT_EQ(lit(), 3);
    w.tap("Row");    // busy: a second run never starts (MyCollButton raises no click while busy)
    w.seconds(0.6);  // 0.92 s: all five off (the fifth at 0.8)
    EXPECT_EQ(lit(), 0);
    EXPECT_FALSE(order->canClick) << "busy until five spacings have passed";
    w.seconds(0.25);
    EXPECT_TRUE(order->canClick);
    EXPECT_NEAR(w.dark(), 0.05f, 1e-5) << "the refused tap stepped nothing";
}

TEST(Lamps, TheAnimatedLampPlaysItsTransitionsAndReplaysEachState) {
    json deskLamp = {{"name", "DeskLamp"},
                     {"components",
                      {{{"type", "BoxCollider"}},
                       {{"type", "MyCollButton"}},
                       {{"type", "OpenLightDB"},
                        {"toOpenName", "toOpen"},
                        {"openedName", "opened"},
                        {"toCloseName", "toClose"},
                        {"closedName", ""},
                        {"isCloseBackPlay", true}}}},
                     {"children", {{{"name", "Armature"}}}}};
    SwitchWorld w(json::array({deskLamp}));
    auto* arm = w.find("DeskLamp/Armature")->addComponent<eng::Armature>();
    arm->setData(SwitchWorld::lampData());
    // Started again now that the armature exists.
    auto* db = w.get<tt::OpenLightDB>("DeskLamp");
    db->start();
    EXPECT_EQ(arm->lastAnimationName(), "idle") << "no start name: the last animation";

    w.tap("DeskLamp");  // on -> off: darker, toClose played backward from its end
    EXPECT_NEAR(w.dark(), 0.05f, 1e-5);
    EXPECT_FALSE(db->isOpen);
    ASSERT_FALSE(arm->states().empty());
    EXPECT_EQ(arm->states().back().name, "toClose");
    EXPECT_LT(arm->states().back().timeScale, 0.0f);
    w.seconds(0.6);  // completed: off without closedName shows toOpen frozen on its first frame
    EXPECT_EQ(arm->lastAnimationName(), "toOpen");
    EXPECT_EQ(arm->states().back().timeScale, 0.0f);
    w.seconds(1.0);
    EXPECT_EQ(arm->lastAnimationName(), "toOpen") << "frozen: no completion";

    w.tap("DeskLamp");  // off -> on: lighter, toOpen forward, then opened again and again
    EXPECT_NEAR(w.dark(), 0.0f, 1e-5);
    EXPECT_GT(arm->states().back().timeScale, 0.0f);
    w.seconds(0.6);
    EXPECT_EQ(arm->lastAnimationName(), "opened");
    w.seconds(0.6);
    EXPECT_EQ(arm->lastAnimationName(), "opened");
}
