#pragma once
// A small world for render tests: a camera filling a 40x40 render texture at 10 pixels per unit
// (the view spans -2..2 in x and y), solid-colour sprites, and pixel reads in texture
// coordinates (bottom-left origin).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"

namespace rt {

inline eng::Color32 c32(const eng::Color& c) {
    return c.toColor32();
}

// A one-unit square sprite of one colour (10 x 10 pixels at 10 pixels per unit).
inline std::shared_ptr<eng::Sprite> solidSprite(const eng::Color& colour, int pixels = 10,
                                                eng::Vector2 pivot = {0.5f, 0.5f}) {
    auto tex = eng::Texture::create(pixels, pixels, colour);
    tex->setFilterMode(eng::FilterMode::Point);
    return eng::Sprite::create(tex, eng::Rect(0, 0, static_cast<float>(pixels), static_cast<float>(pixels)),
                               pivot, 10.0f);
}

class RenderWorld : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        eng::Screen::setSize(1280, 720);
        target = eng::RenderTexture::create(40, 40);
        cameraObject = world.create("Camera");
        cameraObject->setTag("MainCamera");
        cameraObject->transform()->setPosition({0, 0, -10});
        camera = cameraObject->addComponent<eng::Camera>();
        camera->setOrthographicSize(2.0f);
        camera->setBackgroundColor(eng::Color::black);
        camera->setTargetTexture(target);
    }

    eng::SpriteRenderer* addSprite(const std::string& name, const eng::Color& colour, eng::Vector3 position,
                                   eng::GameObject* parent = nullptr, int order = 0) {
        auto* r = world.add<eng::SpriteRenderer>(name, parent);
        r->setSprite(solidSprite(colour));
        r->transform()->setPosition(position);
        r->setSortingOrder(order);
        return r;
    }

    // Renders one frame and reads the target at (x, y) pixels from the bottom-left.
    void draw() { world.step(); }
    eng::Color32 at(int x, int y) const { return target->getPixel32(x, y); }

    eng::TestWorld world;
    eng::GameObject* cameraObject = nullptr;
    eng::Camera* camera = nullptr;
    std::shared_ptr<eng::RenderTexture> target;
};

}  // namespace rt
