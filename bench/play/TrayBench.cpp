// Cost of a room's pack-up and return with eleven characters: leaving the room puts each into the
// tray with a placeholder (the strip making room every time), entering it again brings each back
// from its placeholder (the strip closing the gap every time), and the frame after removes the
// used placeholders.
#include <benchmark/benchmark.h>

#include "game/framework/core/MyEvent.h"
#include "play-tray/TrayWorld.h"

namespace {

const char* const kAnimals[] = {"mao", "lu",  "shizi", "tuzi",     "houzi",  "niao",
                                "gou", "zhu", "yang",  "xiongmao", "songshu"};

void BM_RoomPackUpAndReturnWithElevenCharacters(benchmark::State& state) {
    traytest::TrayWorld w({}, [](nlohmann::json& data) {
        float x = -15;
        for (const char* name : kAnimals) {
            traytest::TrayWorld::addTo(data, tt::SceneNameType::Floor1,
                                       traytest::TrayWorld::roomCharacter(name, {x, -3.6f, 0}, 1.2f));
            x += 3;
        }
    });
    // Every animal stands on the room's floor area, as a child leaves them.
    for (const char* name : kAnimals) w.chara(name)->HitVessel();
    w.seconds(1.0);
    tt::MyEvent* hub = tt::MyEvent::Instance();
    for (auto _ : state) {
        hub->_GetMyData();
        hub->_LoadSceneDone(tt::SceneNameType::Floor1);
        w.step();
    }
    benchmark::DoNotOptimize(w.strip());
    state.counters["per_character"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * std::size(kAnimals),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoomPackUpAndReturnWithElevenCharacters)->Unit(benchmark::kMicrosecond);

}  // namespace
