// Sprite renderer draw modes: sliced keeps its borders at their pixel size over any size, tiled
// repeats the sprite at its own size; bounds follow the drawn size, pivot and transform; scaled
// sprites, a backdrop far larger than the target and turned sprites draw in their places.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "RenderFixture.h"
#include "engine/render/RenderDevice.h"

using namespace eng;
using rt::RenderWorld;

namespace {

// 10 x 10 pixels: a 2-pixel red border around a white centre; borders marked for slicing.
std::shared_ptr<Sprite> framedSprite() {
    auto tex = Texture::create(10, 10, Color::red);
    tex->setFilterMode(FilterMode::Point);
    for (int y = 2; y < 8; ++y)
        for (int x = 2; x < 8; ++x) tex->setPixel(x, y, Color::white);
    tex->apply();
    return Sprite::create(tex, Rect(0, 0, 10, 10), {0.5f, 0.5f}, 10.0f, Vector4(2, 2, 2, 2));
}

}  // namespace

TEST_F(RenderWorld, SlicedKeepsBordersAtTheirSize) {
    auto* r = world.add<SpriteRenderer>("Panel");
    r->setSprite(framedSprite());
    r->setDrawMode(SpriteDrawMode::Sliced);
    r->setSize({3, 2});  // 30 x 20 px: x 5..35, y 10..30
    draw();
    EXPECT_EQ(at(5, 20), rt::c32(Color::red));
    EXPECT_EQ(at(6, 20), rt::c32(Color::red));    // border still 2 px wide
    EXPECT_EQ(at(7, 20), rt::c32(Color::white));  // centre stretched
    EXPECT_EQ(at(32, 20), rt::c32(Color::white));
    EXPECT_EQ(at(33, 20), rt::c32(Color::red));
    EXPECT_EQ(at(34, 20), rt::c32(Color::red));
    EXPECT_EQ(at(35, 20), rt::c32(Color::black));  // outside
    EXPECT_EQ(at(20, 11), rt::c32(Color::red));
    EXPECT_EQ(at(20, 12), rt::c32(Color::white));
    const Bounds b = r->bounds();
    EXPECT_FLOAT_EQ(b.size().x, 3.0f);
    EXPECT_FLOAT_EQ(b.size().y, 2.0f);

    // Smaller than its borders: the borders share what room there is.
    r->setSize({0.2f, 0.2f});
    draw();
    EXPECT_EQ(at(20, 20), rt::c32(Color::red));
    EXPECT_EQ(at(22, 20), rt::c32(Color::black));
}

TEST_F(RenderWorld, TiledRepeatsAtTheSpriteSize) {
    auto* r = world.add<SpriteRenderer>("Floor");
    r->setSprite(framedSprite());
    r->setDrawMode(SpriteDrawMode::Tiled);
    r->setSize({2.5f, 1});  // tiles at x 7.5..17.5, 17.5..27.5 and half a tile to 32.5
    draw();
    EXPECT_EQ(at(8, 20), rt::c32(Color::red));
    EXPECT_EQ(at(12, 20), rt::c32(Color::white));
    EXPECT_EQ(at(18, 20), rt::c32(Color::red));  // second tile's left border
    EXPECT_EQ(at(28, 20), rt::c32(Color::red));  // third (cut) tile's left border
    EXPECT_EQ(at(31, 20), rt::c32(Color::white));
    EXPECT_EQ(at(33, 20), rt::c32(Color::black));
}

TEST_F(RenderWorld, SimpleBoundsFollowPivotScaleAndFlip) {
    auto* r = world.add<SpriteRenderer>("Post");
    r->setSprite(rt::solidSprite(Color::green, 10, {0.0f, 0.0f}));  // pivot bottom-left
    r->transform()->setPosition({1, 1, 0});
    r->transform()->setLocalScale({2, 3, 1});
    Bounds b = r->bounds();
    EXPECT_FLOAT_EQ(b.min().x, 1.0f);
    EXPECT_FLOAT_EQ(b.max().x, 3.0f);
    EXPECT_FLOAT_EQ(b.max().y, 4.0f);
    r->setFlipX(true);
    b = r->bounds();
    EXPECT_FLOAT_EQ(b.min().x, -1.0f);
    EXPECT_FLOAT_EQ(b.max().x, 1.0f);
}

TEST_F(RenderWorld, ThinTiledSpriteStillDraws) {
    // Tiles narrower than a pixel: the texture coordinates of their edges come out a rounding
    // error outside 0..1, which must not cost the draw.
    auto tex = Texture::create(4, 20, Color::red);
    auto* r = world.add<SpriteRenderer>("String");
    r->setSprite(Sprite::create(tex, Rect(0, 0, 4, 20), {0.5f, 0.0f}, 100.0f));
    r->setDrawMode(SpriteDrawMode::Tiled);
    r->setSize({0.1f, 1.65f});
    r->transform()->setPosition({0, -1.5f, 0});
    draw();
    EXPECT_EQ(at(19, 12), rt::c32(Color::red));
    EXPECT_EQ(at(21, 12), rt::c32(Color::black));
}

namespace {

// A 2 x 1 unit sprite at 10 pixels per unit: left half red, right half blue, filtered.
std::shared_ptr<Sprite> pairSprite(FilterMode filter) {
    auto tex = Texture::create(20, 10, Color::red);
    tex->setFilterMode(filter);
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x) tex->setPixel(x, y, Color::blue);
    tex->apply();
    return Sprite::create(tex, Rect(0, 0, 20, 10), {0.5f, 0.5f}, 10.0f);
}

}  // namespace

