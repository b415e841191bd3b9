// Drawing a frame of many 96-pixel sprites at 1280 x 720, next to a plain SDL software-renderer
// loop that draws the same textures at the same places. Both draw the whole screen picture and
// read a pixel of it back, so neither can skip the drawing. Sprites are drawn at their own size
// and at the smaller scale the app's rooms use.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"

namespace {

constexpr int kTextures = 8;
constexpr int kSpritePixels = 96;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

eng::Color textureColour(int i) {
    return eng::Color(0.2f + 0.1f * static_cast<float>(i), 0.5f, 1.0f - 0.1f * static_cast<float>(i), 0.9f);
}

std::vector<std::shared_ptr<eng::Sprite>> makeSprites() {
    std::vector<std::shared_ptr<eng::Sprite>> sprites;
    for (int i = 0; i < kTextures; ++i) {
        auto tex = eng::Texture::create(kSpritePixels, kSpritePixels, textureColour(i));
        sprites.push_back(eng::Sprite::create(tex, eng::Rect(0, 0, kSpritePixels, kSpritePixels)));
    }
    return sprites;
}

struct Placed {
    eng::Vector2 centre;  // screen pixels from the bottom-left
    float size;           // drawn size in pixels
};

struct Scene {
    eng::TestWorld world;
    std::vector<Placed> placed;  // shared with the plain loop

    Scene(int count, float scale) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        eng::Screen::setSize(kWidth, kHeight);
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
            // Whole pixels, so that both loops place each sprite exactly alike.
            const eng::Vector2 px(std::floor(eng::Random::range(0.0f, static_cast<float>(kWidth))),
                                  std::floor(eng::Random::range(0.0f, static_cast<float>(kHeight))));
            placed.push_back({px, kSpritePixels * scale});
            r->transform()->setPosition(cam->screenToWorldPoint({px.x, px.y, 10.0f}));
            r->transform()->setLocalScale({scale, scale, 1.0f});
        }
        // Drawing order is by sorting order, then creation: the plain loop draws in that order.
        std::vector<std::size_t> order(placed.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(),
                         [](std::size_t a, std::size_t b) { return a % 7 < b % 7; });
        std::vector<Placed> sorted;
        for (std::size_t i : order) sorted.push_back(placed[i]);
        placed = std::move(sorted);
        textureOf.clear();
        for (std::size_t i : order) textureOf.push_back(static_cast<int>(i % kTextures));
        world.step();  // awake, start, first frame
    }
    std::vector<int> textureOf;
};

// The same textures drawn by SDL's software renderer into a surface, in a plain loop.
struct PlainSdl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::vector<SDL_Texture*> textures;

    PlainSdl() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        for (int i = 0; i < kTextures; ++i) {
            SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                               kSpritePixels, kSpritePixels);
            const eng::Color32 c = textureColour(i).toColor32();
            const Uint32 argb = (Uint32{c.a} << 24) | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b;
            std::vector<Uint32> pixels(kSpritePixels * kSpritePixels, argb);
            SDL_UpdateTexture(t, nullptr, pixels.data(), kSpritePixels * 4);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            textures.push_back(t);
        }
    }
    ~PlainSdl() {
        for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    Uint32 frame(const Scene& scene) {
        SDL_SetRenderDrawColor(renderer, 49, 77, 121, 255);
        SDL_RenderClear(renderer);
        for (std::size_t i = 0; i < scene.placed.size(); ++i) {
            const Placed& p = scene.placed[i];
            const SDL_FRect dst{p.centre.x - p.size * 0.5f, kHeight - p.centre.y - p.size * 0.5f, p.size,
                                p.size};
            SDL_RenderCopyF(renderer, textures[static_cast<std::size_t>(scene.textureOf[i])], nullptr, &dst);
        }
        Uint32 pixel = 0;
        const SDL_Rect one{kWidth / 2, kHeight / 2, 1, 1};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        return pixel;
    }
};

// Ours: the engine's whole drawing of the screen picture, and one pixel read back.
eng::Color32 ourFrame(eng::RenderSystem& render) {
    render.renderFrame();
    return render.device()->readPixel(kWidth / 2, kHeight / 2);
}

struct Setup {
    Scene scene;
    eng::RenderSystem& render;
    Setup(int count, float scale)
        : scene(count, scale), render(scene.world.engine().service<eng::RenderSystem>()) {
        render.setScreenEveryFrame(true);
    }
};

float scaleOf(const benchmark::State& state) {
    return static_cast<float>(state.range(1)) / 100.0f;
}

void BM_RenderSprites(benchmark::State& state) {
    Setup s(static_cast<int>(state.range(0)), scaleOf(state));
    for (auto _ : state) benchmark::DoNotOptimize(ourFrame(s.render));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PlainSdlSprites(benchmark::State& state) {
    Setup s(static_cast<int>(state.range(0)), scaleOf(state));
    PlainSdl plain;
    for (auto _ : state) benchmark::DoNotOptimize(plain.frame(s.scene));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Both in one run, with the per-frame times side by side and their ratio as counters.
void BM_OursVsPlainSdl(benchmark::State& state) {
    Setup s(static_cast<int>(state.range(0)), scaleOf(state));
    PlainSdl plain;
    using Clock = std::chrono::steady_clock;
    double ours = 0, sdl = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(ourFrame(s.render));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(plain.frame(s.scene));
        const auto t2 = Clock::now();
        ours += std::chrono::duration<double, std::milli>(t1 - t0).count();
        sdl += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = ours / n;
    state.counters["plain_sdl_ms"] = sdl / n;
    state.counters["ratio"] = sdl > 0 ? ours / sdl : 0;
}

// Counts 500 and 2,000; scale in percent: 100 (own size) and 67 (a room at 720 pixels high).
#define SPRITE_ARGS ->Args({500, 100})->Args({2000, 100})->Args({500, 67})->Args({2000, 67})
BENCHMARK(BM_RenderSprites) SPRITE_ARGS->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSdlSprites) SPRITE_ARGS->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursVsPlainSdl) SPRITE_ARGS->Unit(benchmark::kMillisecond);
#undef SPRITE_ARGS

}  // namespace
