// Run-time textures, render textures read back upright, PNG round trips, blits through materials
// and the app's effects (water mask, pulsing border, texture combining, sprite outline).
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/EffectCache.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Png.h"

using namespace eng;
using rt::RenderWorld;

// Texture coordinates start at the bottom, the rows of the image behind it at the top, so y
// becomes height - 1 - y: with a height of 3, pixel (0, 0) is image row 2 and (3, 2) is row 0.
TEST(Texture, PixelsAreAddressedFromTheBottomLeft) {
    Texture t(4, 3, Color::clear);
    t.setPixel(0, 0, Color::red);    // bottom-left
    t.setPixel(3, 2, Color::green);  // top-right
    t.setPixel(9, 9, Color::blue);   // outside: ignored
    t.apply();
    EXPECT_EQ(t.getPixel32(0, 0), rt::c32(Color::red));
    EXPECT_EQ(t.image().at(0, 2), rt::c32(Color::red));  // the image's last row is the bottom
    EXPECT_EQ(t.image().at(3, 0), rt::c32(Color::green));
    // Reading outside the texture gives a default colour, just as writing there changes nothing.
    EXPECT_EQ(t.getPixel32(9, 9), Color32());
}

TEST_F(RenderWorld, RenderTextureReadsBackUpright) {
    // Red above the centre line, blue below, a green unit in the left bottom corner.
    addSprite("Top", Color::red, {0, 1, 0})->transform()->setLocalScale({4, 2, 1});
    addSprite("Bottom", Color::blue, {0, -1, 0})->transform()->setLocalScale({4, 2, 1});
    // This unit covers world -2..-1 on both axes, pixels 0..10 of the target, and overlaps Bottom,
    // so it has to be drawn over it for pixel (2, 2) to be green.
    addSprite("Corner", Color::green, {-1.5f, -1.5f, 0}, nullptr, 1);
    draw();
    Texture copy(40, 40);
    copy.readPixels(*target, Rect(0, 0, 40, 40), 0, 0);
    EXPECT_EQ(copy.getPixel32(20, 35), rt::c32(Color::red));
    EXPECT_EQ(copy.getPixel32(20, 5), rt::c32(Color::blue));
    EXPECT_EQ(copy.getPixel32(2, 2), rt::c32(Color::green));
    EXPECT_EQ(copy.getPixel32(37, 37), rt::c32(Color::red));

    // A part of it, placed at an offset.
    Texture part(10, 10);
    // The rectangle is measured from the bottom-left, so these 10 x 10 pixels are those the green
    // unit covers; counted from the top they would be red.
    part.readPixels(*target, Rect(0, 0, 10, 10), 0, 0);
    EXPECT_EQ(part.getPixel32(1, 1), rt::c32(Color::green));
}

