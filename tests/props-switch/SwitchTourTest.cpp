// The switch legs, run by the built program on the shipped content in one run (the Floor2 leg, then
// the Floor6 leg from the lobby it ends in). Floor2: the chandelier lightens the room, both
// fireplaces burn and the fountain's jet stands, the jewel chest's drawer and the wardrobe open,
// and the glass cabinet keeps its duck until it is opened. Floor6: the ceiling lights go out one
// after another, the desk lamp folds down dark, and the closet's sliding doors open on its car.
// Checked on the captured pixels and on the named objects listed beside each screenshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
constexpr const char* kLab = "Floor6/Switches/";
constexpr double kPixelsPerUnit = 720.0 / 10.8;

class SwitchTour : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<fs::path>(testsupport::freshDir("tt-switch-tour"));
        // Both legs in one run of the program.
        json steps = json::array();
        for (const char* leg : {"floor2-switches", "floor6-switches"}) {
            const json doc = json::parse(
                eng::Files::read(fs::path(TOYTOWER_CONTENT_DIR) / "scripts" / (std::string(leg) + ".json"))
                    .value_or("[]"),
                nullptr, false);
            const json& own = doc.is_object() ? doc["steps"] : doc;
            if (!own.is_array()) continue;
            // A leg's own way in through the title is left out after the first: the lobby is
            // where the leg before ended.
            auto from = own.begin();
            if (!steps.empty())
                while (from != own.end() &&
                       from->value("log", "").find("the top of the list") == std::string::npos)
                    ++from;
            steps.insert(steps.end(), from, own.end());
        }
        const fs::path script = *dir_ / "switches.json";
        std::ofstream(script) << json{{"record", "tutorial-done"}, {"steps", steps}}.dump(1);
        const std::string cmd = std::string("\"") + TOYTOWER_BINARY + "\" --headless --seed 1 --script \"" +
                                script.string() + "\" --screenshots \"" + (*dir_ / "shots").string() +
                                "\" --data-dir \"" + (*dir_ / "data").string() + "\" --log > \"" +
                                (*dir_ / "run.log").string() + "\" 2>&1";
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
    static void TheCeilingLightsGoOutOneAfterAnother();
    static void TheDeskLampFoldsDownDark();
    static void TheSlidingDoorsOpenOnTheCar();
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
    for (const char* name :
         {"switch-start", "switch-lamp-on", "switch-fire-fountain", "switch-drawer-wardrobe",
          "switch-cabinet-closed", "switch-cabinet", "switch-lab-start", "switch-light-row",
          "switch-desk-lamp-off", "switch-doors-open"})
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

// How cyan the wall is under each ceiling light of the row (blue over red, which a lit one's glow
// raises and the room darkness hardly changes), found from the row's collider, which spans the
// five fittings 1.8 units apart. The fifth light is left out: the furniture button in the screen's
// corner stands over its glow.
std::vector<double> rowCyan(const eng::Image& image, const json& rowRect) {
    const double centre = rowRect[0].get<double>() + rowRect[2].get<double>() / 2;
    std::vector<double> cyan;
    for (int i = 0; i < 4; ++i) {
        const int x = static_cast<int>(centre + (i - 2) * 1.8 * kPixelsPerUnit);
        double sum = 0;
        int n = 0;
        for (int px = x - 12; px <= x + 12; px += 4)
            for (int y = 100; y < 140; y += 4, ++n) sum += image.at(px, y).b - image.at(px, y).r;
        cyan.push_back(sum / n);
    }
    return cyan;
}

