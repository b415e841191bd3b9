// Costs of a panel goods (a panel toy): its release over 100 floor areas and seats, all under the
// drop point and resolved by the character drop rule (the toy is taken out again between
// releases, untimed), and one drag frame within reach of the delete tool while the panel is open
// (the glide onto the tool restarted).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "furniture-panelgoods/PanelGoodsWorld.h"
#include "game/furniture/panel/goods/Toys_F.h"

namespace {

using panelgoodstest::PanelGoodsWorld;
using tt::_MyTitleEnum;

void BM_PanelGoodsReleaseOver100AreasAndSeats(benchmark::State& state) {
    eng::Log::setEnabled(false);
    PanelGoodsWorld w;
    for (int i = 0; i < 100; ++i) {
        const bool seat = i % 2 == 1;
        const float y = -3.0f + 0.05f * static_cast<float>(i);
        w.floor().vessel((seat ? "Seat" : "Area") + std::to_string(i),
                         seat ? _MyTitleEnum::chair : _MyTitleEnum::groundVessel,
                         {0, y, static_cast<float>(i % 10) * 0.1f}, 4, {8, 0.5f}, {0, -0.25f});
    }
    tt::Toys_F* toy = w.goods<tt::Toys_F>("Ball", {0, 4, 0});
    w.step();
    for (auto _ : state) {
        state.PauseTiming();
        toy->MouseDown();
        toy->transform()->setPosition({0.5f, 4, toy->transform()->position().z});
        state.ResumeTiming();
        toy->MouseUp();
        benchmark::DoNotOptimize(toy->parentVessel.get());
        state.PauseTiming();
        toy->OutVessel();
        toy->KillTweens();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PanelGoodsReleaseOver100AreasAndSeats);

void BM_PanelGoodsDragFrameNearTheTool(benchmark::State& state) {
    eng::Log::setEnabled(false);
    PanelGoodsWorld w;
    w.setEditing(true);
    tt::Toys_F* toy = w.goods<tt::Toys_F>("Ball", {0, 0, 0});
    w.press(toy);
    const eng::Vector3 at = w.toolAt();
    float dx = 0;
    for (auto _ : state) {
        dx = dx > 2.5f ? 0.0f : dx + 0.01f;
        toy->touchPos_W = {at.x + dx, at.y, toy->transform()->position().z};
        toy->DragMove();
        toy->OnTouchDrag();
        benchmark::DoNotOptimize(toy->isReadyDel);
    }
}
BENCHMARK(BM_PanelGoodsDragFrameNearTheTool);

}  // namespace
