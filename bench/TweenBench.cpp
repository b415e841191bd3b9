// Per-frame cost of the animation runtime: updating 10,000 running tweens (per tween), the same
// with a frame task waiting for each of them, and advancing and posing 500 playing armatures (per
// armature).
#include <benchmark/benchmark.h>

#include "engine/anim/Armature.h"
#include "engine/assets/Resources.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tweens.h"

namespace {

void TweenUpdate(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    eng::TestWorld world;
    std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
    for (int i = 0; i < count; ++i) {
        eng::GameObject* o = world.create("T" + std::to_string(i));
        // Half move transforms, half drive plain values; all loop so they never end.
        if (i % 2 == 0) {
            eng::Tweens::move(o->transform(), eng::Vector3(1, 2, 0), 1.0f).setLoops(-1, eng::LoopType::Yoyo);
        } else {
            float* v = &values[static_cast<std::size_t>(i)];
            eng::Tweens::to([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f, o).setLoops(-1);
        }
    }
    for (auto _ : state) world.step();
    // Seconds per tween per frame (printed with a unit prefix, e.g. "85n").
    state.counters["per tween"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(TweenUpdate)->Arg(10000)->Unit(benchmark::kMicrosecond);

class Host : public eng::Behaviour {};

eng::Task waitFor(eng::Tween tween) {
    co_await tween;
}

// A frame in which every tween has a task waiting for it: the tween stage plus the task step that
// looks at each waiting task.
void TweenUpdateWithWaiters(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    eng::TestWorld world;
    auto* host = world.add<Host>("Host");
    for (int i = 0; i < count; ++i) {
        eng::GameObject* o = world.create("T" + std::to_string(i));
        eng::Tween t =
            eng::Tweens::move(o->transform(), eng::Vector3(1, 2, 0), 1.0f).setLoops(-1, eng::LoopType::Yoyo);
        host->startTask(waitFor(t));
    }
    for (auto _ : state) world.step();
    state.counters["per tween"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(TweenUpdateWithWaiters)->Arg(10000)->Unit(benchmark::kMicrosecond);

void ArmatureUpdate(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    eng::TestWorld world;
    auto data = eng::Resources::load<eng::ArmatureData>("EngineSamples/Swing");
    std::vector<eng::Armature*> armatures;
    for (int i = 0; i < count; ++i) {
        auto* a = world.add<eng::Armature>("A" + std::to_string(i));
        a->setData(data);
        a->play(i % 2 ? "idle" : "blink", 0);
        armatures.push_back(a);
    }
    for (auto _ : state)
        for (eng::Armature* a : armatures) a->advanceTime(1.0f / 60.0f);
    state.counters["per armature"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(ArmatureUpdate)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
