// A frame of the shipped Floor1 on the software renderer at 1280 x 720 and 2560 x 1440: the
// update, the drawing of the screen picture and its presentation, timed separately.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "engine/assets/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/services/DataPaths.h"
#include "engine/testing/TestWorld.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/MyGlobal.h"

namespace {

// Starts from the Main scene, moves to Floor1, then times each frame in three parts. Failing to
// get there skips the benchmark with an error instead of timing another room.
void BM_Floor1Frame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    // The process id keeps runs at the same time out of each other's data; the removal clears what
    // an earlier process with that id left.
    const auto dir = std::filesystem::temp_directory_path() / ("tt-floorbench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    eng::DataPaths::setDataDir(dir);
    eng::Log::setEnabled(false);
    eng::Screen::setSize(w, h);
    {
        eng::TestWorld world(1.0 / 60.0, true);
        eng::SceneFiles::install(world.engine().scenes());
        if (!world.engine().scenes().loadSceneNow("Main")) {
            state.SkipWithError("the Main scene does not load");
            return;
        }
        // 240 frames of 1/60 s give Main four seconds to start up before the floor change is asked
        // for.
        world.step(240);
        tt::DontDestory::Instance()->LoadSceneFakeAsync(tt::SceneNameType::Floor1, true);
        world.step(300);
        // The change is given 300 frames, five seconds, to finish, so arrival is checked and not
        // assumed.
        if (tt::MyGlobal::Instance()->ActiveScene_Enum != tt::SceneNameType::Floor1) {
            state.SkipWithError("Floor1 was not reached");
            return;
        }
        auto& render = world.engine().service<eng::RenderSystem>();
        // Drawing is left to the explicit renderFrame() below; otherwise step() could draw too and
        // its time would land in update.
        render.setAutoRender(false);
        render.setScreenEveryFrame(true);
        std::uint64_t calls = 0;
        // Drawn before the counts are read, so the first picture's uploads are not charged to the
        // run.
        render.renderFrame();
        const std::uint64_t uploadsBefore = render.device() ? render.device()->uploads() : 0;
        const std::uint64_t copiesBefore = render.device() ? render.device()->scaledCopiesMade() : 0;
        using Clock = std::chrono::steady_clock;
        double update = 0, draw = 0, present = 0;
        for (auto _ : state) {
            const auto t0 = Clock::now();
            world.step();
            const auto t1 = Clock::now();
            render.renderFrame();
            calls += render.lastDrawCalls();
            const auto t2 = Clock::now();
            render.present();
            const auto t3 = Clock::now();
            update += std::chrono::duration<double, std::milli>(t1 - t0).count();
            draw += std::chrono::duration<double, std::milli>(t2 - t1).count();
            present += std::chrono::duration<double, std::milli>(t3 - t2).count();
        }
        // Totals over all iterations become per-frame means: 120 ms over 60 frames gives 2 ms.
        const double n = static_cast<double>(state.iterations());
        state.counters["update_ms"] = update / n;
        state.counters["draw_ms"] = draw / n;
        state.counters["present_ms"] = present / n;
        state.counters["draw_calls"] = static_cast<double>(calls) / n;
        // Textures sent to the renderer again during the run: none, in a still room.
        state.counters["uploads"] =
            static_cast<double>(render.device() ? render.device()->uploads() - uploadsBefore : 0);
        // A total for the run like uploads, not a mean; both read 0 when there is no device.
        state.counters["scaled_copies"] =
            static_cast<double>(render.device() ? render.device()->scaledCopiesMade() - copiesBefore : 0);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Floor1Frame)->Args({1280, 720})->Args({2560, 1440})->Unit(benchmark::kMillisecond);

}  // namespace
