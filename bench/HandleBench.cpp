// Reading a field of 10,000 live components through their handles, with -> and with get(): the
// two must cost the same in an optimised build (only debug and sanitizer builds check ->).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/testing/TestWorld.h"

namespace {

class Counter : public eng::Behaviour {
public:
    int value = 1;
};

template <class Read>
void readThroughHandles(benchmark::State& state, Read read) {
    const auto count = static_cast<int>(state.range(0));
    eng::TestWorld world;
    std::vector<eng::Handle<Counter>> handles;
    for (int i = 0; i < count; ++i) handles.emplace_back(world.add<Counter>("C" + std::to_string(i)));
    for (auto _ : state) {
        long sum = 0;
        for (const auto& h : handles) sum += read(h);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["per handle"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void HandleArrow(benchmark::State& state) {
    readThroughHandles(state, [](const eng::Handle<Counter>& h) { return h->value; });
}
BENCHMARK(HandleArrow)->Arg(10000)->Unit(benchmark::kMicrosecond);

void HandleGet(benchmark::State& state) {
    readThroughHandles(state, [](const eng::Handle<Counter>& h) {
        const Counter* c = h.get();
        return c ? c->value : 0;
    });
}
BENCHMARK(HandleGet)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
