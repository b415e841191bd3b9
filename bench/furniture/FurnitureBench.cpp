// Costs of a floor's furniture at its limit of 50 pieces (the five shipped Floor1 pieces, ten of
// each): saving the floor (records, the save record's JSON and its write to the settings store),
// and rebuilding it from the save record at the first entry until every piece has finished placing
// (made from its template, placed, outlined and hidden again).
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "furniture-core/FurnitureWorld.h"
#include "game/framework/save/SaveReadInfo.h"
#include "game/furniture/placement/FurnitureGlobal.h"

namespace {

using furnituretest::FurnitureWorld;
using tt::FurnitureSiteType;
using tt::furnitureType;
using tt::SceneNameType;

// Measures saving and rebuilding on the same fixture: fifty made-up records are stored for Floor1,
// and entering the floor turns them into live pieces. The save benchmark then saves that standing
// floor again and again. The rebuild benchmark tears the floor down untimed in each round, starts
// it from the stored records and steps the world until the pieces have settled. Both rely on the
// records being stored before the floor is entered.
std::vector<tt::furnitureData> fiftyPieces() {
    std::vector<tt::furnitureData> out;
    for (int i = 0; i < 50; ++i) {
        // Pieces are 16 / 50 = 0.32 units apart, running from x = -8 to 7.68 for i = 49. Since the
        // type repeats every five pieces, two of the same type are 1.6 units apart.
        const float x = -8.0f + 16.0f * static_cast<float>(i) / 50.0f;
        switch (i % 5) {
            case 0:
                out.push_back(FurnitureWorld::record(furnitureType::bedroom_ins_01,
                                                     FurnitureSiteType::OnGround, {x, -4.3f, -4.3f},
                                                     {2.5f, 0.4f}, {x, -4.1f, -4.3f}));
                break;
            case 1:
                out.push_back(FurnitureWorld::record(furnitureType::furniture_ins_01,
                                                     FurnitureSiteType::OnGround, {x, -4, -4}, {0.9f, 0.3f},
                                                     {x, -3.85f, -4}));
                break;
            case 2:
                out.push_back(FurnitureWorld::record(furnitureType::decorate_ins_01,
                                                     FurnitureSiteType::InGround, {x, -4.7f, -4.7f},
                                                     {2.6f, 0.7f}, {x, -4.7f, -4.7f}, "", -5));
                break;
            case 3:
                out.push_back(FurnitureWorld::record(furnitureType::decorate_ins_02,
                                                     FurnitureSiteType::FrontWall, {x, 1.2f, 0},
                                                     {1.2f, 0.96f}, {x, 1.2f, 0}));
                break;
            default:
                // The last argument names a parent under the floor, and floorOfFifty() adds
                // exactly that FurnitureFrame/Ceiling object to the scene. Change the two
                // together.
                out.push_back(FurnitureWorld::record(furnitureType::electrical_ins_01,
                                                     FurnitureSiteType::Ceiling, {x, 4.3f, 0}, {0.9f, 0.6f},
                                                     {x, 4.4f, 0}, "FurnitureFrame/Ceiling"));
        }
    }
    return out;
}

// The fixture floor with the shipped pieces and a frame like the shipped floors'.
std::unique_ptr<FurnitureWorld> floorOfFifty() {
    eng::Log::setEnabled(false);
    auto w = std::make_unique<FurnitureWorld>(
        std::filesystem::path{},
        [](nlohmann::json& scene) {
            // rfind with position 0 is a prefix test: "Floor1" matches, while a name with "Floor"
            // further in does not. An object without a name falls back to the empty string and is
            // passed over.
            for (auto& o : scene["objects"])
                if (o.value("name", "").rfind("Floor", 0) == 0)
                    o["children"].push_back(
                        {{"name", "FurnitureFrame"}, {"children", {{{"name", "Ceiling"}}}}});
        },
        false);
    w->store(SceneNameType::Floor1, fiftyPieces());
    return w;
}

// True once all fifty pieces exist and each has an outline that was made and then hidden, with the
// piece's collider switched off. A piece still waiting for its outline, or still showing it, makes
// the floor unfinished.
bool allPlaced(FurnitureWorld& w) {
    const auto pieces = w.pieces(SceneNameType::Floor1);
    // Without the count, a floor with no pieces yet would pass the loop below and end the rebuild
    // at once.
    if (pieces.size() != 50) return false;
    for (tt::Furniture* f : pieces)
        if (!f->border || f->border->gameObject()->activeSelf() || f->this_Coll()->enabled()) return false;
    return true;
}

void BM_SaveFloorOfFifty(benchmark::State& state) {
    auto w = floorOfFifty();
    w->goIn(SceneNameType::Floor1);
    tt::FurnitureSceneGlobal* registry = w->registry(SceneNameType::Floor1);
    // A floor with fewer pieces would make saving look cheaper than it is, so the run is marked as
    // failed instead.
    if (registry->createdFurnitureCount != 50) state.SkipWithError("the floor was not rebuilt whole");
    for (auto _ : state) {
        registry->SaveAllFurnitureData(SceneNameType::Floor1);
        benchmark::DoNotOptimize(tt::SaveReadInfo::Instance()->DataInfo().furnitureDatas.size());
    }
}
BENCHMARK(BM_SaveFloorOfFifty)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RebuildFloorOfFifty(benchmark::State& state) {
    auto w = floorOfFifty();
    w->goIn(SceneNameType::Floor1);
    tt::FurnitureSceneGlobal* registry = w->registry(SceneNameType::Floor1);
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Back to an unbuilt floor: no pieces, no outline kept for their types.
        for (tt::Furniture* f : w->pieces(SceneNameType::Floor1)) {
            // The registry lets go of the piece and the piece is marked while it still exists;
            // destroying its object comes last.
            registry->Forget(f);
            f->MarkDeleting();
            eng::destroy(f->gameObject());
        }
        // These are the five types fiftyPieces() uses. A type added there belongs here too, or its
        // outline template would survive into the next round and make that rebuild cheaper.
        for (auto type :
             {furnitureType::bedroom_ins_01, furnitureType::furniture_ins_01, furnitureType::decorate_ins_01,
              furnitureType::decorate_ins_02, furnitureType::electrical_ins_01})
            tt::FurnitureGlobal::Instance()->ForgetBorderTemplate(type);
        registry->createdFurnitureCount = 0;
        // This step falls in the paused part, so whatever the teardown leaves for the next frame
        // is not charged to the rebuild.
        w->step();
        state.ResumeTiming();
        registry->InitFurniture(SceneNameType::Floor1);
        int n = 0;
        // Placing takes several frames, so the measured time includes these whole world steps and
        // the allPlaced() checks between them. The limit of 100 keeps a piece that never settles
        // from hanging the run.
        while (!allPlaced(*w) && n < 100) {
            w->step();
            ++n;
        }
        // Overwritten each round, so the counter reports the steps of the last rebuild, not an
        // average.
        frames = n;
        if (n >= 100) state.SkipWithError("the pieces never finished placing");
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_RebuildFloorOfFifty)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
