// Cost of one frame with many live objects: each carries one updating behaviour and one frame
// task waiting on a timer, the common shape of a furnished floor. A second shape adds sprite
// renderers (one object in ten) spread over a room wider than the view, and draws the screen,
// to show that the per-object cost stays flat as the world grows.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"

namespace {

class Spinner : public eng::Behaviour {
public:
    float angle = 0;
    void update() override { angle += 0.5f; }
    void start() override { startTask(wait()); }
    static eng::Task wait() {
        for (;;) co_await eng::waitForSeconds(1000.0);
    }
};

void BM_FrameWithObjects(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    eng::TestWorld world;
    for (int i = 0; i < count; ++i) world.add<Spinner>("Item" + std::to_string(i));
    world.step();  // starts everything
    for (auto _ : state) world.step();
    state.SetItemsProcessed(state.iterations() * count);
    // Seconds per object per frame (printed in the benchmark's time unit scale as s).
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

// `count` objects in groups of ten under a parent each; one in ten has a small sprite. The camera
// sees a tenth of the room, so most renderers are culled.
void BM_FrameWithRenderers(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    eng::Screen::setSize(1280, 720);
    const int count = static_cast<int>(state.range(0));
    eng::TestWorld world;
    auto* cam = world.add<eng::Camera>("Camera");
    cam->gameObject()->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    cam->setOrthographicSize(3.6f);
    auto tex = eng::Texture::create(16, 16, eng::Color(0.9f, 0.4f, 0.2f, 1.0f));
    auto sprite = eng::Sprite::create(tex, eng::Rect(0, 0, 16, 16));
    const int groups = count / 10;
    const float roomWidth = 128.0f;  // ten views wide
    for (int g = 0; g < groups; ++g) {
        eng::GameObject* parent = world.create("Group" + std::to_string(g));
        const float x = -roomWidth * 0.5f + roomWidth * static_cast<float>(g) / static_cast<float>(groups);
        parent->transform()->setPosition({x, static_cast<float>(g % 60) * 0.12f - 3.5f, 0.0f});
        for (int i = 0; i < 8; ++i) world.add<Spinner>("Item" + std::to_string(i), parent);
        world.create("Empty", parent);
        auto* r = world.add<eng::SpriteRenderer>("Sprite", parent);
        r->setSprite(sprite);
        r->setSortingOrder(g % 5);
    }
    auto& render = world.engine().service<eng::RenderSystem>();
    render.setScreenEveryFrame(true);
    world.step();
    for (auto _ : state) {
        world.step();
        benchmark::DoNotOptimize(render.device()->readPixel(640, 360));
    }
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithRenderers)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
