// The toy camera's costs: one photo (the photo camera drawn into a new picture, read back, made
// opaque, put on a new material, the photo taken from the pool and the flash lit), and a drawn
// frame of a room with the camera's live viewfinder against the same room without it. The room is
// the lab's size of view with 200 sprites; the picture is the demo's 160 x 120.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/assets/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/framework/shell/SceneProperty.h"
#include "game/furniture/props/spawn/TakePicture.h"

namespace {

struct CameraRoom {
    explicit CameraRoom(bool viewfinder) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        eng::Screen::setSize(1280, 720);
        auto* main = world.add<eng::Camera>("Main Camera");
        main->gameObject()->setTag("MainCamera");
        main->transform()->setPosition({0, 0, -10});
        main->setOrthographicSize(5.4f);
        tt::SceneProperty::Instance()->SetMainCam(main);
        auto tex = eng::Texture::create(32, 32, eng::Color(0.9f, 0.4f, 0.2f, 1.0f));
        auto sprite = eng::Sprite::create(tex, eng::Rect(0, 0, 32, 32), {0.5f, 0.5f}, 32.0f);
        for (int i = 0; i < 200; ++i) {
            auto* r = world.add<eng::SpriteRenderer>("Sprite" + std::to_string(i));
            r->setSprite(sprite);
            r->transform()->setPosition(
                {static_cast<float>(i % 20) - 9.5f, static_cast<float>(i / 20) - 4.5f, 0});
        }
        live = eng::RenderTexture::create(160, 120);
        auto* photoCam = world.add<eng::Camera>("PhotoCam");
        photoCam->transform()->setPosition({0, 0.4f, -10});
        photoCam->setOrthographicSize(2.4f);
        photoCam->setClearFlags(eng::CameraClearFlags::SolidColor);
        photoCam->setTargetTexture(live);
        photoCam->setEnabled(viewfinder);
        if (viewfinder) {
            auto* quad = world.add<eng::MeshRenderer>("Viewfinder");
            quad->transform()->setPosition({-4.4f, 3.7f, 0});
            quad->setSize({0.8f, 0.6f});
            auto material = eng::Material::create("Sprites/Default");
            material->setMainTexture(live);
            quad->setMaterial(material);
        }
        eng::GameObject* toy = world.create("ToyCamera");
        toy->addComponent<eng::BoxCollider>();
        toy->addComponent<eng::SpriteRenderer>()->setSprite(sprite);
        world.create("Lens", toy);
        world.create("FlashLight", toy)->addComponent<eng::SpriteRenderer>()->setSprite(sprite);
        camera = toy->addComponent<tt::TakePicture>();
        camera->takePictureCam = photoCam;
        camera->tex = live;
        camera->picture = std::make_shared<eng::Template>(
            nlohmann::json{{"name", "Photo"},
                           {"components",
                            {{{"type", "SpriteRenderer"}}, {{"type", "BoxCollider"}}, {{"type", "Goods"}}}},
                           {"children", {{{"name", "Quad"}, {"components", {{{"type", "MeshRenderer"}}}}}}}},
            "Photo.prefab.json");
        render = &world.engine().service<eng::RenderSystem>();
        render->setScreenEveryFrame(true);
        world.step();
    }

    eng::TestWorld world;
    std::shared_ptr<eng::RenderTexture> live;
    tt::TakePicture* camera = nullptr;
    eng::RenderSystem* render = nullptr;
};

void BM_OnePhoto(benchmark::State& state) {
    CameraRoom room(false);
    room.camera->takePictureCam->setEnabled(true);
    for (auto _ : state) {
        room.camera->TakeAPicture();
        eng::GameObject* photo = room.camera->lastPhoto.get();
        benchmark::DoNotOptimize(photo);
        // Binned: the next photo reuses it, as a child playing with the camera does.
        tt::GameObjectPool::Instance()->MyDestory(photo);
    }
}
BENCHMARK(BM_OnePhoto)->Unit(benchmark::kMicrosecond);

void BM_FrameWithViewfinder(benchmark::State& state) {
    CameraRoom room(state.range(0) != 0);
    for (auto _ : state) {
        room.world.step();
        benchmark::DoNotOptimize(room.render->device()->readPixel(640, 360));
    }
    state.SetLabel(state.range(0) ? "live viewfinder" : "no viewfinder");
}
BENCHMARK(BM_FrameWithViewfinder)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
