// Finger painting: one stamp on a 1024 x 512 texture board at radius 8 and 50, a whole frame
// of a 100-pixel drag at radius 50 (201 stamps through the camera), and a drawn frame of a line
// board that holds 2,000 points, next to the same frame with the board empty.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/testing/TestWorld.h"
#include "game/furniture/props/painting/Paint.h"
#include "game/furniture/props/painting/Paint_LineRenderer.h"

namespace {

using nlohmann::json;

constexpr int kBoardW = 1024;
constexpr int kBoardH = 512;

// The main camera at 72 pixels a unit over 1280 x 720, the pan, a 1024 x 512 texture board with
// one screen pixel a texture pixel, centred on the screen, and a 12 x 6 unit line board behind it.
struct Board {
    eng::TestWorld world{1.0 / 60.0};

    Board() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        eng::Screen::setSize(1280, 720);
        const float px = 1.0f / 72.0f;
        json objects = json::array();
        objects.push_back({{"name", "Main Camera"},
                           {"tag", "MainCamera"},
                           {"position", {0, 0, -10}},
                           {"components", {{{"type", "Camera"}, {"orthographicSize", 5}}}}});
        objects.push_back(
            {{"name", "Global"},
             {"components", {{{"type", "MyGlobal"}, {"sceneObj", {"Floor5"}}}, {{"type", "MoveCam"}}}}});
        json board = {
            {"name", "Board"},
            {"scale", {px, px, 1}},
            {"components",
             {{{"type", "RectTransform"}, {"sizeDelta", {kBoardW, kBoardH}}},
              {{"type", "Canvas"}, {"renderMode", "WorldSpace"}},
              {{"type", "BoxCollider"}, {"size", {kBoardW, kBoardH, 1}}},
              {{"type", "Paint"}, {"uiTex", "Floor5/Board/Tex"}}}},
            {"children",
             {{{"name", "Tex"},
               {"components",
                {{{"type", "RectTransform"}, {"sizeDelta", {kBoardW, kBoardH}}}, {{"type", "RawImage"}}}}}}}};
        json lines = {{"name", "Lines"},
                      {"position", {0, 0, 1}},
                      {"components",
                       {{{"type", "BoxCollider"}, {"size", {12, 6, 1}}}, {{"type", "Paint_LineRenderer"}}}}};
        objects.push_back({{"name", "Floor5"},
                           {"children", {{{"name", "Left"}, {"position", {-20, 0, 0}}}, board, lines}}});
        world.loadScene("Main", {{"objects", objects}});
        world.step(3);
        eng::GameObject* cam = world.find("Main Camera");
        cam->transform()->setPosition({0, 0, -10});
    }
    tt::Paint* paint() { return world.find("Floor5/Board")->getComponent<tt::Paint>(); }
    tt::Paint_LineRenderer* lines() {
        return world.find("Floor5/Lines")->getComponent<tt::Paint_LineRenderer>();
    }
};

void BM_PaintOneStamp(benchmark::State& state) {
    Board b;
    tt::Paint* paint = b.paint();
    paint->brushSize = static_cast<int>(state.range(0));
    paint->choosedColor = {1, 0, 0, 1};
    float x = -300;
    for (auto _ : state) {
        paint->LayStamp(x, 10.5f);
        x = x > 300 ? -300 : x + 1.3f;
    }
    benchmark::DoNotOptimize(paint->MyTex->getPixel32(512, 256));
}
BENCHMARK(BM_PaintOneStamp)->Arg(8)->Arg(50)->Unit(benchmark::kMicrosecond);

// One engine frame in which the finger, held on the board, moves 100 screen pixels: the stamp at
// the pointer and the 200 between, each through the camera, plus the rest of the frame.
void BM_PaintDragFrame100px(benchmark::State& state) {
    Board b;
    tt::Paint* paint = b.paint();
    paint->brushSize = 50;
    paint->choosedColor = {0, 0, 1, 1};
    eng::ScriptedInput& in = b.world.engine().service<eng::Input>().scripted();
    b.world.engine().service<eng::RenderSystem>().setAutoRender(false);
    in.touchDown(0, {440, 360});
    b.world.step();
    float x = 440;
    for (auto _ : state) {
        x = x >= 740 ? 440 : x + 100;
        if (x == 440) {
            state.PauseTiming();
            in.touchMove(0, {x, 360});
            b.world.step();
            state.ResumeTiming();
            continue;
        }
        in.touchMove(0, {x, 360});
        b.world.step();
    }
    in.touchUp(0);
    b.world.step();
}
BENCHMARK(BM_PaintDragFrame100px)->Unit(benchmark::kMillisecond);

// A drawn frame (every camera into the screen picture) with the line board holding `points`
// points in strokes of 100, the texture board empty.
void BM_LineBoardFrame(benchmark::State& state) {
    Board b;
    tt::Paint_LineRenderer* board = b.lines();
    const int points = static_cast<int>(state.range(0));
    for (int stroke = 0; stroke * 100 < points; ++stroke) {
        board->CreateANewLine();
        std::vector<eng::Vector3> line;
        for (int i = 0; i < 100 && stroke * 100 + i < points; ++i)
            line.push_back(
                {-5.5f + 0.11f * static_cast<float>(i), -2.8f + 0.28f * static_cast<float>(stroke % 20), 1});
        board->ren->setPositions(line);
    }
    board->ren = {};
    auto& render = b.world.engine().service<eng::RenderSystem>();
    render.setScreenEveryFrame(true);
    for (auto _ : state) {
        render.renderFrame();
        benchmark::DoNotOptimize(render.device()->readPixel(0, 0));
    }
    state.counters["points"] = points;
}
BENCHMARK(BM_LineBoardFrame)->Arg(0)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