TEST_F(RenderWorld, ScaledSpritesKeepTheirHalvesAndPlaces) {
    auto* r = world.add<SpriteRenderer>("Pair");
    r->setSprite(pairSprite(FilterMode::Bilinear));
    r->transform()->setLocalScale({1.5f, 1.5f, 1});  // 30 x 15 px: x 5..35, y 12.5..27.5
    draw();
    EXPECT_EQ(at(6, 20), rt::c32(Color::red));
    EXPECT_EQ(at(33, 20), rt::c32(Color::blue));
    EXPECT_EQ(at(4, 20), rt::c32(Color::black));
    EXPECT_EQ(at(20, 11), rt::c32(Color::black));
    RenderDevice* device = world.engine().service<RenderSystem>().device();
    const std::uint64_t copies = device->scaledCopiesMade();
    world.step(3);
    EXPECT_EQ(device->scaledCopiesMade(), copies) << "a sprite that keeps its size keeps its copy";

    r->setFlipX(true);  // mirrored, at the same size
    draw();
    EXPECT_EQ(at(6, 20), rt::c32(Color::blue));
    EXPECT_EQ(at(33, 20), rt::c32(Color::red));

    r->transform()->setLocalScale({0.5f, 0.5f, 1});  // 10 x 5 px: x 15..25
    draw();
    EXPECT_EQ(at(15, 20), rt::c32(Color::blue));
    EXPECT_EQ(at(24, 20), rt::c32(Color::red));
    EXPECT_EQ(at(13, 20), rt::c32(Color::black));
}

// A backdrop stretched far past the target is scaled only where the target shows it: the part
// shown is the right part of the whole stretched picture, mirrored when flipped, and a small
// move keeps the scaled part it has.
TEST_F(RenderWorld, ABackdropFarLargerThanTheTargetShowsTheRightPartOfItself) {
    auto tex = Texture::create(2, 1);
    tex->setPixel(0, 0, Color::red);
    tex->setPixel(1, 0, Color::blue);
    tex->apply();
    auto* r = world.add<SpriteRenderer>("Backdrop");
    r->setSprite(Sprite::create(tex, Rect(0, 0, 2, 1), {0.5f, 0.5f}, 1.0f));
    r->transform()->setLocalScale({8, 8, 1});  // 160 x 80 px over the 40 x 40 target: x -60..100
    // Bilinear across the two texels: the share of blue at drawn column X of 160.
    auto expected = [](int drawnX) {
        const float blue = std::clamp((drawnX + 0.5f) * 2.0f / 160.0f - 0.5f, 0.0f, 1.0f);
        return Color32{static_cast<std::uint8_t>(std::lround(255 * (1 - blue))), 0,
                       static_cast<std::uint8_t>(std::lround(255 * blue)), 255};
    };
    auto near = [](Color32 a, Color32 b) {
        return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3 && a.a == b.a;
    };
    draw();
    for (int x : {0, 20, 39}) EXPECT_TRUE(near(at(x, 20), expected(x + 60))) << "column " << x;

    RenderDevice* device = world.engine().service<RenderSystem>().device();
    const std::uint64_t copies = device->scaledCopiesMade();
    EXPECT_GT(copies, 0u) << "scaled once and kept, not by SDL in every frame";
    r->transform()->setPosition({0.5f, 0, 0});  // 5 px to the right
    draw();
    for (int x : {0, 20, 39}) EXPECT_TRUE(near(at(x, 20), expected(x + 55))) << "moved, column " << x;
    EXPECT_EQ(device->scaledCopiesMade(), copies) << "a small move keeps the scaled part";

    r->setFlipX(true);
    draw();
    for (int x : {0, 20, 39})
        EXPECT_TRUE(near(at(x, 20), expected(159 - (x + 55)))) << "flipped, column " << x;
}

TEST_F(RenderWorld, TurnedSpritesDrawInTheirPlace) {
    struct Case {
        float degrees;
        bool flip;
        Vector2 redAt, blueAt;  // pixels well inside each half
    };
    const Case cases[] = {
        {90, false, {20, 13}, {20, 27}},   // left half turned down, right half up
        {-90, false, {20, 27}, {20, 13}},  // the other way round
        {90, true, {20, 27}, {20, 13}},    // mirrored first, then turned
        {180, false, {27, 20}, {13, 20}},
    };
    auto* r = world.add<SpriteRenderer>("Pair");
    for (FilterMode filter : {FilterMode::Bilinear, FilterMode::Point}) {
        r->setSprite(pairSprite(filter));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.degrees);
            r->setFlipX(c.flip);
            r->transform()->setLocalEulerAngles({0, 0, c.degrees});
            draw();
            EXPECT_EQ(at(static_cast<int>(c.redAt.x), static_cast<int>(c.redAt.y)), rt::c32(Color::red));
            EXPECT_EQ(at(static_cast<int>(c.blueAt.x), static_cast<int>(c.blueAt.y)), rt::c32(Color::blue));
        }
        // A slanted sprite covers its middle and leaves the corners of its box.
        r->setFlipX(false);
        r->transform()->setLocalEulerAngles({0, 0, 30});
        draw();
        EXPECT_EQ(at(16, 18), rt::c32(Color::red));
        EXPECT_EQ(at(24, 22), rt::c32(Color::blue));
        EXPECT_EQ(at(11, 26), rt::c32(Color::black));
    }
}
