// Cost of the overlap solver on a full floor: 10, 30 and 50 standing pieces in rows, and a dropped
// box as large as the rows, so it overlaps every one of them; each run asks for every way to push
// it clear and checks each against every placed box.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "furniture-placement/PlacementWorld.h"
#include "game/furniture/placement/Room.h"

namespace {

void BM_Try2PlaceOverlappingEveryPiece(benchmark::State& state) {
    const int pieces = static_cast<int>(state.range(0));
    placementtest::PlacementWorld w;
    constexpr int kPerRow = 10;
    const int rows = (pieces + kPerRow - 1) / kPerRow;
    for (int i = 0; i < pieces; ++i) {
        const float x = static_cast<float>(i % kPerRow), y = 0.5f * static_cast<float>(i / kPerRow);
        w.placedBox(eng::Bounds(eng::Vector3(x, y, 0), eng::Vector3(0.8f, 0.3f, 0)));
    }
    const eng::Bounds dropped(eng::Vector3(4.5f, 0.25f * static_cast<float>(rows - 1), 0),
                              eng::Vector3(kPerRow, 0.5f * static_cast<float>(rows), 0));
    eng::LogCapture quiet;
    tt::Room* room = tt::Room::Instance();
    std::size_t ways = 0;
    for (auto _ : state) {
        const auto found = room->try2Place(dropped, tt::FurnitureSiteType::OnGround);
        ways = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["overlapped"] = static_cast<double>(room->HitAllFurnitureColl(dropped).size());
    state.counters["ways"] = static_cast<double>(ways);
}
BENCHMARK(BM_Try2PlaceOverlappingEveryPiece)->Arg(10)->Arg(30)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
