// The player idling: the title screen and the lobby in a 1280x720 window (SDL's dummy video and
// audio drivers), each iteration one whole paced frame: the window's events, the engine's frame
// with its drawing, the present and the wait for the next frame. "core_share" is the share of one
// core the process used over the run (CPU time over wall time); an idle screen should leave most
// of the core free.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>

#include "app/AppSession.h"
#include "app/FramePacer.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace {

void BM_PlayerIdle(benchmark::State& state, const char* scene, double settleSeconds) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    eng::Window::Options wo;
    auto window = eng::Window::open(wo, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    app::Options options;
    options.scene = scene;
    options.width = window->width();
    options.height = window->height();
    options.dataDir = (std::filesystem::temp_directory_path() / "tt-bench-player").string();
    app::AppSession session(options, std::make_unique<eng::WallClock>(0.1));
    session.engine().service<eng::Audio>().openDevice();
    if (!session.start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto& render = session.engine().service<eng::RenderSystem>();
    render.useRenderer(window->renderer());
    render.setScreenEveryFrame(true);
    app::FramePacer pacer(window->refreshRate());
    auto frame = [&] {
        window->pumpEvents();
        session.frame([] { return eng::Image{}; });
        render.present();
        if (!window->vsync()) pacer.wait();
    };
    // Past the logo and the loading, to the screen that idles.
    for (double t = 0; t < settleSeconds; t += pacer.interval()) frame();

    const std::clock_t cpu0 = std::clock();
    const auto wall0 = std::chrono::steady_clock::now();
    for (auto _ : state) frame();
    const double cpu = static_cast<double>(std::clock() - cpu0) / CLOCKS_PER_SEC;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    state.counters["core_share"] = wall > 0 ? cpu / wall : 0;
    state.counters["fps"] = wall > 0 ? static_cast<double>(state.iterations()) / wall : 0;
    session.engine().quit();
}

BENCHMARK_CAPTURE(BM_PlayerIdle, title, "Start", 8.0)
    ->Iterations(180)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlayerIdle, lobby, "Main", 2.0)
    ->Iterations(180)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
