// The lobby's decorations: marquee lights that come on and go off one by one, flowers that pop
// up in a random order whenever their bed comes into view, floating things that bob by a random
// height and hold still while hidden, and a hanging star whose string's top stays put.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"

namespace {

// Every test steps 50 frames a second, so 0.1 s is five frames and a check made right after a step
// sees changes no finer than 0.02 s.
constexpr double kStep = 1.0 / 50.0;

nlohmann::json sprite(int order = 0) {
    return {{"type", "SpriteRenderer"}, {"sprite", "Sprites/Shell/Dark"}, {"sortingOrder", order}};
}

// Holds the world for one test. The screen size is set before the scene loads, and the camera at y
// 0 sees from -5.4 to 5.4, which decides what counts as in view below.
struct Decorations {
    // One decoration object (and a main camera to see it).
    explicit Decorations(const nlohmann::json& object) {
        eng::Screen::setSize(1280, 720);
        nlohmann::json all = nlohmann::json::array({object});
        all.push_back({{"name", "Main Camera"},
                       {"tag", "MainCamera"},
                       {"position", {0, 0, -20}},
                       {"components", {{{"type", "Camera"}, {"orthographicSize", 5.4}}}}});
        world.loadScene("Lobby", {{"objects", all}});
    }
    eng::GameObject* find(const std::string& path) { return world.find(path); }
    eng::TestWorld world{kStep};
};

TEST(LobbyDecoration, MarqueeLightsComeOnAndGoOffOneByOne) {
    nlohmann::json lights = nlohmann::json::array();
    // The lights start inactive, so any light found on was turned on by the component.
    for (int i = 0; i < 3; ++i) lights.push_back({{"name", "L" + std::to_string(i)}, {"active", false}});
    Decorations d(nlohmann::json(
        {{"name", "Marquee"},
         {"components",
          {{{"type", "SR_LightScroll"}, {"lights", {"Marquee/L0", "Marquee/L1", "Marquee/L2"}}}}},
         {"children", lights}}));
    // Reads each light's own active flag, left to right. The flag doesn't depend on the parent, so
    // "000" after the marquee is hidden means the lights themselves were turned off.
    auto state = [&] {
        std::string s;
        for (int i = 0; i < 3; ++i) s += d.find("Marquee/L" + std::to_string(i))->activeSelf() ? '1' : '0';
        return s;
    };
    // Seconds after the marquee is shown, and the lights then: 0.3 s a light, 0.5 s after a pass.
    const struct {
        double at;
        const char* lit;
    } timeline[] = {{0.1, "100"}, {0.4, "110"}, {0.7, "111"}, {1.3, "111"}, {1.5, "011"},
                    {1.8, "001"}, {2.1, "000"}, {2.7, "000"}, {2.9, "100"}};
    double now = 0;
    // Changes fall at 0, 0.3 and 0.6 s (on), 1.4, 1.7 and 2.0 s (off), then 2.8 s (on again): the
    // third light's 0.3 s ends at 0.9, and the pause of 0.5 gives 1.4. Each sample is 0.1 s away
    // from the nearest change, so a frame of rounding can't flip it.
    for (const auto& t : timeline) {
        d.world.stepSeconds(t.at - now);
        now = t.at;
        EXPECT_EQ(state(), t.lit) << "at " << t.at << " s";
    }
    // Now 3.4 s in, with the second pass under way. Some light must be on here, or the check after
    // hiding would prove nothing.
    d.world.stepSeconds(0.5);
    ASSERT_NE(state(), "000");
    d.find("Marquee")->setActive(false);
    EXPECT_EQ(state(), "000") << "hiding turns every light off";
    d.world.stepSeconds(1.0);
    d.find("Marquee")->setActive(true);
    d.world.step();
    EXPECT_EQ(state(), "100") << "shown again, it starts over";
}

TEST(LobbyDecoration, FlowersPopUpInANewRandomOrderEachTimeTheBedComesIntoView) {
    nlohmann::json flowers = nlohmann::json::array(), refs = nlohmann::json::array();
    for (int i = 0; i < 4; ++i) {
        flowers.push_back({{"name", "F" + std::to_string(i)}, {"components", {sprite(1)}}});
        refs.push_back("Bed/F" + std::to_string(i));
    }
    Decorations d(nlohmann::json({{"name", "Bed"},
                                  {"position", {0, -4, 0}},
                                  {"components", {sprite(), {{"type", "SR_ShowFlower"}, {"flowers", refs}}}},
                                  {"children", flowers}}));
    eng::GameObject* bed = d.find("Bed");
    // Lists the visible flowers by index, not by the order they popped up; the loop below works
    // that order out.
    auto shown = [&] {
        std::vector<int> out;
        for (int i = 0; i < 4; ++i)
            if (d.find("Bed/F" + std::to_string(i))->activeSelf()) out.push_back(i);
        return out;
    };
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        d.world.step(2);  // seen: the first flower pops at once
        std::vector<int> order;
        // One more flower must be up at each pass, about 0.2 s apart. Whichever index is not yet
        // in the order is the new one: {2}, then {0, 2}, gives the order 2, 0.
        for (int k = 1; k <= 4; ++k) {
            const std::vector<int> now = shown();
            ASSERT_EQ(now.size(), static_cast<std::size_t>(k));
            for (int f : now)
                if (std::find(order.begin(), order.end(), f) == order.end()) order.push_back(f);
            eng::Transform* newest = d.find("Bed/F" + std::to_string(order.back()))->transform();
            EXPECT_LT(newest->localScale().x, 0.5f) << "it grows from nothing";
            d.world.stepSeconds(0.2);
        }
        // Gives the last flower time to finish growing before full size is checked.
        d.world.stepSeconds(0.5);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(d.find("Bed/F" + std::to_string(i))->transform()->localScale().x, 1.0f, 1e-4f);
        orders.insert(order);
        // Far below the view's lower edge at -5.4. The flowers must be hidden again before the bed
        // returns, so that the next round starts from none.
        bed->transform()->setPosition({0, -40, 0});  // out of view
        d.world.step(2);
        EXPECT_TRUE(shown().empty());
        bed->transform()->setPosition({0, -4, 0});
    }
    // With 24 equally likely orders, six equal rounds would come up about once in eight million
    // runs.
    EXPECT_GT(orders.size(), 1u) << "the order is drawn anew";
}

