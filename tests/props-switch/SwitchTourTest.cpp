// The Floor2 switch leg, run by the built program on the shipped content: the chandelier's light
// comes on, both fireplaces burn and the fountain's jet stands, in the captured pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Png.h"
#include "engine/services/Files.h"
#include "support/FreshDir.h"

namespace {

namespace fs = std::filesystem;

class SwitchTour : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new fs::path(testsupport::freshDir("tt-switch-tour"));
        const std::string cmd = std::string("\"") + TOYTOWER_BINARY + "\" --headless --seed 1 --script \"" +
                                TOYTOWER_CONTENT_DIR + "/scripts/floor2-switches.json\" --screenshots \"" +
                                (*dir_ / "shots").string() + "\" --data-dir \"" + (*dir_ / "data").string() +
                                "\" --log > \"" + (*dir_ / "run.log").string() + "\" 2>&1";
        status_ = std::system(cmd.c_str());
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        fs::remove_all(*dir_, ec);
        delete dir_;
    }
    // A pixel of a screenshot by screen point (y up from the bottom).
    static eng::Color32 at(const std::string& shot, int x, int y) {
        const auto image = eng::Png::load(*dir_ / "shots" / (shot + ".png"));
        EXPECT_TRUE(image) << shot;
        return image ? image->at(x, image->height - 1 - y) : eng::Color32{};
    }
    static std::string log() { return eng::Files::read(*dir_ / "run.log").value_or(""); }

    static fs::path* dir_;
    static int status_;
};

fs::path* SwitchTour::dir_ = nullptr;
int SwitchTour::status_ = -1;

int brightness(eng::Color32 c) {
    return (c.r + c.g + c.b) / 3;
}

TEST_F(SwitchTour, TheChandelierLightensTheRoomAndTheFiresAndFountainShow) {
    ASSERT_EQ(status_, 0) << log();
    EXPECT_EQ(log().find("step skipped"), std::string::npos) << log();
    // The chandelier's glow round its candles (x -13.6): off at start, on after its tap.
    const auto off = eng::Png::load(*dir_ / "shots" / "switch-start.png");
    const auto on = eng::Png::load(*dir_ / "shots" / "switch-lamp-on.png");
    ASSERT_TRUE(off && on);
    int brighter = 0;
    for (int x = 200; x < 390; x += 5)
        for (int row = 40; row < 220; row += 5)
            brighter += brightness(on->at(x, row)) > brightness(off->at(x, row)) + 8;
    EXPECT_GT(brighter, 30) << "points of the glow";

    // The fireplaces' openings: logs at start, flames once open (FireplaceA at x -14.25, B at -10.4).
    for (int x : {250, 507}) {
        const eng::Color32 cold = at("switch-start", x, 175);
        const eng::Color32 fire = at("switch-fire-fountain", x, 175);
        EXPECT_LT(cold.r, 160) << "no flame at " << x;
        EXPECT_GT(fire.r, 200) << "flame at " << x;
        EXPECT_GT(fire.g, 100) << "flame at " << x;
    }
    // The fountain's jet above its basin (x -7.6).
    const eng::Color32 wall = at("switch-start", 693, 300);
    const eng::Color32 jet = at("switch-fire-fountain", 693, 300);
    EXPECT_GT(wall.r, wall.b) << "the pink wall before";
    EXPECT_GT(jet.b, jet.r) << "the blue jet after";
}

}  // namespace
