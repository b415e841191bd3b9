// Cost of one frame of touch polling plus per-collider dispatch over many 2D colliders, reported
// per collider.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/core/Transform.h"
#include "engine/input/ColliderMessages.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/testing/TestWorld.h"

namespace {

// Builds a grid of 2D colliders under one orthographic camera, each with a behaviour that counts
// its mouse messages, then times world steps while one scripted finger stays down and slides
// sideways.
class Listener : public eng::Behaviour {
public:
    int messages = 0;
    void onMouseDown() override { ++messages; }
    void onMouseDrag() override { ++messages; }
};

void BM_TouchPollingAndColliderDispatch(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    eng::Screen::setSize(1280, 720);
    const int colliders = static_cast<int>(state.range(0));
    eng::TestWorld world;
    eng::Engine& engine = world.engine();
    engine.service<eng::RenderSystem>().setAutoRender(false);  // measure input, not drawing
    eng::GameObject* camObject = world.create("Main Camera");
    camObject->setTag("MainCamera");
    camObject->transform()->setPosition({0, 0, -10});
    camObject->addComponent<eng::Camera>()->setOrthographicSize(5);
    for (int i = 0; i < colliders; ++i) {
        eng::GameObject* o = world.create("C" + std::to_string(i));
        // Fifty columns 0.35 apart and rows 0.25 apart leave 0.05 between the 0.3 x 0.2 boxes.
        // With 2,000 colliders the 40 rows run from y = -4.9 to 4.85, inside the 10-unit-high
        // view.
        o->transform()->setPosition({static_cast<float>(i % 50) * 0.35f - 8.0f,
                                     static_cast<float>(i / 50) * 0.25f - 4.9f, static_cast<float>(i % 7)});
        o->addComponent<eng::BoxCollider2D>()->setSize({0.3f, 0.2f});
        o->addComponent<Listener>();
    }
    eng::Input& input = engine.service<eng::Input>();
    input.scripted().touchDown(0, {640, 360});
    // Creation and the touch-down are handled before timing starts, so each timed step sees a
    // finger already held.
    world.step();
    float x = 640;
    for (auto _ : state) {
        // Wraps past 1200: after 1202 comes 80, so the finger stays within the 1280-pixel width
        // however many iterations run.
        x = x > 1200 ? 80 : x + 3;
        input.scripted().touchMove(0, {x, 360});
        world.step();
        benchmark::DoNotOptimize(input.colliderMessages().hoveredObject());
    }
    // Inverted rate, so time divided by frames times colliders: a 1 ms frame over 2,000 colliders
    // reads as 0.5 µs.
    state.counters["per_collider"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * colliders,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_TouchPollingAndColliderDispatch)->Arg(2000)->Unit(benchmark::kMicrosecond);