void SwitchTour::TheCeilingLightsGoOutOneAfterAnother() {
    const auto lit = shot("switch-lab-start"), half = shot("switch-light-row"),
               dark = shot("switch-desk-lamp-off");
    const auto row = rectOf("switch-lab-start", std::string(kLab) + "LightRow");
    ASSERT_TRUE(lit && half && dark && row);
    const auto before = rowCyan(*lit, *row), during = rowCyan(*half, *row), after = rowCyan(*dark, *row);
    for (int i = 0; i < 4; ++i) {
        EXPECT_GT(before[i], after[i] + 25) << "light " << i + 1 << " lit at first, out at the end";
        // Half way along (0.5 s, the fourth goes at 0.6 s): three out, the fourth still lit.
        if (i < 3) {
            EXPECT_LT(during[i] + 25, during[3]) << "light " << i + 1 << " out half way along";
        }
    }
    // The lights went out, so the room took one step of darkness: plain wall left of the desk.
    const double wallLit = brightness(*lit, 580, 300, 640, 360),
                 wallHalf = brightness(*half, 580, 300, 640, 360);
    EXPECT_GT(wallLit, wallHalf + 5) << "one step darker";
    EXPECT_LT(wallLit, wallHalf + 20) << "not more than one step";
}

void SwitchTour::TheDeskLampFoldsDownDark() {
    const auto on = shot("switch-light-row"), off = shot("switch-desk-lamp-off");
    const auto lamp = rectOf("switch-light-row", std::string(kLab) + "DeskLamp");
    ASSERT_TRUE(on && off && lamp);
    EXPECT_TRUE(rectOf("switch-desk-lamp-off", std::string(kLab) + "DeskLamp"));
    // The wall right of the lamp's arm, below its shade, where the pool of light falls: yellow
    // (red over blue) while lit, gone when the lamp is down.
    const int x0 = static_cast<int>((*lamp)[0].get<double>() + 60),
              y0 = static_cast<int>((*lamp)[1].get<double>() + 73);
    auto yellow = [&](const eng::Image& image) {
        double sum = 0;
        int n = 0;
        for (int x = x0; x < x0 + 20; x += 4)
            for (int y = y0; y < y0 + 10; y += 2, ++n) sum += image.at(x, y).r - image.at(x, y).b;
        return sum / n;
    };
    EXPECT_GT(yellow(*on), yellow(*off) + 20) << "the lamp's light gone";
    // Switched off, the lamp takes the room one more step of darkness.
    EXPECT_GT(brightness(*on, 580, 300, 640, 360), brightness(*off, 580, 300, 640, 360) + 5);
}

void SwitchTour::TheSlidingDoorsOpenOnTheCar() {
    const auto closed = shot("switch-desk-lamp-off"), open = shot("switch-doors-open");
    const auto closet = rectOf("switch-desk-lamp-off", std::string(kLab) + "Closet");
    ASSERT_TRUE(closed && open && closet);
    const std::string car = std::string(kLab) + "Closet/Opened/ShelfVessel/Toy_Car";
    EXPECT_FALSE(rectOf("switch-desk-lamp-off", car)) << "the inside is hidden behind closed doors";
    const auto shown = rectOf("switch-doors-open", car);
    ASSERT_TRUE(shown) << "the car on its shelf inside";
    const double middle = (*closet)[0].get<double>() + (*closet)[2].get<double>() / 2;
    EXPECT_NEAR((*shown)[0].get<double>() + (*shown)[2].get<double>() / 2, middle, 10);
    // Between the doors' closed places, above the car: pale glass before, the dark inside after.
    const int x = static_cast<int>(middle) - 30, y = static_cast<int>((*closet)[1].get<double>()) + 50;
    EXPECT_GT(closed->at(x, y).r, 120);
    EXPECT_LT(open->at(x, y).r, 100);
}

// One run of the legs serves every check: each check is its own function, named for what it shows.
TEST_F(SwitchTour, TheSwitchCornerLegs) {
    TheLegRunsEveryStep();
    if (HasFatalFailure()) return;
    TheChandelierTakesOneStepOfDarknessAway();
    BothFireplacesBurnAndTheFountainRuns();
    TheDrawerAndTheWardrobeOpen();
    TheClosedCabinetKeepsItsDuckAndTheOpenOneLetsItGo();
    TheCeilingLightsGoOutOneAfterAnother();
    TheDeskLampFoldsDownDark();
    TheSlidingDoorsOpenOnTheCar();
}

}  // namespace
