// What the sprite descriptors draw beyond a single shape: gradients, rounded and smooth polygons,
// strokes, shading, shadows, groups, used descriptors and repeats; what they refuse; and the cache
// that draws each picture once, when it is first shown.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteDescriptor.h"
#include "engine/render/SpriteDescriptorCache.h"
#include "engine/testing/TestWorld.h"

using namespace eng;
using Json = nlohmann::json;

namespace {

// Pixel by picture coordinates (x right, y up from the bottom row), as descriptors are written.
Color32 px(const Image& image, int x, int y) {
    // Images store the top row first, so y is turned over: in a picture 100 high, y = 0 reads row
    // 99 and y = 99 reads row 0.
    return image.at(x, image.height - 1 - y);
}

// Draws a descriptor given as JSON text. A refusal is reported with its error and the text, and an
// empty image is returned; EXPECT is used because ASSERT can't be used in a function that returns
// a value. A resolver is needed only for descriptors with "use" layers.
Image drawn(const char* text, const SpriteArt::Resolver& resolve = {}) {
    std::string error;
    auto image = SpriteDescriptor::draw(Json::parse(text), error, true, resolve);
    EXPECT_TRUE(image) << error << "\n" << text;
    return image ? *image : Image();
}

// Runs from 0 to 765 and leaves alpha out. The grey #808080 used below gives 3 x 128 = 384.
int brightness(Color32 c) {
    return c.r + c.g + c.b;
}

// Checks the direction of each gradient by sampling near both ends. Without an angle it runs from
// top to bottom, 0 runs left to right, 90 runs bottom to top, and a radial one runs from the
// centre outwards.
TEST(SpriteArt, GradientsRunAcrossTheLayersBox) {
    struct Case {
        const char* fill;
        Vector2 a, b;  // picture points expected to show the first and the last colour
    };
    // A 100 x 100 picture: red to blue.
    for (const Case& k : {Case{R"({"linear": ["#FF0000", "#0000FF"]})", {50, 99}, {50, 0}},  // top to bottom
                          Case{R"({"linear": ["#FF0000", "#0000FF"], "angle": 0})", {0, 50}, {99, 50}},
                          Case{R"({"linear": ["#FF0000", "#0000FF"], "angle": 90})", {50, 0}, {50, 99}},
                          Case{R"({"radial": ["#FF0000", "#0000FF"]})", {50, 50}, {50, 99}}}) {
        SCOPED_TRACE(k.fill);
        const std::string text = std::string(R"({"size": [100, 100], "fill": )") + k.fill + "}";
        const Image image = drawn(text.c_str());
        const Color32 first = px(image, static_cast<int>(k.a.x), static_cast<int>(k.a.y));
        const Color32 last = px(image, static_cast<int>(k.b.x), static_cast<int>(k.b.y));
        // The limits leave some room because a sampled pixel lies near the end of the gradient,
        // not exactly on it, and already holds a little of the other colour.
        EXPECT_GT(first.r, 240);
        EXPECT_LT(first.b, 15);
        EXPECT_GT(last.b, 240);
        EXPECT_LT(last.r, 15);
    }
    // Stops at chosen places: the middle colour holds from 0.4 to 0.6.
    const Image stops =
        drawn(R"({"size": [100, 10], "fill": {"linear": [[0, "#000000"], [0.4, "#00FF00"], [0.6, "#00FF00"],
                 [1, "#000000"]], "angle": 0}})");
    // x = 50 lies halfway, inside the stretch held at pure green, so the match is exact. x = 2 is
    // only about a sixteenth of the way from black at 0 to green at 0.4, which gives a green of
    // about 16.
    EXPECT_EQ(px(stops, 50, 5), (Color32{0, 255, 0, 255}));
    EXPECT_LT(px(stops, 2, 5).g, 20);
}

TEST(SpriteArt, PolygonsPathsAndArcsCoverWhatTheyOutline) {
    // A square polygon with rounded corners: the corner pixel is cut, the edge middle is kept.
    const Image rounded = drawn(R"({"size": [100, 100], "layers": [
        {"shape": "polygon", "points": [[0, 0], [100, 0], [100, 100], [0, 100]], "radius": 30, "fill": "#FFFFFF"}]})");
    // The rounding circle of this corner has its centre at (30, 30) and radius 30. Pixel (1, 1) is
    // about 40 away from that centre, so it is cut off.
    EXPECT_EQ(px(rounded, 1, 1).a, 0);
    EXPECT_EQ(px(rounded, 50, 1).a, 255);
    EXPECT_EQ(px(rounded, 50, 50).a, 255);

    // A smooth closed curve through four points bulges past the straight lines between them.
    const Image smooth = drawn(R"({"size": [100, 100], "layers": [
        {"shape": "polygon", "points": [[50, 10], [90, 50], [50, 90], [10, 50]], "smooth": true, "fill": "#FFFFFF"}]})");
    EXPECT_EQ(px(smooth, 50, 50).a, 255);
    // The diamond ends where the distances from the centre in x and y add up to 40. Here they are
    // 22 + 22 = 44, so only a curve that bulges outwards can cover the pixel.
    EXPECT_GT(px(smooth, 72, 72).a, 200) << "outside the diamond, inside the curve";
    EXPECT_EQ(px(smooth, 95, 95).a, 0);

    // A stroked path of width 10 along y = 50, with rounded ends.
    const Image path = drawn(R"({"size": [100, 100], "layers": [
        {"shape": "path", "points": [[20, 50], [80, 50]], "width": 10, "fill": "#FFFFFF"}]})");
    // The stroke reaches 5 to each side of y = 50, that is from 45 to 55: 53 is inside and 57 is
    // outside. The round end also reaches 5 past x = 20, to 15, so 17 is covered and 10 is not.
    EXPECT_EQ(px(path, 50, 50).a, 255);
    EXPECT_EQ(px(path, 50, 53).a, 255);
    EXPECT_EQ(px(path, 50, 57).a, 0);
    EXPECT_EQ(px(path, 17, 50).a, 255) << "round end";
    EXPECT_EQ(px(path, 10, 50).a, 0);

    // The lower half of a circle's rim: a smile.
    const Image arc = drawn(R"({"size": [100, 100], "layers": [
        {"shape": "arc", "box": [10, 10, 80, 80], "from": 180, "to": 360, "width": 6, "fill": "#FFFFFF"}]})");
    // The box gives a circle around (50, 50) with radius 40. Angles grow counter-clockwise from
    // the right, so 180 to 360 passes through the bottom point at (50, 10). The centre stays empty
    // because only the rim is stroked.
    EXPECT_EQ(px(arc, 50, 10).a, 255);
    EXPECT_EQ(px(arc, 50, 90).a, 0) << "the upper half is not drawn";
    EXPECT_EQ(px(arc, 50, 50).a, 0);

    const Image heart = drawn(R"({"size": [100, 100], "layers": [{"shape": "heart", "fill": "#FF0000"}]})");
    EXPECT_EQ(px(heart, 50, 40).a, 255);
    EXPECT_EQ(px(heart, 50, 97).a, 0) << "the dip between the two lobes";
    EXPECT_EQ(px(heart, 25, 75).a, 255);
}

