// A frame of the built-in advert while its trailer plays: the step that decodes the clip's frame
// and converts it to RGBA, and the draw of the overlay that shows it. And the particle pull of
// ParMove over 1,000 live particles.
#include <benchmark/benchmark.h>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "game/framework/core/ParMove.h"

namespace {

// The shipped overlay with the advert panel up and its trailer playing.
struct PlayingAdvert {
    eng::TestWorld world{1.0 / 60.0, /*appStartupHooks=*/true};
    eng::RenderSystem* render = nullptr;
    eng::VideoPlayer* video = nullptr;
    PlayingAdvert() {
        eng::Screen::setSize(1280, 720);
        eng::Resources::setContentRoot(TOYTOWER_CONTENT_DIR);
        world.loadScene("Main",
                        {{"objects", {{{"template", "Prefabs/Overlay/Overlay"}, {"name", "Overlay"}}}}});
        render = &world.engine().service<eng::RenderSystem>();
        render->setAutoRender(false);
        render->setScreenEveryFrame(true);
        world.step();
        video = world.find("Overlay/InsideRewardAd/ad_panel/video")->getComponent<eng::VideoPlayer>();
        world.find("Overlay/InsideRewardAd/ad_panel")->setActive(true);  // plays from its start, as in a show
        world.step();
    }
    // Back to the start before the clip ends, outside the timing.
    void keepPlaying(benchmark::State& state) {
        if (video->time() < video->length() - 0.5) return;
        state.PauseTiming();
        video->setTime(0);
        video->play();
        state.ResumeTiming();
    }
};

void BM_InsideAdvertFrame(benchmark::State& state) {
    PlayingAdvert ad;
    for (auto _ : state) {
        ad.keepPlaying(state);
        ad.world.step();           // decode and convert the frame due now
        ad.render->renderFrame();  // draw the overlay with it
        benchmark::DoNotOptimize(ad.render->device()->readPixel(0, 0));
    }
    state.SetLabel(ad.video->isPlaying() ? "trailer playing" : "trailer stopped");
}
BENCHMARK(BM_InsideAdvertFrame)->Unit(benchmark::kMillisecond);

// The same frames without the draw: what decoding and converting the trailer costs.
void BM_InsideAdvertDecodeOnly(benchmark::State& state) {
    PlayingAdvert ad;
    for (auto _ : state) {
        ad.keepPlaying(state);
        ad.world.step();
        benchmark::DoNotOptimize(ad.video->frame().pixels.data());
    }
}
BENCHMARK(BM_InsideAdvertDecodeOnly)->Unit(benchmark::kMillisecond);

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
    std::vector<eng::Particle> seed(1000);
    for (std::size_t i = 0; i < seed.size(); ++i) {
        seed[i].position = {static_cast<float>(i % 40) * 0.1f, static_cast<float>(i / 40) * 0.1f, 0};
        seed[i].velocity = {i % 2 == 0 ? 0.0f : 0.5f, 1, 0};  // half of them are pulled
        seed[i].startLifetime = seed[i].remainingLifetime = 1e6f;
    }
    o->setActive(true);
    par->setParticles(seed, 1000);
    world.step(2);  // the pull starts after its (zero) delay
    if (!move->ParCanMove || par->particleCount() != 1000) state.SkipWithError("the pull did not start");
    for (auto _ : state) move->update();
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ParMove1000)->Unit(benchmark::kMicrosecond);

}  // namespace
