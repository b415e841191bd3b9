// Sprite renderer draw modes: sliced keeps its borders at their pixel size over any size, tiled
// repeats the sprite at its own size; bounds follow the drawn size, pivot and transform.
#include <gtest/gtest.h>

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