// Each effect is compared with the same grey shape without it: one pixel where the effect must
// show and, for shade, rim and highlight, one where the colour must stay exactly equal.
TEST(SpriteArt, ShadingRimHighlightAndShadowChangeTheColourWhereTheySay) {
    const Image plain = drawn(R"({"size": [100, 100], "layers": [{"shape": "rect", "fill": "#808080"}]})");
    const Image shaded =
        drawn(R"({"size": [100, 100], "layers": [{"shape": "rect", "fill": "#808080", "shade": 0.5}]})");
    EXPECT_EQ(px(shaded, 50, 99), px(plain, 50, 99)) << "the top keeps its colour";
    // The plain grey sums to 384, so the shaded bottom has to fall below 284.
    EXPECT_LT(brightness(px(shaded, 50, 1)), brightness(px(plain, 50, 1)) - 100);

    const Image rim = drawn(
        R"({"size": [100, 100], "layers": [{"shape": "circle", "fill": "#808080", "rim": 0.6, "rimWidth": 20}]})");
    // The centre is 50 pixels from the edge, well beyond the rim width of 20, while (50, 2) lies
    // just inside the edge where the rim is strong.
    EXPECT_EQ(px(rim, 50, 50), px(plain, 50, 50));
    EXPECT_LT(brightness(px(rim, 50, 2)), brightness(px(plain, 50, 2)) - 100);

    const Image lit =
        drawn(R"({"size": [100, 100], "layers": [{"shape": "rect", "fill": "#808080", "highlight": 0.8}]})");
    // The highlight sits in the upper left: the sum there must rise above 384 + 150 = 534, while
    // the lower right keeps its colour.
    EXPECT_GT(brightness(px(lit, 32, 72)), brightness(px(plain, 32, 72)) + 150);
    EXPECT_EQ(px(lit, 90, 10), px(plain, 90, 10));

    const Image shadow = drawn(R"({"size": [100, 100], "layers": [
        {"shape": "rect", "box": [20, 40, 40, 40], "fill": "#FFFFFF",
         "shadow": {"offset": [10, -10], "color": "#000000FF"}}]})");
    // The box covers x 20 to 60 and y 40 to 80; its shadow, moved by (10, -10), covers x 30 to 70
    // and y 30 to 70. (55, 35) is in the shadow only, (30, 60) is in both and shows the box on
    // top, and (15, 60) is in neither.
    EXPECT_EQ(px(shadow, 55, 35), (Color32{0, 0, 0, 255})) << "below right of the box";
    EXPECT_EQ(px(shadow, 30, 60), (Color32{255, 255, 255, 255})) << "the box covers its shadow";
    EXPECT_EQ(px(shadow, 15, 60).a, 0);
}

// Items in a group are written relative to the group's origin, which "at" places in the picture.
// Flip, turn and scale work around that origin, not around the middle of the item.
TEST(SpriteArt, GroupsPlaceTurnAndMirrorTheirItems) {
    // One red box left of the group's centre; mirrored, it lands on the right.
    const Image mirrored = drawn(R"({"size": [100, 100], "layers": [
        {"group": [{"shape": "rect", "box": [-40, -10, 20, 20], "fill": "#FF0000"}], "at": [50, 50], "flipX": true}]})");
    // Unflipped, the box would cover x 10 to 30. Mirrored around x = 50 it covers 70 to 90, so 75
    // is red and 25 is empty.
    EXPECT_EQ(px(mirrored, 75, 50).r, 255);
    EXPECT_EQ(px(mirrored, 25, 50).a, 0);

    // Turned by 90 degrees counter-clockwise the box goes below the centre.
    const Image turned = drawn(R"({"size": [100, 100], "layers": [
        {"group": [{"shape": "rect", "box": [-40, -10, 20, 20], "fill": "#FF0000"}], "at": [50, 50], "rotate": 90}]})");
    // The turn takes (x, y) to (-y, x), so the box at x -40 to -20 ends up at y -40 to -20 below
    // the origin: y 10 to 30 in the picture.
    EXPECT_EQ(px(turned, 50, 20).r, 255);
    EXPECT_EQ(px(turned, 25, 50).a, 0);

    // Scaled by two: a 10 x 10 box at the origin covers 20 x 20 pixels.
    const Image scaled = drawn(R"({"size": [100, 100], "layers": [
        {"group": [{"shape": "rect", "box": [0, 0, 10, 10], "fill": "#FF0000"}], "at": [10, 10], "scale": 2}]})");
    // The scaled box runs from 10 to 30 both ways, so 29 is the last pixel covered and 31 lies
    // outside.
    EXPECT_EQ(px(scaled, 29, 29).r, 255);
    EXPECT_EQ(px(scaled, 31, 31).a, 0);

    // A clip keeps the group's items inside its shape: a square cut to the circle inside it.
    const Image clipped = drawn(R"({"size": [100, 100], "layers": [
        {"group": [{"shape": "rect", "fill": "#FF0000", "shadow": {"offset": [0, -40], "color": "#000000FF"}}],
         "clip": {"shape": "circle"}}]})");
    EXPECT_EQ(px(clipped, 50, 50).r, 255);
    // This pixel is about 67 from the centre, outside the circle's radius of 50. The shadow, moved
    // down by 40, would cover it too, so this also shows that the clip applies to shadows.
    EXPECT_EQ(px(clipped, 2, 2).a, 0) << "the square's corner";
    EXPECT_EQ(px(clipped, 90, 90).a, 0);

    // Three copies in a row.
    const Image repeated = drawn(R"({"size": [100, 20], "layers": [
        {"shape": "rect", "box": [0, 0, 10, 20], "fill": "#FFFFFF", "repeat": [3, 1], "step": [30, 0]}]})");
    for (int x : {5, 35, 65}) EXPECT_EQ(px(repeated, x, 10).a, 255) << x;
    // The copies cover x 0 to 10, 30 to 40 and 60 to 70. A fourth copy would cover 90 to 100,
    // which is why 95 is checked as well as the gaps.
    for (int x : {20, 50, 80, 95}) EXPECT_EQ(px(repeated, x, 10).a, 0) << x;
}

