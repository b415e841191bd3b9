// The per-frame cost of 50 carried-kind fish swimming in one tank: a frame's update (their glides
// and bobs as tweens, their swim tasks, the touch router), and the whole frame with the fish drawn
// by the main camera on a 1280 x 720 screen.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/framework/shell/SceneProperty.h"
#include "game/furniture/props/fish/FishMove.h"
#include "game/furniture/props/fish/FishMoveRange.h"
#include "game/play/input/DragMoveCam.h"

namespace {

// The scene both benchmarks share: a camera, one floor, a swim range and 50 fish, already moving
// when the constructor returns. The world is built by its member initialiser before the
// constructor body runs, so the body can use it.
struct Tank {
    Tank() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        eng::Screen::setSize(1280, 720);
        // A fixed seed makes the random choices drawn from it repeat between runs.
        eng::Random::seed(50);
        auto* cam = world.add<eng::Camera>("Main Camera");
        cam->gameObject()->setTag("MainCamera");
        cam->transform()->setPosition({0, 0, -20});
        cam->setOrthographicSize(5.4f);
        tt::SceneProperty::Instance()->SetMainCam(cam);
        eng::GameObject* floor = world.create("Floor3");
        tt::MyGlobal* global = tt::MyGlobal::Instance();
        global->setEnabled(false);
        global->sceneObj = {floor};
        global->ActiveScene_Enum = tt::SceneNameType::Floor3;

        eng::GameObject* rangeObject = world.create("SwimRange", floor);
        auto* range = rangeObject->addComponent<tt::FishMoveRange>();
        // A five-cornered outline that lies inside the box from (-8, -3.5) to (8, 4) set below.
        const eng::Vector2 corners[] = {{-7, -3}, {7, -3}, {7.5f, 1.5f}, {0, 3.5f}, {-7.5f, 1.5f}};
        for (const eng::Vector2& c : corners) {
            eng::GameObject* corner = world.create("C", rangeObject);
            corner->transform()->setPosition({c.x, c.y, 0});
            range->range_Tfs.emplace_back(corner->transform());
        }
        eng::GameObject* l = world.create("BoxL", rangeObject);
        l->transform()->setPosition({-8, -3.5f, 0});
        eng::GameObject* r = world.create("BoxR", rangeObject);
        r->transform()->setPosition({8, 4, 0});
        range->lRangePoint = l->transform();
        range->rRangePoint = r->transform();

        auto tex = eng::Texture::create(80, 44, eng::Color(1.0f, 0.54f, 0.24f, 1.0f));
        auto sprite = eng::Sprite::create(tex, eng::Rect(0, 0, 80, 44), {0.5f, 0.5f}, 100.0f);
        for (int i = 0; i < 50; ++i) {
            eng::GameObject* fish = world.create("Fish" + std::to_string(i), floor);
            // Kept inactive while it is put together, so the fish goes live only with its collider
            // and swim range in place.
            fish->setActive(false);
            // Ten columns by five rows, one unit apart: fish 37 is in column 7, row 3, at (2.5,
            // 1). All the starts, x -4.5 to 4.5 and y -2 to 2, lie inside the outline.
            fish->transform()->setPosition(
                {static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) - 2.0f, 0});
            fish->addComponent<eng::SpriteRenderer>()->setSprite(sprite);
            fish->addComponent<eng::BoxCollider>()->setSize({0.8f, 0.5f, 1});
            fish->addComponent<tt::DragMoveCam>();
            fish->addComponent<tt::FishMove>()->fishMoveRange = range;
            fish->setActive(true);
        }
        // 120 frames of 1/60 s, run before any timing.
        world.stepSeconds(2.0);  // every fish under way
    }
    eng::TestWorld world{1.0 / 60.0};
};

void BM_FiftySwimmingFishUpdate(benchmark::State& state) {
    Tank tank;
    for (auto _ : state) tank.world.step();
    // Counts fish, not frames, so the reported rate is fish updates per second; 50 has to match
    // the loop in Tank.
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_FiftySwimmingFishUpdate)->Unit(benchmark::kMicrosecond);

void BM_FiftySwimmingFishFrame(benchmark::State& state) {
    Tank tank;
    auto& render = tank.world.engine().service<eng::RenderSystem>();
    // An untimed first picture keeps one-time drawing set-up out of the measured frames.
    render.renderFrame();
    for (auto _ : state) {
        tank.world.step();
        render.renderFrame();
    }
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_FiftySwimmingFishFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
