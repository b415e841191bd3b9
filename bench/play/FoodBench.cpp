// Cost of a full cup's drag frame (the hand search and the mouth search over the registered mouths
// of twenty characters) and of a cookie's release offered to twenty characters when none of them
// takes it (every owner's direct slots are asked in turn).
#include <benchmark/benchmark.h>

#include "FoodWorld.h"
#include "game/play/goods/HitSth.h"

namespace {

constexpr int kCharacters = 20;

void addCharacters(foodtest::FoodWorld& w) {
    for (int i = 0; i < kCharacters; ++i)
        w.character("C" + std::to_string(i),
                    {-19.0f + 2.0f * static_cast<float>(i), -3, 0.01f * static_cast<float>(i)},
                    {tt::FoodEnum::water});  // none drinks, so every mouth is looked at
}

void BM_CupDragFrameOverTwentyCharacters(benchmark::State& state) {
    foodtest::FoodWorld w;
    addCharacters(w);
    tt::Cup* cup = w.cup("Cup", {0, 4, 0}, {"water"}, "water");
    cup->MyOnTouchDown.invoke();
    w.step();
    cup->transform()->setPosition({1, -1.2f, -10});  // over a mouth that refuses water
    for (auto _ : state) cup->OnTouchDrag();
    benchmark::DoNotOptimize(cup->isEmpty);
}
BENCHMARK(BM_CupDragFrameOverTwentyCharacters)->Unit(benchmark::kMicrosecond);

void BM_ReleaseOfferedToTwentyCharacters(benchmark::State& state) {
    foodtest::FoodWorld w;
    addCharacters(w);
    foodtest::CountingFood* cookie = w.food("Cookie", {0, 4, 0});
    cookie->transform()->setPosition({0, 3, -10});  // over nobody
    bool taken = false;
    for (auto _ : state) taken = tt::HitSth::Instance()->HitCharaVessel(cookie);
    benchmark::DoNotOptimize(taken);
}
BENCHMARK(BM_ReleaseOfferedToTwentyCharacters)->Unit(benchmark::kMicrosecond);

}  // namespace