TEST(SpriteArt, AUsedDescriptorDrawsItsPictureCentredWhereItIsPlaced) {
    // Holds one good part, one that uses itself and two that use each other.
    const std::map<std::string, Json> files{
        {"Parts/Dot", Json::parse(R"({"size": [20, 20], "shape": "circle", "fill": "#00FF00"})")},
        {"Parts/Self", Json::parse(R"({"size": [10, 10], "layers": [{"use": "Parts/Self"}]})")},
        {"Parts/A", Json::parse(R"({"size": [10, 10], "layers": [{"use": "Parts/B"}]})")},
        {"Parts/B", Json::parse(R"({"size": [10, 10], "layers": [{"use": "Parts/A"}]})")}};
    // Stands in for the resource folders: it returns a pointer into the map, which stays valid
    // because the map is const and outlives every draw, or null with the error set.
    const SpriteArt::Resolver resolve = [&](const std::string& path, std::string& error) -> const Json* {
        auto it = files.find(path);
        if (it == files.end()) error = "no such file";
        return it == files.end() ? nullptr : &it->second;
    };
    const Image image = drawn(R"({"size": [100, 100], "layers": [
        {"use": "Parts/Dot", "at": [70, 30]}, {"use": "Parts/Dot", "at": [20, 80], "scale": 2}]})",
                              resolve);
    // The 20 x 20 dot is centred on (70, 30) and reaches up to y = 40, so y = 45 is empty. Placed
    // by its corner instead, it would leave (70, 30) uncovered.
    EXPECT_EQ(px(image, 70, 30), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(px(image, 70, 45).a, 0);
    // This pixel is 18 below the centre: outside the dot's own radius of 10, inside the doubled
    // radius of 20.
    EXPECT_EQ(px(image, 20, 62), (Color32{0, 255, 0, 255})) << "twice the size";

    // A descriptor that reaches itself, directly or by way of another, must be refused, not
    // followed without end. The message has to name a path, so that the author can find the file.
    for (const char* text : {R"({"layers": [{"use": "Parts/Self"}]})", R"({"layers": [{"use": "Parts/A"}]})",
                             R"({"layers": [{"use": "Parts/Nowhere"}]})"}) {
        std::string error;
        EXPECT_FALSE(SpriteDescriptor::draw(Json::parse(text), error, true, resolve)) << text;
        EXPECT_NE(error.find("Parts/"), std::string::npos) << error;
    }
}