TEST(Png, EncodeDecodeRoundTripKeepsEveryPixel) {
    // Unequal sides and marks in opposite corners make swapped axes or a flipped picture show up.
    Image image = Image::filled(7, 5, Color32{10, 20, 30, 255});
    image.set(0, 0, Color32{255, 0, 0, 255});
    image.set(6, 4, Color32{0, 255, 0, 128});
    image.set(3, 2, Color32{1, 2, 3, 0});
    const std::string bytes = Png::encode(image);
    // A PNG opens with an 8-byte signature whose second to fourth bytes are the letters PNG.
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    auto back = Png::decode(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 7);
    EXPECT_EQ(back->height, 5);
    EXPECT_EQ(back->at(0, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(back->at(6, 4), (Color32{0, 255, 0, 128}));
    EXPECT_EQ(back->at(1, 1), (Color32{10, 20, 30, 255}));
    // For a fully transparent pixel only the alpha is compared; its colour channels are left open.
    EXPECT_EQ(back->at(3, 2).a, 0);

    // Bad input gives an empty result, and an image without pixels encodes to an empty string;
    // neither throws.
    EXPECT_FALSE(Png::decode("not a png"));
    EXPECT_TRUE(Png::encode(Image{}).empty());

    Texture t;
    EXPECT_TRUE(t.loadImage(bytes));
    // The picture's top row 0 lands at texture y 5 - 1 - 0 = 4. Encoding turns the rows back, so
    // the next line uses picture coordinates again.
    EXPECT_EQ(t.getPixel32(0, 4), (Color32{255, 0, 0, 255}));  // top-left of the picture
    EXPECT_EQ(Png::decode(t.encodeToPNG())->at(6, 4), (Color32{0, 255, 0, 128}));
}

TEST(Png, SaveWritesTheWholeFileAndRefusesBadTargets) {
    const auto dir = std::filesystem::temp_directory_path() / ("toytower-png-" + std::to_string(::getpid()));
    const Image image = Image::filled(3, 3, Color32{9, 8, 7, 255});
    // Neither dir nor its folder a exists yet, so save has to create them.
    ASSERT_TRUE(Png::save(image, dir / "a" / "pic.png"));
    auto loaded = Png::load(dir / "a" / "pic.png");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->at(2, 2), (Color32{9, 8, 7, 255}));
    EXPECT_FALSE(std::filesystem::exists(dir / "a" / "pic.png.part"));
    // The kernel lets nobody create folders under /proc, not even root, so this fails whatever
    // rights the test runs with.
    EXPECT_FALSE(Png::save(image, "/proc/no-such-place/pic.png"));
    std::filesystem::remove_all(dir);
}

TEST_F(RenderWorld, WaterMaskColoursOnlyBelowTheWaterLine) {
    SpriteRenderer* r = addSprite("Item", Color::white, {0, 0, 0});
    r->transform()->setLocalScale({2, 2, 1});  // world y -1..1
    auto water = Material::create("SSMCustom/Sprites/Default");
    water->setFloat("_IfMask", 0);
    r->setMaterial(water);
    draw();
    EXPECT_EQ(at(20, 12), rt::c32(Color::white));  // mask off: plain

    // The block's values win over the material's: _IfMask is still 0 in the material, yet the mask
    // shows once the block sets it to 1.
    MaterialPropertyBlock block;
    block.setFloat("_IfMask", 1);
    block.setColor("_MaskColor", Color::blue);
    block.setFloat("_AlphaFactor", 1);
    block.setFloat("_MaskThreshold", 0.0f);  // water line at world y 0
    r->setPropertyBlock(block);
    draw();
    EXPECT_EQ(at(20, 12), rt::c32(Color::blue));   // world y -0.75
    EXPECT_EQ(at(20, 28), rt::c32(Color::white));  // world y 0.85
    // Half blend.
    block.setFloat("_AlphaFactor", 0.5f);
    r->setPropertyBlock(block);
    draw();
    const Color32 half = at(20, 12);
    // Red goes halfway from white's 255 to blue's 0, about 127.5, with 2 allowed for rounding.
    // Blue is 255 in both colours, so the blend leaves it exact.
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_EQ(half.b, 255);
}

TEST(Material, UnknownEffectLogsAndFallsBackToTheDefault) {
    // The capture has to exist before the material, since the constructor is what logs the unknown
    // name.
    LogCapture log;
    Material m("No/Such/Shader");
    EXPECT_EQ(m.effectName(), "Sprites/Default");
    EXPECT_EQ(m.requestedName(), "No/Such/Shader");
    EXPECT_TRUE(log.contains("No/Such/Shader"));
    m.setFloat("_X", 2);
    // A copied material has its own values: changing the copy leaves the first at 2.
    Material copy(m);
    copy.setFloat("_X", 3);
    EXPECT_EQ(m.getFloat("_X"), 2);
}

TEST(Material, TweenBorderDrawsTexelsAboveTheThresholdInTheOutlineColour) {
    Texture source(3, 1, Color::clear);
    source.setPixel(0, 0, Color(1, 1, 1, 0.9f));
    source.setPixel(1, 0, Color(1, 1, 1, 0.4f));
    source.setPixel(2, 0, Color(1, 1, 1, 0.1f));
    Material border("LM/TweenBorder");
    border.setColor("_OutlineColor", Color::red);
    border.setFloat("_Thershold", 0.3f);
    Texture out(3, 1);
    // Alphas 0.9 and 0.4 exceed 0.3 and come out in the plain outline colour, without keeping
    // their own alpha; 0.1 stays empty.
    Graphics::blit(&source, out, &border);
    EXPECT_EQ(out.getPixel32(0, 0), rt::c32(Color::red));
    EXPECT_EQ(out.getPixel32(1, 0), rt::c32(Color::red));
    EXPECT_EQ(out.getPixel32(2, 0).a, 0);
    border.setFloat("_Thershold", 0.5f);  // a higher threshold shows a thinner border
    // The same output is used again, so the middle texel, red from the first blit, must be
    // overwritten with transparency and not blended over.
    Graphics::blit(&source, out, &border);
    EXPECT_EQ(out.getPixel32(1, 0).a, 0);
}

TEST(Material, CombineAndOutlineBuildASilhouetteOutline) {
    // Two 4 x 4 sprites' textures combined into a 20 x 12 picture at offsets, then outlined.
    auto a = Texture::create(4, 4, Color::red);
    auto b = Texture::create(4, 4, Color::blue);
    auto canvas = RenderTexture::create(20, 12);
    Material combine("LM/CombineTexture");
    auto place = [&](std::shared_ptr<Texture> t, int x, int y) {
        combine.setTexture("_SecTex", t);
        combine.setFloat("_Tx", static_cast<float>(x));
        combine.setFloat("_Ty", static_cast<float>(y));
        combine.setFloat("_Sx", 0);
        combine.setFloat("_Sy", 0);
        combine.setFloat("_Sw", 4);
        combine.setFloat("_Sh", 4);
        // The canvas is both source and destination, so each call adds one texture to what is
        // already there; the red square must survive the placing of the blue one.
        Graphics::blit(canvas.get(), *canvas, &combine);
    };
    place(a, 4, 4);
    place(b, 12, 4);
    // The squares cover columns 4..7 and 12..15, so column 9 lies in the gap between them.
    EXPECT_EQ(canvas->getPixel32(5, 5), rt::c32(Color::red));
    EXPECT_EQ(canvas->getPixel32(13, 7), rt::c32(Color::blue));
    EXPECT_EQ(canvas->getPixel32(9, 5).a, 0);

    Material outline("Sprites/SpriteOutline");
    outline.setFloat("_MaxLineWidth", 3);
    auto lines = RenderTexture::create(20, 12);
    Graphics::blit(canvas.get(), *lines, &outline);
    // The line goes into a picture of its own, without the sprites. The silhouette's left column
    // is 4, so x 3 is 1 px outside and x 1 is 3 px outside, the full line width. Pixel (0, 11) is
    // 4 px away on both axes, beyond its reach.
    EXPECT_EQ(lines->getPixel32(5, 5).a, 0);    // inside the silhouette: empty
    EXPECT_EQ(lines->getPixel32(3, 5).a, 255);  // just outside: full line
    EXPECT_GT(lines->getPixel32(1, 5).a, 0);    // 3 px out: fading
    EXPECT_LT(lines->getPixel32(1, 5).a, 255);
    EXPECT_EQ(lines->getPixel32(0, 11).a, 0);  // far away: nothing
}

namespace {

// A 3 x 1 unit strip at 10 pixels per unit: texel alphas 0.9, 0.4 and 0.1 from left to right.
SpriteRenderer* alphaStrip(TestWorld& world) {
    auto tex = Texture::create(3, 1, Color::clear);
    // Point filtering keeps each alpha constant over its 10 drawn pixels; blending between texels
    // would blur which side of a threshold they fall on.
    tex->setFilterMode(FilterMode::Point);
    tex->setPixel(0, 0, Color(1, 1, 1, 0.9f));
    tex->setPixel(1, 0, Color(1, 1, 1, 0.4f));
    tex->setPixel(2, 0, Color(1, 1, 1, 0.1f));
    tex->apply();
    auto* r = world.add<SpriteRenderer>("Strip");
    // One texel per unit makes each 10 px wide, at x 5..15, 15..25 and 25..35, so the tests read
    // columns 10, 20 and 30 in their middles.
    r->setSprite(Sprite::create(tex, Rect(0, 0, 3, 1), {0.5f, 0.5f}, 1.0f));  // 30 x 10 px
    return r;
}

}  // namespace

TEST_F(RenderWorld, TweenBorderDrawsAndRunsItsPassOncePerThreshold) {
    SpriteRenderer* r = alphaStrip(world);
    auto border = Material::create("LM/TweenBorder");
    border->setColor("_OutlineColor", Color::red);
    border->setFloat("_Thershold", 0.3f);
    r->setMaterial(border);
    draw();
    EXPECT_EQ(at(10, 20), rt::c32(Color::red));
    EXPECT_EQ(at(20, 20), rt::c32(Color::red));
    EXPECT_EQ(at(30, 20), rt::c32(Color::black));
    EffectCache& cache = world.engine().service<EffectCache>();
    // Taken after the first draw, so the pass that draw needed is already counted.
    const std::uint64_t passes = cache.passesRun();
    // Half a unit is 5 px: the strip now covers rows 20..30, which is why later checks read row
    // 25.
    r->transform()->setPosition({0, 0.5f, 0});
    world.step(3);
    EXPECT_EQ(cache.passesRun(), passes) << "moving or redrawing runs no pass";

    border->setFloat("_Thershold", 0.5f);  // the border thins: the middle texel drops out
    draw();
    // Exactly one more pass: the new threshold needs a new result, but only once.
    EXPECT_EQ(cache.passesRun(), passes + 1);
    EXPECT_EQ(at(10, 25), rt::c32(Color::red));
    EXPECT_EQ(at(20, 25), rt::c32(Color::black));

    MaterialPropertyBlock tint;  // a renderer's own values take over from its material's
    tint.setColor("_OutlineColor", Color::green);
    r->setPropertyBlock(tint);
    draw();
    EXPECT_EQ(at(10, 25), rt::c32(Color::green));
}

// The water line is fixed in the world, not in the sprite. It first cuts the sprite at half its
// height and after the move at a quarter (0.5 of 2 units), yet no further pass may run for that.
TEST_F(RenderWorld, WaterMaskKeepsItsVariantWhileTheSpriteMoves) {
    SpriteRenderer* r = addSprite("Item", Color::white, {0, 0, 0});
    r->transform()->setLocalScale({2, 2, 1});
    auto water = Material::create("SSMCustom/Sprites/Default");
    water->setFloat("_IfMask", 1);
    // _AlphaFactor is not set here, so the pure blue expected below also depends on its default
    // giving the full mask colour.
    water->setColor("_MaskColor", Color::blue);
    water->setFloat("_MaskThreshold", 0.0f);
    r->setMaterial(water);
    draw();
    EffectCache& cache = world.engine().service<EffectCache>();
    const std::uint64_t passes = cache.passesRun();
    r->transform()->setPosition({0, 0.5f, 0});  // world y -0.5..1.5: the line cuts lower
    draw();
    EXPECT_EQ(cache.passesRun(), passes);
    EXPECT_EQ(at(20, 17), rt::c32(Color::blue));   // world y -0.25
    EXPECT_EQ(at(20, 22), rt::c32(Color::white));  // world y 0.25
}
