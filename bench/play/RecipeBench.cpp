// Cost of one recipe release (a meatball let go on a burger base) and of one stacking release (a
// burger piece let go on a base) with 200 food colliders registered under the partner kind: the
// registry is sorted and searched, the two foods start shrinking or the layer is added, and the
// piece starts its respawn. Between releases the untimed part puts everything back.
#include <benchmark/benchmark.h>

#include "RecipeWorld.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/goods/HitSth.h"

namespace {

constexpr int kColliders = 200;

// kColliders - 1 bases far from the release point, at depths that keep the sort busy, and one at
// the release point behind all of them.
tt::StackFood_StackTarget* addBases(recipetest::RecipeWorld& w) {
    for (int i = 0; i < kColliders - 1; ++i)
        w.base("Base" + std::to_string(i),
               {-19.0f + 0.19f * static_cast<float>(i), 3.0f, 0.001f * static_cast<float>((i * 37) % 101)});
    return w.base("Target", {0, -3, 1.0f});
}

void BM_RecipeReleaseAgainst200Colliders(benchmark::State& state) {
    recipetest::RecipeWorld w;
    tt::StackFood_StackTarget* target = addBases(w);
    tt::Food* meatball = w.plain("Meatball", {5, -3, 0}, tt::FoodEnum::hamburger_Piece);
    tt::HitSth* hit = tt::HitSth::Instance();
    const auto smoke = tt::MyGlobal::Instance()->Smoke_Food();
    bool combined = false;
    for (auto _ : state) {
        meatball->transform()->setPosition({0, -2.8f, -10});
        combined = hit->_CompoundFood(meatball->this_Coll(), meatball->compoundTarget, smoke);
        state.PauseTiming();
        for (tt::Goods* g : {static_cast<tt::Goods*>(meatball), static_cast<tt::Goods*>(target)}) {
            g->KillTweens();  // the pending result is dropped with the carried food's shrink
            g->this_Coll()->setEnabled(true);
            g->transform()->setLocalScale(eng::Vector3(1.0f));
        }
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(combined);
}
BENCHMARK(BM_RecipeReleaseAgainst200Colliders)->Unit(benchmark::kMicrosecond);

void BM_StackReleaseAgainst200Colliders(benchmark::State& state) {
    recipetest::RecipeWorld w;
    tt::StackFood_StackTarget* target = addBases(w);
    tt::StackFood_FoodItem* piece = w.piece("Piece", {5, -3, 0});
    tt::HitSth* hit = tt::HitSth::Instance();
    const auto smoke = tt::MyGlobal::Instance()->Smoke_Food();
    bool stacked = false;
    for (auto _ : state) {
        piece->transform()->setPosition({0, -2.8f, -10});
        stacked = hit->_StackFood(piece, smoke);
        state.PauseTiming();
        piece->KillTweens();
        piece->this_Coll()->setEnabled(true);
        target->RebuildAndInVessel();  // back to no layers
        target->KillTweens();
        target->this_Coll()->setEnabled(true);
        target->transform()->setLocalScale(eng::Vector3(1.0f));
        w.step();  // the old layers go
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(stacked);
}
BENCHMARK(BM_StackReleaseAgainst200Colliders)->Unit(benchmark::kMicrosecond);

}  // namespace
