// Cost of a carried toy's drag frame (the hand hover walks the forty registered hands of twenty
// characters, front-most first, when the toy is over none of them) and of a hat's release offered
// to twenty characters that none takes (every owner's heads and hands are asked in turn).
#include <benchmark/benchmark.h>

#include "support/WearWorld.h"

namespace {

constexpr int kCharacters = 20;

void addCharacters(weartest::WearWorld& w) {
    for (int i = 0; i < kCharacters; ++i)
        w.character("C" + std::to_string(i),
                    {-19.0f + 2.0f * static_cast<float>(i), -3, 0.01f * static_cast<float>(i)});
}

void BM_HandHoverDragFrameOverTwentyCharacters(benchmark::State& state) {
    weartest::WearWorld w;
    addCharacters(w);
    tt::Toys* toy = w.toy("Toy", {0, 4, 0});
    toy->MyOnTouchDown.invoke();
    w.step();
    toy->transform()->setPosition({0, 3, -10});  // over nobody: every hand is looked at
    for (auto _ : state) toy->OnTouchDrag();
    benchmark::DoNotOptimize(toy->hand_Tf);
}
BENCHMARK(BM_HandHoverDragFrameOverTwentyCharacters)->Unit(benchmark::kMicrosecond);

void BM_HatReleaseOfferedToTwentyCharacters(benchmark::State& state) {
    weartest::WearWorld w;
    addCharacters(w);
    tt::TouShi* hat = w.wear("Hat", {0, 4, 0}, {tt::TouShiType::hat});
    hat->transform()->setPosition({0, 3, -10});  // over nobody
    bool taken = false;
    for (auto _ : state) taken = tt::HitSth::Instance()->HitCharaVessel(hat);
    benchmark::DoNotOptimize(taken);
}
BENCHMARK(BM_HatReleaseOfferedToTwentyCharacters)->Unit(benchmark::kMicrosecond);

}  // namespace
