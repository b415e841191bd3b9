// Writing an authoring file back after a set-up tool acted, on a scene file the size of a floor
// (the shipped Floor1 with everything standing in it, written out as plain objects): the snapshot of
// the prepared subtree (here the whole floor) and the write-back (reading the file again, putting the
// subtree in its place, writing it whole).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/TemplateWriter.h"
#include "engine/core/Log.h"
#include "engine/services/DataPaths.h"
#include "engine/testing/TestWorld.h"
#include "game/play/clothes/authoring/AuthoringSession.h"

namespace {

void BM_SceneWriteBackFloor(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    const auto dir = std::filesystem::temp_directory_path() / ("tt-writeback-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    eng::DataPaths::setDataDir(dir / "data");
    eng::Resources::setContentRoot(TOYTOWER_CONTENT_DIR);
    eng::Log::setEnabled(false);
    const auto source = dir / "Floor.scene.json";
    {
        // The floor as a plain scene file: every object of the floor spelled out.
        eng::TestWorld world(1.0 / 60.0, true);
        std::string why;
        if (!eng::SceneFiles::loadFileNow(
                world.engine().scenes(),
                std::filesystem::path(TOYTOWER_CONTENT_DIR) / "Resources/Prefabs/Floors/Floor1.prefab.json",
                why)) {
            state.SkipWithError(("Floor1 does not load: " + why).c_str());
            return;
        }
        eng::GameObject* floor = world.find("Floor1");
        std::string error;
        const auto data = floor ? eng::TemplateWriter::toSceneJson(*floor, error) : std::nullopt;
        if (!data) {
            state.SkipWithError(("Floor1 cannot be written: " + error).c_str());
            return;
        }
        std::ofstream(source) << nlohmann::json{{"objects", nlohmann::json::array({*data})}}.dump(1);
    }
    std::size_t bytes = std::filesystem::file_size(source);
    for (auto _ : state) {
        state.PauseTiming();
        {
            eng::TestWorld world(1.0 / 60.0, true);
            auto& session = world.engine().service<tt::AuthoringSession>();
            session.Enable(dir / "out");
            session.SetSourceFile(source);
            std::string why;
            eng::SceneFiles::loadFileNow(world.engine().scenes(), source, why);
            eng::GameObject* floor = world.find("Floor1");
            state.ResumeTiming();
            if (floor) session.NoteSetUp(tt::AuthoringSession::PlaceOf(*floor), *floor, "A3");
            if (!floor || !session.WriteOutputs()) {
                state.SkipWithError("the floor was not written back");
                break;
            }
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["file_kb"] = static_cast<double>(bytes) / 1024.0;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SceneWriteBackFloor)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
