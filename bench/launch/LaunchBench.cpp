// Start-up as a child meets it: the program's own session from launch (a fresh data folder, the
// start scene with the logo and the title) through the start button and the loader to the first
// drawn frame of the lobby. Run with the descriptor cache off (every sprite descriptor drawn as
// its scene loads, as start-up worked before the cache) and on (each picture drawn once per size,
// when first shown).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "app/AppSession.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteDescriptorCache.h"

namespace {

std::filesystem::path benchDir() {
    return std::filesystem::temp_directory_path() / ("toytower-launch-bench-" + std::to_string(::getpid()));
}

// The title's intro has played by 7 s; then the start button.
std::filesystem::path writeScript(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    const auto file = dir / "to-lobby.json";
    std::ofstream(file) << R"([{"wait": 7.0}, {"tap": "UI/StartBtn"}, {"wait": 60.0}])";
    return file;
}

void BM_LaunchToFirstLobbyFrame(benchmark::State& state) {
    const bool cached = state.range(0) == 1;
    const auto dir = benchDir();
    const auto script = writeScript(dir);
    int drawn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dir / "data");
        app::Options options;
        options.headless = true;
        options.scene = "Start";
        options.dataDir = (dir / "data").string();
        options.script = script.string();
        state.ResumeTiming();

        app::AppSession session(options, std::make_unique<eng::FixedClock>(1.0 / 60.0));
        session.engine().service<eng::SpriteDescriptorCache>().setEnabled(cached);
        std::string error;
        if (!session.start(error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        auto& render = session.engine().service<eng::RenderSystem>();
        auto capture = [&render] { return render.captureScreen(); };
        eng::SceneManager& scenes = session.engine().scenes();
        long frames = 0;
        while (!(scenes.find("Main") && !scenes.find("Loading")) && frames < 6000) {
            session.frame(capture);
            ++frames;
        }
        if (frames >= 6000) {
            state.SkipWithError("the lobby was not reached");
            break;
        }
        session.frame(capture);
        const eng::Image lobby = capture();
        benchmark::DoNotOptimize(lobby.pixels.data());
        drawn = session.engine().service<eng::SpriteDescriptorCache>().drawn();

        state.PauseTiming();
        session.engine().quit();
        state.ResumeTiming();
    }
    state.counters["pictures_drawn_by_cache"] = drawn;
    state.SetLabel(cached ? "descriptor cache on" : "descriptor cache off: every descriptor drawn at load");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LaunchToFirstLobbyFrame)
    ->ArgName("cache")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
