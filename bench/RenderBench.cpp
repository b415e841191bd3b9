// Rendering cost of a frame of many sprites at 1280 x 720 with the software rasteriser, next to
// a plain SDL software-renderer loop drawing the same textures with no scene graph.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"

namespace {

constexpr int kTextures = 8;
constexpr int kSpritePixels = 48;

std::vector<std::shared_ptr<eng::Sprite>> makeSprites() {
    std::vector<std::shared_ptr<eng::Sprite>> sprites;
    for (int i = 0; i < kTextures; ++i) {
        auto tex = eng::Texture::create(kSpritePixels, kSpritePixels,
                                        eng::Color(0.2f + 0.1f * i, 0.5f, 1.0f - 0.1f * i, 0.9f));
        sprites.push_back(eng::Sprite::create(tex, eng::Rect(0, 0, kSpritePixels, kSpritePixels)));
    }
    return sprites;
}

struct Scene {
    eng::TestWorld world;
    std::vector<eng::Vector2> positions;  // screen pixels, shared with the plain loop

    explicit Scene(int count) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        eng::Screen::setSize(1280, 720);
        eng::Random::seed(42);
        auto* cam = world.add<eng::Camera>("Camera");
        cam->gameObject()->setTag("MainCamera");
        cam->transform()->setPosition({0, 0, -10});
        cam->setOrthographicSize(3.6f);  // 100 px per unit
        const auto sprites = makeSprites();
        for (int i = 0; i < count; ++i) {
            auto* r = world.add<eng::SpriteRenderer>("S" + std::to_string(i));
            r->setSprite(sprites[static_cast<std::size_t>(i % kTextures)]);
            r->setSortingOrder(i % 7);
            const eng::Vector2 px(eng::Random::range(0.0f, 1280.0f), eng::Random::range(0.0f, 720.0f));
            positions.push_back(px);
            r->transform()->setPosition(cam->screenToWorldPoint({px.x, px.y, 10.0f}));
        }
        world.step();  // awake, start, first frame
    }
};

// The same textures drawn by SDL's software renderer into a surface, in a plain loop.
struct PlainSdl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::vector<SDL_Texture*> textures;

    PlainSdl() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        for (int i = 0; i < kTextures; ++i) {
            SDL_Surface* s =
                SDL_CreateRGBSurfaceWithFormat(0, kSpritePixels, kSpritePixels, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 50 + 25 * i, 128, 255 - 25 * i, 230));
            SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            textures.push_back(t);
            SDL_FreeSurface(s);
        }
    }
    ~PlainSdl() {
        for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    void frame(const std::vector<eng::Vector2>& positions) {
        SDL_SetRenderDrawColor(renderer, 49, 77, 121, 255);
        SDL_RenderClear(renderer);
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const SDL_Rect dst{static_cast<int>(positions[i].x) - kSpritePixels / 2,
                               720 - static_cast<int>(positions[i].y) - kSpritePixels / 2, kSpritePixels,
                               kSpritePixels};
            SDL_RenderCopy(renderer, textures[i % textures.size()], nullptr, &dst);
        }
        SDL_RenderFlush(renderer);
    }
};

void BM_RenderSprites(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    auto& render = scene.world.engine().service<eng::RenderSystem>();
    for (auto _ : state) {
        render.renderFrame();
        benchmark::DoNotOptimize(render.screen().pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RenderSprites)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_PlainSdlSprites(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    PlainSdl plain;
    for (auto _ : state) plain.frame(scene.positions);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainSdlSprites)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

// Both in one run, with the per-frame times side by side and their ratio as counters.
void BM_OursVsPlainSdl(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    auto& render = scene.world.engine().service<eng::RenderSystem>();
    PlainSdl plain;
    using Clock = std::chrono::steady_clock;
    double ours = 0, sdl = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        render.renderFrame();
        const auto t1 = Clock::now();
        plain.frame(scene.positions);
        const auto t2 = Clock::now();
        ours += std::chrono::duration<double, std::milli>(t1 - t0).count();
        sdl += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = ours / n;
    state.counters["plain_sdl_ms"] = sdl / n;
    state.counters["ratio"] = sdl > 0 ? ours / sdl : 0;
}
BENCHMARK(BM_OursVsPlainSdl)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