TEST(LobbyDecoration, AFloatingThingBobsByARandomHeightAndHoldsStillWhileHidden) {
    Decorations d(nlohmann::json(
        {{"name", "Balloon"}, {"position", {0, 1, 0}}, {"components", {{{"type", "SR_FLoatThing"}}}}}));
    eng::Transform* t = d.find("Balloon")->transform();
    std::vector<float> path;  // y at the end of each frame, for 6.5 s: more than one swing up and down
    for (int i = 0; i < static_cast<int>(6.5 / kStep); ++i) {
        d.world.step();
        path.push_back(t->localPosition().y);
    }
    const auto top = std::max_element(path.begin(), path.end());
    const float rise = *top - 1;
    // path[0] is the height after one frame, so the frame count is the index plus one.
    const double topAt = static_cast<double>(top - path.begin() + 1) * kStep;
    EXPECT_GE(rise, 1.0f - 1e-3f);
    EXPECT_LE(rise, 2.0f + 1e-3f);
    EXPECT_NEAR(topAt, 1.5 * rise, 0.05);
    // The climb takes 1.5 s per unit of rise and the way down as long. A rise of 1.5 tops out at
    // 2.25 s and is back at 4.5 s, which is frame 225 and index 224. The largest rise, 2, needs 6
    // s and still fits in the path.
    const auto down = static_cast<std::size_t>(std::lround(3.0 * rise / kStep)) - 1;
    ASSERT_LT(down, path.size());
    EXPECT_NEAR(path[down], 1.0f, 0.02f) << "and back down after as long again";

    d.world.stepSeconds(0.4);
    d.find("Balloon")->setActive(false);
    const float held = t->localPosition().y;
    d.world.stepSeconds(1.0);
    EXPECT_FLOAT_EQ(t->localPosition().y, held);
    // No frame runs before the next check, so the return to the bottom must happen on activation
    // itself.
    d.find("Balloon")->setActive(true);
    EXPECT_NEAR(t->localPosition().y, 1.0f, 1e-4f) << "shown again, it starts from the bottom";
    // Half the climb time measured above, enough to show that the bobbing has resumed.
    d.world.stepSeconds(0.75 * rise);
    EXPECT_GT(t->localPosition().y, 1.2f);
}

TEST(LobbyDecoration, TheHangingStarBobsWhileItsStringsTopStaysPut) {
    Decorations d(nlohmann::json({{"name", "Star"},
                                  {"position", {0, 2, 0}},
                                  {"components", {sprite(), {{"type", "SR_StarFloat"}}}},
                                  {"children",
                                   {{{"name", "Xuanze2_81"},
                                     {"components",
                                      {{{"type", "SpriteRenderer"},
                                        {"sprite", "Sprites/Lobby/Hanging_String"},
                                        {"drawMode", "Tiled"},
                                        {"size", {0.04, 3}}}}}}}}}));
    eng::Transform* star = d.find("Star")->transform();
    eng::SpriteRenderer* string = d.find("Star/Xuanze2_81")->getComponent<eng::SpriteRenderer>();
    // Checked before any frame: loading alone puts the star 0.25 below its scene height of 2 and
    // lengthens the string from 3 to 3.25.
    EXPECT_NEAR(star->localPosition().y, 1.75f, 1e-4f);
    EXPECT_NEAR(string->size().y, 3.25f, 1e-4f);
    // Both start outside the star's range, so the first frame replaces them.
    float low = 10, high = -10;
    for (int i = 0; i < static_cast<int>(4.5 / kStep); ++i) {
        d.world.step();
        const float y = star->localPosition().y;
        low = std::min(low, y);
        high = std::max(high, y);
        // Height plus string length stays at the scene's 2 + 3. At the top of the swing, 2.25, the
        // string is 2.75 long.
        ASSERT_NEAR(y + string->size().y, 5.0f, 1e-3f) << "frame " << i;
        EXPECT_NEAR(string->size().x, 0.04f, 1e-6f);
    }
    EXPECT_NEAR(low, 1.75f, 0.01f);
    EXPECT_NEAR(high, 2.25f, 0.01f);
    d.find("Star")->setActive(false);
    EXPECT_NEAR(star->localPosition().y, 1.75f, 1e-4f) << "hidden, it is back at the bottom";
    EXPECT_NEAR(string->size().y, 3.25f, 1e-4f);
}

}  // namespace
