// Cost of one floor-clothes release among fifty wearers: every outfit slot of the scene is sorted
// by depth and tested for reach, the one at the back is dressed (its parts drawn from the layout,
// the change sounds, its smile) and the used clothes go back to the pool.
#include <benchmark/benchmark.h>

#include "ClothesWorld.h"
#include "game/play/clothes/ClothesSwap.h"

namespace {

constexpr int kWearers = 50;

void BM_FloorClothesReleaseAmongFiftyWearers(benchmark::State& state) {
    clothestest::ClothesWorld w;
    tt::Character* last = nullptr;
    for (int i = 0; i < kWearers; ++i)
        last = w.character("W" + std::to_string(i), {-19.0f + 0.75f * static_cast<float>(i), -3,
                                                     -0.01f * static_cast<float>(kWearers - i)});
    const eng::Vector3 target = last->setClothes->forHitPoint->position();
    for (auto _ : state) {
        state.PauseTiming();
        last->setClothes->UndressClothes();  // nothing to drop: the release alone is timed
        tt::UndressedClothes* clothes = tt::ClothesSwap::TakeFloorClothes("pyjama", target);
        clothes->transform()->setPosition(
            target - (clothes->clothesColl->bounds().center - clothes->transform()->position()));
        state.ResumeTiming();
        clothes->MouseUp();
    }
    benchmark::DoNotOptimize(last->setClothes->clothesName);
}
BENCHMARK(BM_FloorClothesReleaseAmongFiftyWearers)->Unit(benchmark::kMicrosecond);

}  // namespace
