// The Floor2 switch leg, run by the built program on the shipped content: the chandelier lightens
// the room, both fireplaces burn and the fountain's jet stands, the jewel chest's drawer and the
// wardrobe open, and the glass cabinet keeps its duck until it is opened. Checked on the captured
// pixels and on the named objects listed beside each screenshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Png.h"
#include "engine/services/Files.h"
#include "support/FreshDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kCorner = "Floor2/Switches/";

class SwitchTour : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<fs::path>(testsupport::freshDir("tt-switch-tour"));
        const std::string cmd = std::string("\"") + TOYTOWER_BINARY + "\" --headless --seed 1 --script \"" +
                                TOYTOWER_CONTENT_DIR + "/scripts/floor2-switches.json\" --screenshots \"" +
                                (*dir_ / "shots").string() + "\" --data-dir \"" + (*dir_ / "data").string() +
                                "\" --log > \"" + (*dir_ / "run.log").string() + "\" 2>&1";
        status_ = std::system(cmd.c_str());
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        if (!failed_) fs::remove_all(*dir_, ec);
        dir_.reset();
    }
    void TearDown() override { failed_ = failed_ || HasFailure(); }

    static std::optional<eng::Image> shot(const std::string& name) {
        return eng::Png::load(*dir_ / "shots" / (name + ".png"));
    }
    // Mean brightness of a block of picture pixels (rows from the top).
    static double brightness(const eng::Image& image, int x0, int row0, int x1, int row1) {
        double sum = 0;
        int n = 0;
        for (int x = x0; x < x1; x += 4)
            for (int row = row0; row < row1; row += 4) {
                const eng::Color32 c = image.at(x, row);
                sum += (c.r + c.g + c.b) / 3.0;
                ++n;
            }
        return n ? sum / n : 0;
    }
    // Object path -> on-screen rectangle [x, y, w, h] (top-left origin) beside a screenshot.
    static std::vector<std::pair<std::string, json>> objects(const std::string& name) {
        std::vector<std::pair<std::string, json>> out;
        const json doc = json::parse(
            eng::Files::read(*dir_ / "shots" / (name + ".objects.json")).value_or("{}"), nullptr, false);
        if (doc.is_object() && doc.contains("objects"))
            for (const json& o : doc["objects"])
                out.emplace_back(o.value("path", ""), o.value("rect", json()));
        return out;
    }
    static std::optional<json> rectOf(const std::string& name, const std::string& path) {
        for (const auto& [p, rect] : objects(name))
            if (p == path) return rect;
        return std::nullopt;
    }
    static bool listsUnder(const std::string& name, const std::string& prefix) {
        const auto all = objects(name);
        return std::any_of(all.begin(), all.end(),
                           [&](const auto& o) { return o.first.rfind(prefix, 0) == 0; });
    }
    static void TheLegRunsEveryStep();
    static void TheChandelierTakesOneStepOfDarknessAway();
    static void BothFireplacesBurnAndTheFountainRuns();
    static void TheDrawerAndTheWardrobeOpen();
    static void TheClosedCabinetKeepsItsDuckAndTheOpenOneLetsItGo();
    static std::string log() { return eng::Files::read(*dir_ / "run.log").value_or(""); }

    static std::unique_ptr<fs::path> dir_;
    static int status_;
    static bool failed_;
};

std::unique_ptr<fs::path> SwitchTour::dir_;
int SwitchTour::status_ = -1;
bool SwitchTour::failed_ = false;

void SwitchTour::TheLegRunsEveryStep() {
    ASSERT_EQ(status_, 0) << log();
    EXPECT_EQ(log().find("step skipped"), std::string::npos) << log();
    for (const char* name : {"switch-start", "switch-lamp-on", "switch-fire-fountain",
                             "switch-drawer-wardrobe", "switch-cabinet-closed", "switch-cabinet"})
        EXPECT_TRUE(shot(name)) << name;
}

