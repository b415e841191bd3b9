// The spare kit's legs of the tour, each run by the built program on the shipped content from a
// fresh data folder: the garden's puffs and butterfly, the egg timer's label and which seal
// stamped, and the small loading screen's bar before the start screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/FreshDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct LegRun {
    int status = -1;
    std::string log;
    fs::path shots;
    fs::path dir;
    ~LegRun() {
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
};

void run(LegRun& r, const std::string& leg, const std::string& scene = "Main") {
    r.dir = testsupport::freshDir("tt-kit-" + leg);
    r.shots = r.dir / "shots";
    const fs::path logFile = r.dir / "log.txt";
    const std::string cmd = std::string("\"") + TOYTOWER_BINARY + "\" --headless --seed 1 --scene " + scene +
                            " --log --lang en --script \"" + TOYTOWER_CONTENT_DIR + "/scripts/" + leg +
                            ".json\" --screenshots \"" + r.shots.string() + "\" --data-dir \"" +
                            (r.dir / "data").string() + "\" > \"" + logFile.string() + "\" 2>&1";
    r.status = std::system(cmd.c_str());
    std::ifstream in(logFile);
    std::stringstream text;
    text << in.rdbuf();
    r.log = text.str();
    EXPECT_EQ(r.status, 0) << r.log.substr(0, 3000);
    EXPECT_EQ(r.log.find("step skipped"), std::string::npos) << leg;
    EXPECT_EQ(r.log.find("is left out"), std::string::npos) << "broken kit content in " << leg;
}

json objects(const LegRun& r, const std::string& shot) {
    std::ifstream in(r.shots / (shot + ".objects.json"));
    return in ? json::parse(in, nullptr, false) : json();
}

json object(const json& objects, const std::string& path) {
    if (!objects.is_object() || !objects.contains("objects")) return nullptr;
    for (const json& o : objects["objects"])
        if (o.value("path", "") == path) return o;
    return nullptr;
}

std::string text(const LegRun& r, const std::string& shot, const std::string& path) {
    const json o = object(objects(r, shot), path);
    return o.is_null() ? "(none)" : o.value("text", "(no text)");
}

int count(const std::string& log, const std::string& what) {
    int n = 0;
    for (std::size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(KitLegs, GardenPuffsComeAndGoAndTheButterflyIsCarried) {
    LegRun r;
    run(r, "kit-garden");
    EXPECT_EQ(count(r.log, "kit dandelion: a new puff"), 2) << "the second tap gets a new puff";
    const json start = object(objects(r, "kit-garden-again"), "Floor1/KitGarden/Butterfly");
    ASSERT_FALSE(start.is_null());
    // Dragged to (420, 520) on screen: its rect stands there, not at its place on the wall.
    const double cx = start["rect"][0].get<double>() + start["rect"][2].get<double>() / 2;
    EXPECT_NEAR(cx, 420, 40);
}

TEST(KitLegs, EggTimerCountsThreeSecondsAndOnlyTheUpperSealStamps) {
    LegRun r;
    run(r, "kit-kitchen");
    EXPECT_EQ(text(r, "kit-egg-timer", "Floor2/KitSeals/EggTimer/Label"), "2");
    EXPECT_EQ(text(r, "kit-egg-timer-rung", "Floor2/KitSeals/EggTimer/Label"), "Ding!");
    EXPECT_EQ(count(r.log, "kit egg timer: "), 5) << "3, 2, 1, 0, then the ring";
    EXPECT_EQ(count(r.log, "kit seal fired: SealViolet"), 1);
    EXPECT_EQ(count(r.log, "kit seal fired: SealRuby"), 0);
}

TEST(KitLegs, TheSmallLoadingScreenFillsItsBarThenOpensTheStartScreen) {
    LegRun r;
    run(r, "kit-loading", "KitLoading");
    EXPECT_FALSE(object(objects(r, "kit-loading-bar"), "KitLoadingUI/Bar").is_null());
    EXPECT_TRUE(object(objects(r, "kit-loading-bar"), "LinksCorner/RateUs").is_null());
    EXPECT_FALSE(object(objects(r, "kit-loading-start"), "LinksCorner/RateUs").is_null())
        << "the start screen";
    EXPECT_TRUE(object(objects(r, "kit-loading-start"), "KitLoadingUI/Bar").is_null());
}
