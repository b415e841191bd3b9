// The cost of the outlines on entering a floor of 50 pieces of 50 different types: each piece's
// sprites combined into a silhouette, the silhouette turned into a line, and the outline object
// made, kept as its type's template and copied under the piece (no template is kept from the
// last round, as after a lobby visit).
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "furniture-core/FurnitureWorld.h"
#include "game/furniture/placement/CreateTexture.h"
#include "game/furniture/placement/FurnitureGlobal.h"

namespace {

using furnituretest::FurnitureWorld;
using tt::SceneNameType;

std::shared_ptr<eng::Sprite> box(int w, int h) {
    return eng::Sprite::create(eng::Texture::create(w, h, eng::Color::white),
                               eng::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)));
}

void BM_OutlinesOfAFloorOfFiftyTypes(benchmark::State& state) {
    eng::Log::setEnabled(false);
    FurnitureWorld w;
    w.goIn(SceneNameType::Floor1);
    // Pieces of 1 to 2.5 units with three parts each, like the shipped ones.
    std::vector<tt::Furniture*> pieces;
    for (int i = 0; i < 50; ++i) {
        eng::GameObject* o = w.world().create("piece" + std::to_string(i), w.find("Floor1"));
        o->transform()->setPosition({-8.0f + 0.3f * static_cast<float>(i), -2, 0});
        tt::Furniture* piece = o->addComponent<tt::Furniture>();
        piece->furnitureType = static_cast<tt::furnitureType>(i);
        const int width = 100 + (i % 4) * 50, height = 60 + (i % 3) * 40;
        auto* body = w.world().create("Body", o)->addComponent<eng::SpriteRenderer>();
        body->setSprite(box(width, height));
        body->transform()->setLocalPosition({0, height / 200.0f, 0});
        for (float x : {-0.4f, 0.4f}) {
            auto* leg = w.world().create("Leg", o)->addComponent<eng::SpriteRenderer>();
            leg->setSprite(box(16, 26));
            leg->transform()->setLocalPosition({x * width / 100.0f, -0.1f, 0});
        }
        o->addComponent<tt::CreateTexture>()->Init();
        pieces.push_back(piece);
    }
    w.step();  // the pieces start (and build their outlines once)
    tt::FurnitureGlobal* global = tt::FurnitureGlobal::Instance();
    for (auto _ : state) {
        state.PauseTiming();
        for (tt::Furniture* piece : pieces) {
            if (piece->border) eng::destroy(piece->border->gameObject());
            piece->border.reset();
            global->ForgetBorderTemplate(piece->furnitureType);
        }
        w.step();
        state.ResumeTiming();
        for (tt::Furniture* piece : pieces) piece->createTexture->CreateBorder();
    }
    if (!pieces.back()->border) state.SkipWithError("no outline was built");
}
BENCHMARK(BM_OutlinesOfAFloorOfFiftyTypes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
