// Switch props: deactivating (and re-activating, untimed) a room of 5,000 objects that holds 20
// open fireplaces and 20 humming machines; every disable asks whether another active prop of its
// kind still needs the shared loop.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/testing/TestWorld.h"
#include "game/furniture/props/switch/Floor_Fire.h"

namespace {

using nlohmann::json;

// Builds the room as JSON, loads it and steps the world twice, so that the objects have been
// through their first frames before anything is measured. The loop then times only the call that
// switches off the Room root, with no step or drawing inside it. The object count is kept while
// the JSON grows and is reported as a counter.
void BM_DeactivateRoomWithFiresAndHums(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    eng::Screen::setSize(1280, 720);
    eng::TestWorld world(1.0 / 60.0);
    world.engine().service<eng::RenderSystem>().setAutoRender(false);
    json room = {{"name", "Room"}, {"children", json::array()}};
    const char* hums[] = {"radio", "dryer"};
    int objects = 1;
    for (int i = 0; i < 20; ++i) {
        room["children"].push_back(
            {{"name", "Fire" + std::to_string(i)},
             {"components", {{{"type", "BoxCollider"}}, {{"type", "Floor_Fire"}, {"isOpened", true}}}},
             {"children", {{{"name", "Opened"}}, {{"name", "Closed"}, {"active", false}}}}});
        room["children"].push_back(
            {{"name", "Hum" + std::to_string(i)},
             {"components", {{{"type", "MechineBgSound"}, {"soundType", hums[i % 2]}}}}});
        // Fire, its two children and Hum make 4 a round, so the loop ends at 1 + 20 * 4 = 81.
        objects += 4;
    }
    for (int g = 0; objects < 5000; ++g) {
        json group = {{"name", "G" + std::to_string(g)}, {"children", json::array()}};
        ++objects;
        // Testing the total here too cuts the last group short: 98 groups of 50 bring 81 to 4,981,
        // and the 99th adds itself and 18 children to reach 5,000.
        for (int k = 0; k < 49 && objects < 5000; ++k, ++objects)
            group["children"].push_back({{"name", "O" + std::to_string(k)}});
        room["children"].push_back(group);
    }
    world.loadScene("Main", {{"objects", {room}}});
    world.step(2);
    eng::GameObject* r = world.find("Room");
    for (auto _ : state) {
        r->setActive(false);
        state.PauseTiming();
        // The next round needs an active room to switch off.
        r->setActive(true);
        state.ResumeTiming();
    }
    state.counters["objects"] = objects;
}
BENCHMARK(BM_DeactivateRoomWithFiresAndHums)->Unit(benchmark::kMicrosecond);

}  // namespace
