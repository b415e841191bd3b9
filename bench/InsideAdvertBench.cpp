// A frame of the built-in advert while its trailer plays: the step that decodes the clip's frame
// and converts it to RGBA, and the draw of the overlay that shows it. And the particle pull of
// ParMove over 1,000 live particles.
#include <benchmark/benchmark.h>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "game/framework/core/ParMove.h"

namespace {

void BM_InsideAdvertFrame(benchmark::State& state) {
    eng::Screen::setSize(1280, 720);
    eng::Resources::setContentRoot(TOYTOWER_CONTENT_DIR);
    eng::TestWorld world(1.0 / 60.0, /*appStartupHooks=*/true);
    world.loadScene("Main", {{"objects", {{{"template", "Prefabs/Overlay/Overlay"}, {"name", "Overlay"}}}}});
    auto& render = world.engine().service<eng::RenderSystem>();
    render.setAutoRender(false);
    render.setScreenEveryFrame(true);
    world.step();
    eng::GameObject* panel = world.find("Overlay/InsideRewardAd/ad_panel");
    auto* video = world.find("Overlay/InsideRewardAd/ad_panel/video")->getComponent<eng::VideoPlayer>();
    panel->setActive(true);  // the trailer plays from its start, as in a show
    world.step();
    for (auto _ : state) {
        if (video->time() > video->length() - 0.5) {
            state.PauseTiming();
            video->setTime(0);
            video->play();
            state.ResumeTiming();
        }
        world.step();          // decode and convert the frame due now
        render.renderFrame();  // draw the overlay with it
        benchmark::DoNotOptimize(render.screen().pixels.data());
    }
    state.SetLabel(video->isPlaying() ? "trailer playing" : "trailer stopped");
}
BENCHMARK(BM_InsideAdvertFrame)->Unit(benchmark::kMillisecond);

void BM_ParMove1000(benchmark::State& state) {
    eng::TestWorld world(1.0 / 60.0);
    eng::GameObject* target = world.create("Target");
    target->addComponent<eng::RectTransform>();
    target->transform()->setPosition({8, 4, 0});
    eng::GameObject* o = world.create("Sparkles");
    o->setActive(false);
    auto* par = o->addComponent<eng::ParticleSystem>();
    par->main.maxParticles = 1000;
    par->main.playOnAwake = false;
    par->emission.enabled = false;
    auto* move = o->addComponent<tt::ParMove>();
    move->target = eng::Handle<eng::RectTransform>(target->getComponent<eng::RectTransform>());
    move->delayTime = 0;
    o->setActive(true);
    world.step(2);
    std::vector<eng::Particle> seed(1000);
    for (std::size_t i = 0; i < seed.size(); ++i) {
        seed[i].position = {static_cast<float>(i % 40) * 0.1f, static_cast<float>(i / 40) * 0.1f, 0};
        seed[i].velocity = {i % 2 == 0 ? 0.0f : 0.5f, 1, 0};
        seed[i].startLifetime = seed[i].remainingLifetime = 1e6f;
    }
    par->setParticles(seed, 1000);
    for (auto _ : state) move->update();
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ParMove1000)->Unit(benchmark::kMicrosecond);

}  // namespace