void SwitchTour::TheChandelierTakesOneStepOfDarknessAway() {
    const auto off = shot("switch-start"), on = shot("switch-lamp-on");
    ASSERT_TRUE(off && on);
    // Plain wall above the wardrobe, outside both lamps' glow: only the room darkness differs.
    const double before = brightness(*off, 548, 200, 600, 260);
    const double after = brightness(*on, 548, 200, 600, 260);
    EXPECT_GT(after, before + 8) << "one darkness step (5 %) less";
    EXPECT_LT(after, before + 20) << "not more than one step";
}

void SwitchTour::BothFireplacesBurnAndTheFountainRuns() {
    const auto cold = shot("switch-start"), lit = shot("switch-fire-fountain");
    ASSERT_TRUE(cold && lit);
    // The fireplaces' openings (FireplaceA at x 19.85, FireplaceB at 25.15): logs, then flames.
    for (int x : {464, 818}) {
        const eng::Color32 before = cold->at(x, 547), after = lit->at(x, 547);
        EXPECT_LT(before.r, 160) << "no flame at " << x;
        EXPECT_GT(after.r, 200) << "flame at " << x;
        EXPECT_GT(after.g, 100) << "flame at " << x;
    }
    // The fountain's jet (x 23.3) stands against the pink wall.
    const eng::Color32 wall = cold->at(694, 440), jet = lit->at(694, 440);
    EXPECT_GT(wall.r, wall.b) << "the wall before";
    EXPECT_GT(jet.b, jet.r) << "the jet after";
}

void SwitchTour::TheDrawerAndTheWardrobeOpen() {
    const auto closed = shot("switch-fire-fountain"), open = shot("switch-drawer-wardrobe");
    ASSERT_TRUE(closed && open);
    // Above the slid-out drawer front its tray shows, dark, where the closed front was pink.
    EXPECT_GT(closed->at(464, 442).r, 200);
    EXPECT_LT(open->at(464, 442).r, 160);
    EXPECT_TRUE(rectOf("switch-fire-fountain", std::string(kCorner) + "Wardrobe/Closed"));
    EXPECT_FALSE(rectOf("switch-fire-fountain", std::string(kCorner) + "Wardrobe/Opened"));
    EXPECT_TRUE(rectOf("switch-drawer-wardrobe", std::string(kCorner) + "Wardrobe/Opened"));
    EXPECT_FALSE(rectOf("switch-drawer-wardrobe", std::string(kCorner) + "Wardrobe/Closed"));
}

void SwitchTour::TheClosedCabinetKeepsItsDuckAndTheOpenOneLetsItGo() {
    const std::string shelf = std::string(kCorner) + "GlassCabinet/Opened/ShelfVessel";
    // Closed: neither the duck nor the shelf can be touched, and a drag off it takes nothing.
    EXPECT_FALSE(listsUnder("switch-cabinet-closed", shelf));
    EXPECT_FALSE(rectOf("switch-cabinet-closed", "Floor2/CharaFloor_Front/Toy_Duck"));
    // Opened: the shelf takes goods again and the duck has been carried down onto the floor.
    EXPECT_TRUE(rectOf("switch-cabinet", shelf));
    EXPECT_FALSE(rectOf("switch-cabinet", shelf + "/Toy_Duck"));
    const auto duck = rectOf("switch-cabinet", "Floor2/CharaFloor_Front/Toy_Duck");
    ASSERT_TRUE(duck);
    const double bottom = (*duck)[1].get<double>() + (*duck)[3].get<double>();
    EXPECT_GT(bottom, 573) << "below the floor line (y 573 from the top)";
}

// One run of the leg serves every check: each check is its own function, named for what it shows.
TEST_F(SwitchTour, TheSwitchCornerLeg) {
    TheLegRunsEveryStep();
    if (HasFatalFailure()) return;
    TheChandelierTakesOneStepOfDarknessAway();
    BothFireplacesBurnAndTheFountainRuns();
    TheDrawerAndTheWardrobeOpen();
    TheClosedCabinetKeepsItsDuckAndTheOpenOneLetsItGo();
}

}  // namespace
