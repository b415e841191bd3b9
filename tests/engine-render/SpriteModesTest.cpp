// Sprite renderer draw modes: sliced keeps its borders at their pixel size over any size, tiled
// repeats the sprite at its own size; bounds follow the drawn size, pivot and transform.
#include <gtest/gtest.h>

#include "RenderFixture.h"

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
