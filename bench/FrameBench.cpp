// Cost of one frame with many live objects: each carries one updating behaviour and one frame
// task waiting on a timer, the common shape of a furnished floor.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/testing/TestWorld.h"

namespace {

class Spinner : public eng::Behaviour {
public:
    float angle = 0;
    void update() override { angle += 0.5f; }
    void start() override { startTask(wait()); }
    static eng::Task wait() {
        for (;;) co_await eng::waitForSeconds(1000.0);
    }
};

void BM_FrameWithObjects(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    eng::TestWorld world;
    for (int i = 0; i < count; ++i) world.add<Spinner>("Item" + std::to_string(i));
    world.step();  // starts everything
    for (auto _ : state) world.step();
    state.SetItemsProcessed(state.iterations() * count);
    // Seconds per object per frame (printed in the benchmark's time unit scale as s).
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
