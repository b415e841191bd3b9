// Sprite descriptors: placeholder art drawn at load from a shape, a size and colours (with a
// label), and broken descriptions refused with a message.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteDescriptor.h"

using namespace eng;
using Json = nlohmann::json;

// A picture's row 0 is its top row here, unlike a texture, whose row 0 is the bottom. One error
// string serves all three draws, because each result is checked through its own returned pointer.
TEST(SpriteDescriptor, ShapesFillAndOutline) {
    eng::TestWorld world;
    std::string error;
    auto circle = SpriteDescriptor::draw(Json::parse(R"({"shape":"circle","size":[40,40],"fill":"#FF0000",
        "outline":"#0000FF","outlineWidth":4})"),
                                         error);
    ASSERT_TRUE(circle) << error;
    // The circle's radius is 20, and pixel (20, 1) is centred 18.5 px from the middle, which falls
    // in the outermost 4 px (16 to 20) that the outline takes.
    EXPECT_EQ(circle->at(20, 20), (Color32{255, 0, 0, 255}));  // centre: fill
    EXPECT_EQ(circle->at(20, 1), (Color32{0, 0, 255, 255}));   // top edge: outline
    EXPECT_EQ(circle->at(0, 0).a, 0);                          // corner: outside the circle

    auto rect =
        SpriteDescriptor::draw(Json::parse(R"({"shape":"rect","size":[10,6],"fill":"#00FF00"})"), error);
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->width, 10);
    EXPECT_EQ(rect->height, 6);
    EXPECT_EQ(rect->at(0, 0), (Color32{0, 255, 0, 255}));

    auto star =
        SpriteDescriptor::draw(Json::parse(R"({"shape":"star","size":[50,50],"fill":"#FFFF00"})"), error);
    ASSERT_TRUE(star);
    EXPECT_EQ(star->at(25, 25).a, 255);
    // Row 48 of 50 is close to the bottom. A star drawn upside down would have its single point
    // there and fail this check.
    EXPECT_EQ(star->at(25, 48).a, 0) << "between the two lower points";
    EXPECT_EQ(star->at(2, 2).a, 0);
}

TEST(SpriteDescriptor, LabelIsDrawnOnTop) {
    eng::TestWorld world;
    std::string error;
    // The final false leaves the label out of an otherwise identical description, so any dark
    // pixels in the other picture can only come from its text.
    auto plain = SpriteDescriptor::draw(Json::parse(R"({"shape":"rect","size":[120,40],"fill":"#FFFFFF",
        "label":"Hi 你好","labelColor":"#000000","fontSize":28})"),
                                        error, false);
    auto labelled = SpriteDescriptor::draw(Json::parse(R"({"shape":"rect","size":[120,40],"fill":"#FFFFFF",
        "label":"Hi 你好","labelColor":"#000000","fontSize":28})"),
                                           error);
    ASSERT_TRUE(plain && labelled);
    int dark = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x) dark += labelled->at(x, y).r < 100 ? 1 : 0;
    EXPECT_GT(dark, 50);
    EXPECT_EQ(plain->at(60, 20), (Color32{255, 255, 255, 255}));
}

TEST(SpriteDescriptor, BrokenDescriptionsAreRefused) {
    // Each text is valid JSON, since a syntax error would throw in Json::parse before draw could
    // refuse it. The error string is made anew per case, so a message from an earlier case cannot
    // pass for this one.
    for (const char* text : {R"({"shape":"blob"})", R"({"size":[0,10]})", R"({"size":"big"})",
                             R"({"fill":"pink-ish"})", R"([1,2])", R"({"size":[99999,2]})"}) {
        std::string error;
        EXPECT_FALSE(SpriteDescriptor::draw(Json::parse(text), error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(SpriteDescriptor, LoadsAsASpriteResource) {
    eng::TestWorld world;
    const auto root =
        std::filesystem::temp_directory_path() / ("toytower-desc-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Resources" / "Art");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything loads it.
    std::ofstream(root / "Resources" / "Art" / "box.sprite.json")
        << R"({"shape":"roundrect","size":[200,100],"fill":"#336699","pivot":[0.5,0],"pixelsPerUnit":50})";
    std::ofstream(root / "Resources" / "Art" / "broken.sprite.json") << "{ not json";
    const auto previous = Resources::contentRoot();
    Resources::setContentRoot(root);
    auto sprite = Resources::load<Sprite>("Art/box");
    ASSERT_TRUE(sprite);
    // 200 px at 50 pixels per unit gives 4 units; the pivot at height 0 puts the lower bound at 0.
    EXPECT_FLOAT_EQ(sprite->size().x, 4.0f);
    EXPECT_FLOAT_EQ(sprite->bounds().min().y, 0.0f);
    EXPECT_EQ(sprite->texture()->getPixel32(100, 50), (Color32{0x33, 0x66, 0x99, 255}));
    LogCapture log;
    EXPECT_FALSE(Resources::load<Sprite>("Art/broken"));
    EXPECT_TRUE(log.contains("broken"));
    Resources::setContentRoot(previous);
    std::filesystem::remove_all(root);
}
