// The drawing back end: textures go to the renderer once and again only after a change, what
// cannot show is not drawn, the room darkness dims what is under it, render textures keep
// straight colour over transparency, and a back end that cannot be made leaves a log line while
// frames go on; a window without a GPU draws in software.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Window.h"

using namespace eng;
using rt::RenderWorld;

namespace {

bool near(Color32 a, Color32 b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

}  // namespace

TEST_F(RenderWorld, TexturesAreSentOnceAndAgainOnlyAfterTheyChange) {
    SpriteRenderer* r = addSprite("S", Color::red, {0, 0, 0});
    draw();
    RenderDevice* device = world.engine().service<RenderSystem>().device();
    ASSERT_NE(device, nullptr);
    const std::uint64_t sent = device->uploads();
    world.step(3);
    EXPECT_EQ(device->uploads(), sent) << "an unchanged texture is not sent again";

    Texture& texture = *r->sprite()->texture();
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) texture.setPixel(x, y, Color::green);
    draw();
    EXPECT_EQ(at(20, 20), rt::c32(Color::red)) << "writes show once applied";
    texture.apply();
    draw();
    EXPECT_EQ(at(20, 20), rt::c32(Color::green));
    EXPECT_EQ(device->uploads(), sent + 1);
}

namespace {

struct Hidden {
    const char* what;
    void (*setUp)(SpriteRenderer&);
};

class NothingToShow : public RenderWorld, public ::testing::WithParamInterface<Hidden> {};

}  // namespace

TEST_P(NothingToShow, IsNotDrawn) {
    SpriteRenderer* r = addSprite("S", Color::white, {0, 0, 0});
    GetParam().setUp(*r);
    draw();
    EXPECT_EQ(world.engine().service<RenderSystem>().lastDrawCalls(), 0u) << GetParam().what;
    EXPECT_EQ(at(20, 20), rt::c32(Color::black)) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Table, NothingToShow,
                         ::testing::Values(Hidden{"colour alpha 0",
                                                  [](SpriteRenderer& r) { r.setColor(Color(1, 1, 1, 0)); }},
                                           Hidden{"material colour alpha 0",
                                                  [](SpriteRenderer& r) {
                                                      auto m = Material::create("Sprites/Default");
                                                      m->setColor(Color(1, 1, 1, 0));
                                                      r.setMaterial(m);
                                                  }},
                                           Hidden{"a border above every texel",
                                                  [](SpriteRenderer& r) {
                                                      auto m = Material::create("LM/TweenBorder");
                                                      m->setFloat("_Thershold", 1.5f);
                                                      r.setMaterial(m);
                                                  }},
                                           Hidden{"outside the camera",
                                                  [](SpriteRenderer& r) {
                                                      r.transform()->setPosition({50, 0, 0});
                                                  }}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(RenderWorld, RoomDarknessDimsWhatIsUnderIt) {
    addSprite("Room", Color::white, {0, 0, 0})->transform()->setLocalScale({4, 4, 1});
    SpriteRenderer* dark = addSprite("Dark", Color::white, {0, 0, 0}, nullptr, 10);
    dark->transform()->setLocalScale({4, 4, 1});
    dark->setColor(Color(0, 0, 0, 0));  // day: the mask is there and clear
    draw();
    EXPECT_EQ(at(20, 20), rt::c32(Color::white));
    EXPECT_EQ(world.engine().service<RenderSystem>().lastDrawCalls(), 1u) << "the clear mask is not drawn";
    dark->setColor(Color(0, 0, 0, 0.5f));
    draw();
    EXPECT_TRUE(near(at(20, 20), Color32{127, 127, 127, 255}, 2)) << "half dark";
    dark->setColor(Color(0, 0, 0, 1));
    draw();
    EXPECT_EQ(at(5, 35), rt::c32(Color::black));
}

TEST_F(RenderWorld, RenderTexturesKeepStraightColourOverTransparency) {
    camera->setBackgroundColor(Color(0, 0, 0, 0));
    addSprite("Red", Color(1, 0, 0, 0.5f), {0, 0, 0});
    addSprite("Blue", Color(0, 0, 1, 0.5f), {0.5f, 0, 0}, nullptr, 1);
    draw();
    EXPECT_TRUE(near(at(15, 20), Color32{255, 0, 0, 128}))
        << "alone over nothing: its own colour, half alpha";
    // Blue over red, both half: alpha 3/4, colour two parts blue to one part red.
    EXPECT_TRUE(near(at(21, 20), Color32{85, 0, 170, 191}));
    EXPECT_EQ(at(35, 35).a, 0);
}

TEST(RenderBackEnd, APictureThatCannotBeMadeLeavesALogLineAndFramesGoOn) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    struct ScreenBack {
        ~ScreenBack() { Screen::setSize(1280, 720); }
    } restore;
    LogCapture log;
    Screen::setSize(60000, 60000);  // far beyond what SDL's software renderer can draw
    {
        TestWorld world;
        auto* cam = world.add<Camera>("Camera");
        cam->transform()->setPosition({0, 0, -10});
        SpriteRenderer* r = world.add<SpriteRenderer>("S");
        r->setSprite(rt::solidSprite(Color::red));
        auto& render = world.engine().service<RenderSystem>();
        render.setScreenEveryFrame(true);
        world.step(3);
        EXPECT_TRUE(log.contains("nothing is drawn"));
        EXPECT_EQ(render.device(), nullptr);
        EXPECT_TRUE(render.captureScreen().empty());
        EXPECT_TRUE(r->isVisible()) << "frames still cull and track visibility";

        // A renderer that is not there falls back to the software picture, once one can be made.
        render.useRenderer(nullptr);
        Screen::setSize(64, 36);
        world.step();
        ASSERT_NE(render.device(), nullptr);
        EXPECT_EQ(render.device()->name(), "software");
        EXPECT_EQ(render.captureScreen().width, 64);
    }
}

// Without a GPU (SDL's dummy video) the window draws with SDL's software renderer, says so, and
// does not claim to wait for the display, so the player paces its own frames.
TEST(RenderBackEnd, AWindowWithoutAGpuDrawsInSoftwareAndDoesNotClaimVsync) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    struct ScreenBack {
        ~ScreenBack() { Screen::setSize(1280, 720); }
    } restore;
    LogCapture log;
    std::string error;
    Window::Options o;
    o.width = 64;
    o.height = 36;
    auto window = Window::open(o, error);
    ASSERT_TRUE(window) << error;
    EXPECT_TRUE(log.contains("drawing with the software renderer"));
    EXPECT_EQ(window->rendererName(), "software");
    EXPECT_FALSE(window->vsync());
    {
        TestWorld world;
        auto* cam = world.add<Camera>("Camera");
        cam->transform()->setPosition({0, 0, -10});
        cam->setBackgroundColor(Color::blue);
        auto& render = world.engine().service<RenderSystem>();
        render.useRenderer(window->renderer());
        render.setScreenEveryFrame(true);
        world.step();
        const Image shot = render.captureScreen();
        ASSERT_EQ(shot.width, 64);
        EXPECT_EQ(shot.at(32, 18), (Color32{0, 0, 255, 255}));
        render.present();
    }
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