// Each entry pairs a faulty descriptor with a piece of the message it must produce. Only that
// piece is searched for, so the rest of the wording may change freely.
TEST(SpriteArt, BrokenLayersAreRefusedWithWhatIsWrong) {
    struct Case {
        const char* text;
        const char* says;
    };
    // Some entries sit on a limit: a polygon of two points, a gradient of one colour, a box of
    // width 0, and a repeat of 100 x 100 = 10000 copies against the 4096 allowed. The entry with
    // "group[0]" checks that the message says which item in a group is wrong.
    for (const Case& k : {
             Case{R"({"layers": [{"shape": "blob"}]})", "unknown shape"},
             Case{R"({"layers": [{"shape": "rect", "fil": "#fff"}]})", "unknown key 'fil'"},
             Case{R"({"layers": [{"fill": "#fff"}]})", "needs a \"shape\""},
             Case{R"({"layers": [{"shape": "polygon", "points": [[0, 0], [1, 1]]}]})", "'points'"},
             Case{R"({"layers": [{"shape": "rect", "repeat": [2, 2]}]})", "'step'"},
             Case{R"({"layers": [{"shape": "rect", "repeat": [100, 100], "step": [1, 1]}]})", "at most 4096"},
             Case{R"({"layers": [{"shape": "rect", "fill": {"linear": ["#fff"]}}]})", "2 to 16 colours"},
             Case{R"({"layers": [{"shape": "rect", "fill": {"conic": ["#fff", "#000"]}}]})",
                  "\"linear\" or \"radial\""},
             Case{R"({"layers": [{"shape": "rect", "box": [0, 0, 0, 5]}]})", "size above 0"},
             Case{R"({"layers": [{"text": "hi", "font": "comic"}]})", "'font'"},
             Case{R"({"layers": [{"group": [{"shape": "rect", "outline": "grey"}]}]})", "group[0]"},
             Case{R"({"layers": 3})", "'layers' must be a list"},
             Case{R"({"labelColour": "#000"})", "unknown key 'labelColour'"},
             Case{R"({"layers": [{"shape": "roundrect", "radius": "big"}]})", "wrong type"},
             Case{R"({"shape": "star", "points": "five"})", "wrong type"},
         }) {
        std::string error;
        EXPECT_FALSE(SpriteDescriptor::draw(Json::parse(k.text), error)) << k.text;
        EXPECT_NE(error.find(k.says), std::string::npos) << k.text << " said: " << error;
    }
    // Where the sprite is held is read when it is built.
    std::string error;
    EXPECT_FALSE(SpriteDescriptor::build(Json::parse(R"({"pivot": ["left", 0]})"), error));
    EXPECT_NE(error.find("'pivot'"), std::string::npos) << error;
}

// Building a sprite only reads its description; asking for its texture is what draws it. Equal
// pictures are then shared, and the pivot does not count as part of the picture.
TEST(SpriteDescriptorCache, PicturesAreDrawnWhenFirstShownAndSharedByEqualDescriptions) {
    TestWorld world;
    std::string error;
    // Three variants of one dot: the plain one, one that differs only in its pivot, and one that
    // differs in its size.
    const Json dot = Json::parse(R"({"size": [16, 16], "shape": "circle", "fill": "#FF8800"})");
    Json held = dot;
    held["pivot"] = {0.5, 0.0};
    Json bigger = dot;
    bigger["size"] = {32, 32};
    auto a = SpriteDescriptor::build(dot, error);
    auto b = SpriteDescriptor::build(held, error);
    auto c = SpriteDescriptor::build(bigger, error);
    ASSERT_TRUE(a && b && c) << error;
    SpriteDescriptorCache& cache = SpriteDescriptorCache::get();
    EXPECT_FALSE(a->drawn());
    EXPECT_EQ(cache.drawn(), 0) << "nothing is drawn at load";
    // A pivot at the bottom edge puts the lower bound at exactly 0.
    EXPECT_FLOAT_EQ(b->bounds().min().y, 0.0f) << "the size and pivot are known before the picture";
    // 32 pixels make 0.32 units, so this descriptor is built at 100 pixels per unit.
    EXPECT_FLOAT_EQ(c->size().x, 0.32f);

    // This call draws the picture. The checks before it must therefore not ask for a texture, or
    // the count of 0 would no longer hold.
    ASSERT_TRUE(a->texture());
    EXPECT_TRUE(a->drawn());
    EXPECT_EQ(a->texture()->getPixel32(8, 8), (Color32{0xFF, 0x88, 0x00, 255}));
    EXPECT_EQ(b->texture(), a->texture()) << "another pivot, the same picture";
    EXPECT_NE(c->texture(), a->texture()) << "another size, another picture";
    // The pictures of a and c were drawn and b took over a's, which is the one reuse. Asking a for
    // its texture again changes neither count.
    EXPECT_EQ(cache.drawn(), 2);
    EXPECT_EQ(cache.reused(), 1);

    // Switched off, a descriptor is drawn as it loads.
    cache.setEnabled(false);
    // This has the same description as a, yet it gets a texture of its own with the same pixels:
    // with the cache off nothing is shared, and the moment of drawing does not change the result.
    auto eager = SpriteDescriptor::build(dot, error);
    ASSERT_TRUE(eager);
    EXPECT_TRUE(eager->drawn());
    EXPECT_NE(eager->texture(), a->texture());
    EXPECT_EQ(eager->texture()->image().pixels, a->texture()->image().pixels);
}

TEST(SpriteDescriptorCache, ADescriptorLoadedFromTheResourceFoldersUsesItsNeighbours) {
    TestWorld world;
    const auto root = std::filesystem::temp_directory_path() / ("toytower-art-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Resources" / "Art");
    // Each of these streams is a temporary that closes at the end of its statement, so the files
    // are complete before anything is loaded.
    std::ofstream(root / "Resources" / "Art" / "leaf.sprite.json")
        << R"({"size": [10, 10], "shape": "ellipse", "fill": "#22AA22"})";
    std::ofstream(root / "Resources" / "Art" / "tree.sprite.json")
        << R"({"size": [40, 40], "pivot": [0.5, 0], "layers": [{"use": "Art/leaf", "at": [20, 30], "scale": 2}]})";
    std::ofstream(root / "Resources" / "Art" / "lost.sprite.json")
        << R"({"size": [40, 40], "layers": [{"use": "../../elsewhere"}]})";
    // The content root is shared by the whole process, so the old one is kept and put back at the
    // end for the tests that follow.
    const auto previous = Resources::contentRoot();
    Resources::setContentRoot(root);
    // The path is given relative to the Resources folder and without the ".sprite.json" ending,
    // just as the "use" entry in the tree names the leaf.
    auto tree = Resources::load<Sprite>("Art/tree");
    ASSERT_TRUE(tree);
    // The 10 x 10 leaf at scale 2 covers 20 x 20 pixels around (20, 30), so y runs from 20 to 40
    // and the pixel at y = 5 stays empty.
    EXPECT_EQ(tree->texture()->getPixel32(20, 30), (Color32{0x22, 0xAA, 0x22, 255}));
    EXPECT_EQ(tree->texture()->getPixel32(20, 5).a, 0);
    // The capture has to exist before the failing load, or the message would not be caught.
    LogCapture log;
    EXPECT_FALSE(Resources::load<Sprite>("Art/lost")) << "a used path stays inside the resource folders";
    EXPECT_TRUE(log.contains("lost"));
    Resources::setContentRoot(previous);
    std::filesystem::remove_all(root);
}

}  // namespace
