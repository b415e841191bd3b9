// The spare kit's legs of the tour, each run by the built program on the shipped content from a
// fresh data folder: the garden's puffs and butterfly, the egg timer's label and which seal
// stamped, the small loading screen's bar before the start screen, the sea's glowing and puffing
// fish, the magic school's dial, crystal ball and spell-card carousel, the bedroom's music box,
// and the lab's launch board, shaking rocket and monitor still.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Png.h"
#include "support/LegRun.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using testsupport::LegRun;

// Each test runs its legs; a leg's run is shared by the suite's tests that ask for it.
class KitLegs : public testsupport::LegSuite<KitLegs> {
protected:
    // The leg's run in `scene`; a failed run, a skipped step or broken kit content fails the test,
    // and its checks still report.
    static const LegRun& ran(const std::string& script, const std::string& scene = "Main") {
        const LegRun& r = leg(script, "--seed 1 --scene " + scene + " --log --lang en");
        EXPECT_EQ(r.status, 0) << r.log.substr(0, 3000);
        EXPECT_EQ(r.log.find("step skipped"), std::string::npos) << script;
        EXPECT_EQ(r.log.find("is left out"), std::string::npos) << "broken kit content in " << script;
        return r;
    }
};

json object(const json& objects, const std::string& path) {
    if (!objects.is_object() || !objects.contains("objects")) return nullptr;
    for (const json& o : objects["objects"])
        if (o.value("path", "") == path) return o;
    return nullptr;
}

std::string text(const LegRun& r, const std::string& shot, const std::string& path) {
    const json o = object(r.objects(shot), path);
    return o.is_null() ? "(none)" : o.value("text", "(no text)");
}

// The centre of an object's on-screen rect; NaN when the shot does not list it.
struct Point {
    double x = std::nan("");
    double y = std::nan("");
};
Point centreOf(const LegRun& r, const std::string& shot, const std::string& path) {
    const json o = object(r.objects(shot), path);
    if (o.is_null()) return {};
    return {o["rect"][0].get<double>() + o["rect"][2].get<double>() / 2,
            o["rect"][1].get<double>() + o["rect"][3].get<double>() / 2};
}

double widthOf(const LegRun& r, const std::string& shot, const std::string& path) {
    const json o = object(r.objects(shot), path);
    return o.is_null() ? -1 : o["rect"][2].get<double>();
}

// A square of screenshot pixels around a point, as picture rows (top-left origin).
struct Patch {
    Point at;
    int half = 0;
};

// Mean absolute difference of the colour channels of two shots over a patch; -1 when a shot is
// missing or the patch leaves it.
double patchDifference(const LegRun& r, const std::string& a, const std::string& b, Patch p) {
    const auto one = eng::Png::load(r.shots / (a + ".png"));
    const auto two = eng::Png::load(r.shots / (b + ".png"));
    if (!one || !two || one->width != two->width || one->height != two->height || std::isnan(p.at.x))
        return -1;
    const int x0 = static_cast<int>(p.at.x) - p.half, y0 = static_cast<int>(p.at.y) - p.half;
    if (x0 < 0 || y0 < 0 || x0 + 2 * p.half >= one->width || y0 + 2 * p.half >= one->height) return -1;
    double sum = 0;
    int n = 0;
    for (int y = y0; y < y0 + 2 * p.half; ++y)
        for (int x = x0; x < x0 + 2 * p.half; ++x)
            for (int c = 0; c < 3; ++c) {
                const std::size_t i = (static_cast<std::size_t>(y) * one->width + x) * 4 + c;
                sum += std::abs(int(one->pixels[i]) - int(two->pixels[i]));
                ++n;
            }
    return sum / n;
}

// The last line of the log that starts with `what`, from after `what` to the line's end.
std::string lastAfter(const std::string& log, const std::string& what) {
    const std::size_t at = log.rfind(what);
    if (at == std::string::npos) return "(none)";
    const std::size_t from = at + what.size();
    return log.substr(from, log.find('\n', from) - from);
}

// The card drawn largest: the carousel scales the centre card up.
std::string largestCard(const LegRun& r, const std::string& shot) {
    const json all = r.objects(shot);
    const std::string prefix = "Floor4/KitMagic/CardBoard/Cards/";
    std::string best = "(none)";
    double widest = 0;
    if (all.is_object())
        for (const json& o : all["objects"]) {
            const std::string path = o.value("path", "");
            if (path.rfind(prefix, 0) != 0 || o["rect"][2].get<double>() <= widest) continue;
            widest = o["rect"][2].get<double>();
            best = path.substr(prefix.size());
        }
    return best;
}

