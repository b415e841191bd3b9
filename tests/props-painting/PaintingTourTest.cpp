// The painting leg of the tour, run by the built program on the shipped content: the strokes the
// script paints on the easel and the chalkboard show in its screenshots where the fingers went,
// the eraser clears the paper along its path, the sponge wipes the chalk, and the chosen brush
// stands raised above the others.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/Png.h"
#include "engine/services/Files.h"
#include "support/LegRun.h"

namespace {

namespace fs = std::filesystem;

struct Shot {
    eng::Image image;
    nlohmann::json objects;

    // A pixel by screen point (y up from the bottom, as the script's points are).
    eng::Color32 at(int x, int y) const { return image.at(x, image.height - 1 - y); }
    // The top of an object's on-screen rect (y down from the top), or -1.
    float top(const std::string& path) const {
        for (const auto& o : objects["objects"])
            if (o["path"] == path) return o["rect"][1].get<float>();
        return -1;
    }
};

bool isRed(eng::Color32 c) {
    return c.r > 200 && c.g < 90 && c.b < 110;
}
bool isYellow(eng::Color32 c) {
    return c.r > 220 && c.g > 170 && c.b < 120;
}
bool isPaper(eng::Color32 c) {
    return c.r > 240 && c.g > 240 && c.b > 240;
}
bool isPink(eng::Color32 c) {
    return c.r > 220 && c.g > 90 && c.g < 170 && c.b > 130 && c.b < 210;
}
bool isChalkboard(eng::Color32 c) {
    return c.g > c.r + 15 && c.g < 150 && c.b < 130;
}

class PaintingTour : public testsupport::LegSuite<PaintingTour> {
protected:
    static const testsupport::LegRun& run() { return leg("floor5-painting", "--seed 1 --log"); }

    static Shot shot(const std::string& name) {
        Shot s;
        auto image = eng::Png::load(run().shots / (name + ".png"));
        EXPECT_TRUE(image) << name;
        if (image) s.image = *image;
        s.objects = nlohmann::json::parse(
            eng::Files::read(run().shots / (name + ".objects.json")).value_or("{}"), nullptr, false);
        return s;
    }
    static const std::string& log() { return run().log; }
};

TEST_F(PaintingTour, TheRunReachesTheCornerAndEveryStepFindsItsObject) {
    ASSERT_EQ(run().status, 0) << log();
    EXPECT_EQ(log().find("step skipped"), std::string::npos) << log();
    const Shot corner = shot("paint-corner");
    EXPECT_GT(corner.top("Floor5/Painting/Easel/Board"), 0) << "the easel is on screen";
    EXPECT_GT(corner.top("Floor5/Painting/Chalkboard/Board"), 0) << "the chalkboard is on screen";
    EXPECT_TRUE(isPaper(corner.at(836, 597)));
}

TEST_F(PaintingTour, RedAndYellowStrokesThenTheEraserAcrossBoth) {
    ASSERT_EQ(run().status, 0) << log();
    const Shot red = shot("paint-easel-red");
    for (int x : {686, 756, 836, 906, 986}) EXPECT_TRUE(isRed(red.at(x, 597))) << "red at " << x;
    EXPECT_TRUE(isPaper(red.at(836, 615))) << "a radius of 8 pixels: thin";
    EXPECT_TRUE(isPaper(red.at(836, 490)));
    EXPECT_LT(red.top("Floor5/Painting/Easel/Brushes/Red"), red.top("Floor5/Painting/Easel/Brushes/Blue"))
        << "the chosen brush stands raised";

    const Shot wide = shot("paint-easel-wide");
    for (int x : {686, 756, 836, 906, 986}) {
        EXPECT_TRUE(isYellow(wide.at(x, 490))) << "yellow at " << x;
        EXPECT_TRUE(isYellow(wide.at(x, 515))) << "a radius of 50 pixels: wide, at " << x;
    }
    EXPECT_TRUE(isRed(wide.at(836, 597)));

    // The eraser runs from (696, 640) to (976, 440): it crosses red at x 756, yellow at x 906.
    const Shot erased = shot("paint-easel-erased");
    EXPECT_TRUE(isPaper(erased.at(756, 597))) << "red erased where the eraser crossed";
    EXPECT_TRUE(isPaper(erased.at(906, 490))) << "yellow erased where the eraser crossed";
    EXPECT_TRUE(isRed(erased.at(956, 597)));
    EXPECT_TRUE(isRed(erased.at(686, 597)));
    EXPECT_TRUE(isYellow(erased.at(706, 490)));
    EXPECT_TRUE(isYellow(erased.at(986, 490)));
}

TEST_F(PaintingTour, ChalkLinesThatLeaveAndComeBackThenTheSponge) {
    ASSERT_EQ(run().status, 0) << log();
    const Shot lines = shot("paint-chalk-lines");
    for (int x : {498, 538, 598}) {  // the pink line back ends near 478, where the finger lifted
        const eng::Color32 white = lines.at(x, 620);
        EXPECT_TRUE(white.r > 230 && white.g > 230 && white.b > 230) << "white chalk at " << x;
        EXPECT_TRUE(isPink(lines.at(x, 547))) << "pink going out at " << x;
        EXPECT_TRUE(isPink(lines.at(x, 582))) << "pink coming back at " << x;
    }
    EXPECT_TRUE(isChalkboard(lines.at(538, 567))) << "the two pink lines are apart";
    EXPECT_TRUE(isPaper(lines.at(678, 547))) << "the finger went on over the easel, the chalk line did not";

    const Shot clean = shot("paint-chalk-clean");
    for (int x : {478, 538, 598})
        for (int y : {620, 582, 547}) EXPECT_TRUE(isChalkboard(clean.at(x, y))) << x << "," << y;
}

}  // namespace
