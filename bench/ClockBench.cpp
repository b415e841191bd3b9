// The cost of one tick of the digital clocks: a frame of one second in which the tick service
// reads the local time, every clock writes its time with the colon shown, and the previous
// tick's half-second writes hide the colons again; 100 clocks, as many as a busy building shows.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/TextMesh.h"
#include "engine/services/PlatformInfo.h"
#include "engine/testing/TestWorld.h"
#include "game/furniture/activities/TimeClockGlobal.h"
#include "game/furniture/activities/TimeClockItem.h"

namespace {

void DigitalClockTick(benchmark::State& state) {
    eng::Log::setEnabled(false);
    eng::TestWorld world(1.0);
    eng::LocalTime start;
    start.year = 2026;
    start.hour = 9;
    eng::PlatformInfo::setLocalTime(start);
    const int clocks = static_cast<int>(state.range(0));
    for (int i = 0; i < clocks; ++i) {
        eng::GameObject* o = world.create("Clock" + std::to_string(i));
        o->addComponent<eng::TextMesh>();
        o->addComponent<tt::TimeClockItem>();
    }
    world.step(2);
    int ticks = 0;
    const eng::Subscription counted =
        tt::TimeClockGlobal::Instance()->updateTime.subscribe([&ticks](const eng::LocalTime&) { ++ticks; });
    for (auto _ : state) world.step();
    state.counters["clocks"] = clocks;
    state.counters["ticks/frame"] = static_cast<double>(ticks) / static_cast<double>(state.iterations());
    eng::PlatformInfo::setLocalTime(std::nullopt);
}
BENCHMARK(DigitalClockTick)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
