// The shared loops: the fire of the room's fireplaces and each machine hum, kept while any active
// prop of their kind needs them and stopped by the last one going off, the room included.
#include <gtest/gtest.h>

#include "SwitchWorld.h"
#include "game/furniture/props/switch/Floor_Fire.h"
#include "game/furniture/props/switch/SwitchLoops.h"

using namespace switchtest;
using nlohmann::json;

namespace {

json fireplace(const std::string& name) {
    return {{"name", name},
            {"components", {{{"type", "BoxCollider"}}, {{"type", "Floor_Fire"}}}},
            {"children", {{{"name", "Opened"}, {"active", false}}, {{"name", "Closed"}}}}};
}

json machine(const std::string& name, const std::string& sound) {
    return {{"name", name}, {"components", {{{"type", "MechineBgSound"}, {"soundType", sound}}}}};
}

}  // namespace

TEST(Loops, TwoFireplacesShareOneFireLoop) {
    SwitchWorld w(json::array({fireplace("FireA"), fireplace("FireB")}));
    w.tap("FireA");
    w.tap("FireB");
    EXPECT_EQ(w.playing("fire"), 1) << "one loop for both";
    EXPECT_TRUE(w.find("FireA/Opened")->activeSelf());
    EXPECT_FALSE(w.find("FireA/Closed")->activeSelf());
    w.tap("FireA");
    EXPECT_EQ(w.playing("fire"), 1) << "the other still burns";
    EXPECT_EQ(w.playing("closeFire"), 1);
    w.tap("FireB");
    EXPECT_EQ(w.playing("fire"), 0);

    w.tap("FireA");  // open one, then hide it: no open fireplace is left active
    w.find("FireA")->setActive(false);
    EXPECT_EQ(w.playing("fire"), 0);
    w.find("FireA")->setActive(true);  // shown again while open: the loop comes back
    EXPECT_EQ(w.playing("fire"), 1);
    w.tap("FireB");
    w.world().find("Floor2")->setActive(false);  // the room itself goes off
    EXPECT_EQ(w.playing("fire"), 0);
    EXPECT_FALSE(tt::SwitchLoops::get().fire);
}

TEST(Loops, HumsOfTwoTypesKeepTheirOwnLoops) {
    SwitchWorld w(
        json::array({machine("Radio1", "radio"), machine("Radio2", "radio"), machine("Dryer", "dryer")}));
    EXPECT_EQ(w.playing("radio"), 1);
    EXPECT_EQ(w.playing("dryer"), 1);
    w.find("Radio1")->setActive(false);
    EXPECT_EQ(w.playing("radio"), 1) << "the second radio keeps the loop";
    w.find("Dryer")->setActive(false);
    EXPECT_EQ(w.playing("dryer"), 0);
    EXPECT_EQ(w.playing("radio"), 1);
    w.find("Radio1")->setActive(true);
    w.find("Dryer")->setActive(true);
    EXPECT_EQ(w.playing("radio"), 1) << "no second radio loop";
    w.world().find("Floor2")->setActive(false);
    EXPECT_EQ(w.playing("radio"), 0);
    EXPECT_EQ(w.playing("dryer"), 0);
}