int count(const std::string& log, const std::string& what) {
    int n = 0;
    for (std::size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

TEST_F(KitLegs, GardenPuffsComeAndGoAndTheButterflyIsCarried) {
    const LegRun& r = ran("kit-garden");
    EXPECT_EQ(count(r.log, "kit dandelion: a new puff"), 2) << "the second tap gets a new puff";
    const json start = object(r.objects("kit-garden-again"), "Floor1/KitGarden/Butterfly");
    ASSERT_FALSE(start.is_null());
    // Dragged to (420, 520) on screen: its rect stands there, not at its place on the wall.
    const double cx = start["rect"][0].get<double>() + start["rect"][2].get<double>() / 2;
    EXPECT_NEAR(cx, 420, 40);
}

TEST_F(KitLegs, EggTimerCountsThreeSecondsAndOnlyTheUpperSealStamps) {
    const LegRun& r = ran("kit-kitchen");
    EXPECT_EQ(text(r, "kit-egg-timer", "Floor2/KitSeals/EggTimer/Label"), "2");
    EXPECT_EQ(text(r, "kit-egg-timer-rung", "Floor2/KitSeals/EggTimer/Label"), "Ding!");
    EXPECT_EQ(count(r.log, "kit egg timer: "), 5) << "3, 2, 1, 0, then the ring";
    EXPECT_EQ(count(r.log, "kit seal fired: SealViolet"), 1);
    EXPECT_EQ(count(r.log, "kit seal fired: SealRuby"), 0);
}

TEST_F(KitLegs, TheSmallLoadingScreenFillsItsBarThenOpensTheStartScreen) {
    const LegRun& r = ran("kit-loading", "KitLoading");
    EXPECT_FALSE(object(r.objects("kit-loading-bar"), "KitLoadingUI/Bar").is_null());
    EXPECT_TRUE(object(r.objects("kit-loading-bar"), "LinksCorner/RateUs").is_null());
    EXPECT_FALSE(object(r.objects("kit-loading-start"), "LinksCorner/RateUs").is_null())
        << "the start screen";
    EXPECT_TRUE(object(r.objects("kit-loading-start"), "KitLoadingUI/Bar").is_null());
}

TEST_F(KitLegs, TheJellyfishGlowsAndFadesAndThePufferfishPuffs) {
    const LegRun& r = ran("kit-sea");
    const Point jelly = centreOf(r, "kit-sea", "Floor3/KitSea/JellyBoard/Jellyfish");
    ASSERT_FALSE(std::isnan(jelly.x)) << "the jellyfish is in view at the room's right end";
    EXPECT_GT(jelly.x, 0);
    EXPECT_LT(jelly.x, 1280);
    EXPECT_GT(patchDifference(r, "kit-sea", "kit-sea-later", {jelly, 30}), 2.0) << "its glow changed";
    // The pufferfish stands 2.6 units right of and 1 below the jellyfish (67 pixels a unit).
    const Point puffer{jelly.x + 2.6 * 66.7, jelly.y + 66.7};
    EXPECT_GT(patchDifference(r, "kit-sea", "kit-sea-later", {puffer, 45}), 2.0) << "it puffed";
}

TEST_F(KitLegs, TheDialTurnsUnderAFingerAndTheCrystalBallIsCarried) {
    const LegRun& r = ran("kit-dial-ball");
    const std::string dial = "Floor4/KitMagic/MagicBoard/Dial";
    const double before = widthOf(r, "kit-dial-ball-start", dial);
    ASSERT_GT(before, 0) << "the dial is in view at the room's right end";
    // A square turned off its axes has a wider box on screen.
    EXPECT_GT(widthOf(r, "kit-dial-ball", dial), before + 5);
    const std::string ball = "Floor4/KitMagic/CrystalBall";
    const Point home = centreOf(r, "kit-dial-ball-start", ball);
    const Point carried = centreOf(r, "kit-dial-ball", ball);
    ASSERT_FALSE(std::isnan(home.x));
    ASSERT_FALSE(std::isnan(carried.x));
    // Carried to (900, 110) from the bottom: 610 from the picture's top.
    EXPECT_NEAR(carried.x, 900, 50);
    EXPECT_NEAR(carried.y, 610, 50);
    EXPECT_GT(std::abs(home.x - carried.x), 100) << "it left its place";
}

TEST_F(KitLegs, SpellCardsSnapOnTheGridWhenDraggedAndGlideToTheMiddleWhenTapped) {
    struct Case {
        const char* leg;
        const char* centre;
    };
    // Dragged a little to the right: one card on, the one left of the middle. Tapped: the card
    // right of the middle comes in.
    for (const Case& c :
         {Case{"kit-carousel-dragged", "SpellCard1"}, Case{"kit-carousel-tapped", "SpellCard3"}}) {
        SCOPED_TRACE(c.leg);
        const LegRun& r = ran(c.leg);
        EXPECT_EQ(lastAfter(r.log, "kit carousel centre: "), c.centre);
        EXPECT_EQ(largestCard(r, c.leg), c.centre);
    }
}

TEST_F(KitLegs, TheMusicBoxGetsOneSourceAndTheNextTapChangesItsTune) {
    const LegRun& r = ran("kit-music-box");
    EXPECT_EQ(count(r.log, "kit music box: tune 0 (flowerWindow), 1 source(s)"), 1) << r.log.substr(0, 2000);
    EXPECT_EQ(count(r.log, "kit music box: tune 1 (spirit), 1 source(s)"), 1);
    EXPECT_EQ(count(r.log, "kit music box: "), 2);
}

TEST_F(KitLegs, TheBigButtonStartsTenSecondsOnTheLaunchBoard) {
    const LegRun& r = ran("kit-launch-count");
    EXPECT_EQ(text(r, "kit-launch-count", "Floor6/KitLab/LaunchBoard/Count"), "00:09");
    EXPECT_EQ(count(r.log, "kit countdown 'LaunchBoard': 00:10"), 1);
    EXPECT_EQ(count(r.log, "ModelButton 'BigButton': finger 0 up, clicked"), 1);
}

TEST_F(KitLegs, AtZeroTheRocketShakesAndEndsWhereItStood) {
    const LegRun& r = ran("kit-launch-shake");
    EXPECT_EQ(text(r, "kit-launch-shake", "Floor6/KitLab/LaunchBoard/Count"), "00:00");
    EXPECT_EQ(count(r.log, "kit countdown 'LaunchBoard': "), 11) << "10 down to 0";
    // The rocket stands 2.2 units right of the big button and 0.7 below it, 1.1 units high.
    const Point button = centreOf(r, "kit-launch-ready", "Floor6/KitLab/BigButton");
    ASSERT_FALSE(std::isnan(button.x));
    const Point rocket{button.x + 2.2 * 66.7, button.y + 0.7 * 66.7 - 50};
    EXPECT_GT(patchDifference(r, "kit-launch-ready", "kit-launch-shake", {rocket, 40}), 3.0) << "shaking";
    EXPECT_LT(patchDifference(r, "kit-launch-ready", "kit-launch-still", {rocket, 40}), 0.5)
        << "back where it stood";
}

TEST_F(KitLegs, TheMonitorShowsTheCrateAndTheSnapKeepsAStill) {
    const LegRun& r = ran("kit-monitor");
    const std::string line = lastAfter(r.log, "kit monitor still: 192x108, ");
    ASSERT_NE(line, "(none)") << "the snap took a still";
    EXPECT_GT(std::stoi(line), 1000) << "the still is not blank: " << line;
    // The still's frame hangs 2.1 units right of the snap button and 1.55 above it.
    const Point snap = centreOf(r, "kit-monitor-start", "Floor6/KitLab/SnapButton");
    ASSERT_FALSE(std::isnan(snap.x));
    const Point still{snap.x + 2.1 * 66.7, snap.y - 1.55 * 66.7};
    EXPECT_GT(patchDifference(r, "kit-monitor-start", "kit-monitor", {still, 20}), 10.0) << "the still shows";
}

TEST_F(KitLegs, TheTourTakesEveryPictureOfEveryLeg) {
    auto read = [](const fs::path& file) {
        std::ifstream in(file);
        return in ? json::parse(in, nullptr, false) : json();
    };
    auto shotsOf = [](const json& script) {
        std::vector<std::string> names;
        if (script.is_object())
            for (const json& step : script["steps"])
                if (step.contains("screenshot")) names.push_back(step["screenshot"].get<std::string>());
        return names;
    };
    const fs::path content = TOYTOWER_CONTENT_DIR;
    const std::vector<std::string> tour = shotsOf(read(content / "tour.json"));
    ASSERT_FALSE(tour.empty());
    for (const char* leg :
         {"kit-garden", "kit-kitchen", "kit-sea", "kit-dial-ball", "kit-carousel-dragged",
          "kit-carousel-tapped", "kit-music-box", "kit-launch-count", "kit-launch-shake", "kit-monitor"}) {
        const std::vector<std::string> own =
            shotsOf(read(content / "scripts" / (std::string(leg) + ".json")));
        EXPECT_FALSE(own.empty()) << leg;
        for (const std::string& name : own)
            EXPECT_NE(std::find(tour.begin(), tour.end(), name), tour.end()) << leg << ": " << name;
    }
}
