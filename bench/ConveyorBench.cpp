// Room vessels: one frame (the tween and task stages included; nothing drawn) of a conveyor belt
// carrying 30 goods along a sloped path, each on its own leg; a goods at the end starts again.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/testing/TestWorld.h"
#include "game/furniture/props/vessels/ConveyorVessel.h"
#include "game/play/goods/Goods.h"

namespace {

using nlohmann::json;

void BM_ConveyorFrameWith30Goods(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    eng::Screen::setSize(1280, 720);
    eng::TestWorld world(1.0 / 60.0);
    world.engine().service<eng::RenderSystem>().setAutoRender(false);
    constexpr int kPoints = 200;
    constexpr int kGoods = 30;
    json belt = {
        {"name", "Belt"},
        {"components",
         {{{"type", "BoxCollider2D"}, {"size", {kPoints, 2}}},
          {{"type", "ConveyorVessel"}, {"Mytitle", "rock"}, {"pointCount", kPoints}, {"speed", 0.5}}}},
        {"children", json::array()}};
    for (int i = 0; i < kPoints; ++i)
        belt["children"].push_back({{"name", "P" + std::to_string(i)}, {"position", {i, (i % 7) * 0.1, 0}}});
    json objects = json::array({belt});
    for (int i = 0; i < kGoods; ++i)
        objects.push_back({{"name", "Crate" + std::to_string(i)},
                           {"position", {i * 2.0 + 0.5, 1, 0}},
                           {"components",
                            {{{"type", "SpriteRenderer"}},
                             {{"type", "BoxCollider"}, {"size", {0.6, 0.6, 1}}},
                             {{"type", "Toys"}, {"hitTitles", {"rock"}}},
                             {{"type", "DragMoveCam"}}}}});
    world.loadScene("Main", {{"objects", objects}});
    world.step(2);
    auto* conveyor = world.find("Belt")->getComponent<tt::ConveyorVessel>();
    // A goods at the end rides again from the start, so every frame measured carries 30 riders.
    conveyor->onMoveFinished.addListener([conveyor](const eng::Handle<tt::Goods>& g) {
        if (g) conveyor->MoveToNext(g->transform(), g.get(), 0);
    });
    for (int i = 0; i < kGoods; ++i) {
        auto* goods = world.find("Crate" + std::to_string(i))->getComponent<tt::Goods>();
        conveyor->InVessel(goods, goods->transform()->position());
    }
    world.step(30);  // every snap done: all 30 are riding
    for (auto _ : state) world.step(1);
    state.counters["goods"] = conveyor->itemCount;
}
BENCHMARK(BM_ConveyorFrameWith30Goods)->Unit(benchmark::kMicrosecond);

}  // namespace
