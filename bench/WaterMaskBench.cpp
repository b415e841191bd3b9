// Drawing the shipped Floor3 at 1280 x 720 with a character and five goods in view, drawn plain
// and drawn through the pond's water mask (each sprite split at its water line, the part below
// tinted): the frame's update and drawing, timed separately.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/assets/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/services/DataPaths.h"
#include "engine/testing/TestWorld.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/containers/WaterVessel.h"

namespace {

// Starts the game on an empty data directory, goes from the Main scene to Floor3, places the
// character and goods by hand, and then measures a step and a drawn frame in each iteration. The
// argument decides only whether the sprites are handed to the pond's WaterVessel before the loop,
// so the difference between the two runs is the cost of the mask. The benchmark's own time covers
// both halves; the counters give each half's average in milliseconds.
void BM_Floor3WaterMask(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    const bool masked = state.range(0) != 0;
    const auto dir = std::filesystem::temp_directory_path() / ("tt-waterbench-" + std::to_string(::getpid()));
    // The name depends only on the process id, so the plain and masked runs share it; clearing it
    // first gives each an empty directory.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    eng::DataPaths::setDataDir(dir);
    eng::Log::setEnabled(false);
    eng::Screen::setSize(1280, 720);
    {
        eng::TestWorld world(1.0 / 60.0, true);
        eng::SceneFiles::install(world.engine().scenes());
        if (!world.engine().scenes().loadSceneNow("Main")) {
            state.SkipWithError("the Main scene does not load");
            return;
        }
        world.step(240);
        tt::DontDestory::Instance()->LoadSceneFakeAsync(tt::SceneNameType::Floor3, true);
        // The floor change is spread over frames, so it gets 300 steps to finish; the check on the
        // active scene below stops the run if it did not.
        world.step(300);
        auto& engine = world.engine();
        eng::GameObject* pond = engine.find("Floor3/SeaPond/Pond");
        eng::GameObject* chara = engine.find("houzi", true);
        if (!pond || !chara || tt::MyGlobal::Instance()->ActiveScene_Enum != tt::SceneNameType::Floor3) {
            state.SkipWithError("Floor3 with its pond and houzi was not reached");
            return;
        }
        // The camera stands at the room's left end: bring the character and five goods into view.
        const char* goods[] = {"Floor3/Shelf/Toy_Duck", "Floor3/Shelf/Toy_Car", "Floor3/SeaPond/Toy_Duck",
                               "Floor3/PlayToy1", "Floor3/PlayToy2"};
        chara->transform()->setPosition({-3, -3.6f, -3.6f});
        // The goods stand 2.2 units apart, at x = -8, -5.8, -3.6, -1.4 and 0.8.
        float x = -8;
        for (const char* path : goods) {
            eng::GameObject* g = engine.find(path);
            if (!g) {
                state.SkipWithError((std::string("no ") + path).c_str());
                return;
            }
            g->transform()->setPosition({x, -3.0f, -3.5f});
            x += 2.2f;
        }
        if (masked) {
            // The character's water line is measured from its own height, so it must be placed
            // first. The goods stand at y = -3.0 and share a fixed line at -2.8, 0.2 above their
            // positions.
            auto* water = pond->getComponent<tt::WaterVessel>();
            water->DrawUnderWater(chara, chara->transform()->position().y + tt::WaterVessel::kCharacterDepth);
            for (const char* path : goods) water->DrawUnderWater(engine.find(path), -2.8f);
        }
        auto& render = engine.service<eng::RenderSystem>();
        // With automatic drawing off, the picture is left to the explicit renderFrame() calls,
        // which lets the step and the drawing be timed apart.
        render.setAutoRender(false);
        render.setScreenEveryFrame(true);
        // One frame is drawn untimed, so that work done only at the first draw stays out of the
        // averages.
        render.renderFrame();
        using Clock = std::chrono::steady_clock;
        double update = 0, draw = 0;
        for (auto _ : state) {
            const auto t0 = Clock::now();
            world.step();
            const auto t1 = Clock::now();
            render.renderFrame();
            const auto t2 = Clock::now();
            update += std::chrono::duration<double, std::milli>(t1 - t0).count();
            draw += std::chrono::duration<double, std::milli>(t2 - t1).count();
        }
        const double n = static_cast<double>(state.iterations());
        state.counters["update_ms"] = update / n;
        state.counters["draw_ms"] = draw / n;
    }
    // The inner block has ended, so the world is destroyed before its data directory is removed.
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_Floor3WaterMask)->ArgName("masked")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
