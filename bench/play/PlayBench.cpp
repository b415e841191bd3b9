// Costs of the play core's per-frame work: one touch-routing frame over many touchable items with
// two fingers down, and one drop resolution against many vessels.
#include <benchmark/benchmark.h>

#include "play-goods/GoodsWorld.h"
#include "play-input/PlayWorld.h"

namespace {

void BM_RoutingFrameWithTwoFingers(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    playtest::PlayWorld w;
    for (int i = 0; i < count; ++i)
        w.addItem("Item" + std::to_string(i), {-15.0f + 30.0f * i / count, -2.0f + (i % 5) * 0.9f, 0});
    // Item i stands at x = -15 + 30 * i / count: with 200 items they are 0.15 apart, in five rows
    // from y = -2.0 to 1.6. Item 0 lies exactly where the first finger goes down.
    w.step();
    // One finger holds an item, the other pans the room.
    w.in().touchDown(0, w.screenOf({-15.0f, -2.0f, 0}));
    w.in().touchDown(1, {640, 600});
    w.step();
    float x = 640;
    for (auto _ : state) {
        // The finger moves on every iteration, so no timed frame has a resting touch: x climbs by
        // one to 701, then jumps back to 600.
        x = x > 700 ? 600 : x + 1;
        w.in().touchMove(1, {x, 600});
        w.step();
    }
    // Iterations times items, as an inverted rate, gives the seconds spent per item rather than
    // items per second.
    state.counters["per_item"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutingFrameWithTwoFingers)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_DropResolutionAgainstVessels(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    goodstest::GoodsWorld w;
    const std::vector<eng::Vector3> outline = {{-0.5f, 0, 0}, {0.5f, 0, 0}};
    for (int i = 0; i < count; ++i)
        w.vessel("Vessel" + std::to_string(i), {-20.0f + 40.0f * i / count, (i % 4) * 1.0f, 0}, outline,
                 {1, 1});
    // The vessels spread from x = -20 in steps of 40 / count (0.4 for 100), cycling through
    // heights 0 to 3; the toy is released among them at (0, 3).
    tt::Toys* toy = w.toy("Toy", {0, 3, 0});
    w.step();
    for (auto _ : state) {
        toy->HitVessel(eng::Vector2(0.0f, 3.0f));
        benchmark::DoNotOptimize(toy->parentVessel.get());
    }
    // Inverted as above: the time of one release divided by the number of vessels.
    state.counters["per_vessel"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DropResolutionAgainstVessels)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
