// The containers' legs of the tour, each run by the built program on the shipped building from a
// fresh data folder: the duck and houzi in the sea room's pond, drawn through the water mask with
// its line at the water's surface, and houzi's line redrawn after a trip to the lobby; niao on the
// mast rope; xiongmao asleep in the bedroom's bed with its slots off, the quilt folded back, and
// xiongmao awake again on the floor; the car on the magic stand; the duck on the lab's scanner;
// the sausage and the corn smoking on the grill.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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
    LegRun() = default;
    LegRun(const LegRun&) = delete;
    ~LegRun() {
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }

    // The collider paths listed beside a screenshot.
    std::vector<std::string> colliders(const std::string& shot) const {
        std::vector<std::string> out;
        std::ifstream in(shots / (shot + ".objects.json"));
        EXPECT_TRUE(in) << "no objects beside " << shot;
        if (!in) return out;
        const json data = json::parse(in, nullptr, false);
        if (!data.is_object() || !data.contains("objects")) return out;
        for (const json& o : data["objects"])
            if (o.value("kind", "") == "collider") out.push_back(o.value("path", ""));
        return out;
    }
    bool shows(const std::string& shot, const std::string& path) const {
        for (const std::string& p : colliders(shot))
            if (p == path) return true;
        return false;
    }
    // Where `line` first appears in the log after position `from` (npos when it does not).
    std::size_t find(const std::string& line, std::size_t from = 0) const { return log.find(line, from); }
};

void runLeg(const std::string& leg, LegRun& r) {
    r.dir = testsupport::freshDir("tt-containers-" + leg);
    r.shots = r.dir / "shots";
    const fs::path logFile = r.dir / "log.txt";
    const std::string cmd =
        std::string("\"") + TOYTOWER_BINARY + "\" --headless --scene Main --log --lang en --script \"" +
        TOYTOWER_CONTENT_DIR + "/scripts/" + leg + ".json\" --screenshots \"" + r.shots.string() +
        "\" --data-dir \"" + (r.dir / "data").string() + "\" > \"" + logFile.string() + "\" 2>&1 </dev/null";
    r.status = std::system(cmd.c_str());
    std::ifstream in(logFile);
    std::stringstream text;
    text << in.rdbuf();
    r.log = text.str();
    ASSERT_EQ(r.status, 0) << r.log.substr(0, 4000);
    EXPECT_EQ(r.log.find("step skipped"), std::string::npos) << r.log;
}

constexpr const char* kPond = "WaterVessel 'Floor3/SeaPond/Pond': ";

TEST(ContainersTour, TheDuckAndHouziSinkInThePondAndHouziComesBackMasked) {
    LegRun r;
    runLeg("floor3-sea-pond", r);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(r.shows("sea-pond", "Floor3/SeaPond/Pond/Toy_Duck"));
    EXPECT_TRUE(r.shows("sea-pond", "Floor3/SeaPond/Pond/houzi"));
    // The pond's surface is its outline, 0.15 above the pond at y -3.75.
    EXPECT_NE(r.find(std::string(kPond) + "'Toy_Duck' under the water line at y -3.600000"),
              std::string::npos)
        << r.log;
    const std::size_t first = r.find(std::string(kPond) + "'houzi' under the water line at y -3.600000");
    ASSERT_NE(first, std::string::npos) << r.log;
    const std::size_t away = r.find(std::string(kPond) + "'houzi' leaves for the tray, drawn plain", first);
    ASSERT_NE(away, std::string::npos) << "leaving the room takes its mask off";
    EXPECT_NE(r.find(std::string(kPond) + "'houzi' under the water line at y -3.600000", away),
              std::string::npos)
        << "back from the tray, the line is drawn again 0.8 above its feet";
    EXPECT_TRUE(r.shows("sea-pond-after-return", "Floor3/SeaPond/Pond/houzi"));
}

TEST(ContainersTour, NiaoHangsOnTheMastRope) {
    LegRun r;
    runLeg("floor3-sea-rope", r);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(r.shows("sea-rope", "Floor3/SeaPond/MastRope/niao"));
}

TEST(ContainersTour, XiongmaoSleepsInTheBedUnderTheQuiltAndWakesWhenTakenOut) {
    LegRun r;
    runLeg("floor5-bedroom", r);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(r.shows("bedroom-asleep", "Floor5/Bedroom/Bed/xiongmao"));
    const std::size_t asleep =
        r.find("Bed_Vessel 'Floor5/Bedroom/Bed': 'xiongmao' asleep (face shuijiao), its slots off");
    ASSERT_NE(asleep, std::string::npos) << r.log;
    const std::size_t quilt = r.find("Bed_Vessel 'Floor5/Bedroom/Bed': quilt opening", asleep);
    EXPECT_NE(quilt, std::string::npos) << r.log;
    EXPECT_EQ(r.find("'xiongmao' awake", asleep), r.find("'xiongmao' awake", quilt))
        << "the tap on the bed folds the quilt without waking xiongmao";
    EXPECT_NE(r.find("Bed_Vessel 'Floor5/Bedroom/Bed': 'xiongmao' awake (face moren), its slots on", quilt),
              std::string::npos)
        << r.log;
    EXPECT_TRUE(r.shows("bedroom-awake", "Floor5/CharaFloor_Front/xiongmao"));
}

TEST(ContainersTour, TheCarStandsOnTheMagicStand) {
    LegRun r;
    runLeg("floor4-stand", r);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(r.shows("magic-stand", "Floor4/PoseStand/Stand/Toy_Car"));
}

TEST(ContainersTour, TheDuckLiesOnTheScanner) {
    LegRun r;
    runLeg("floor6-scanner", r);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(r.shows("tech-scanner", "Floor6/Scanner/ScanBed/Toy_Duck"));
}

TEST(ContainersTour, TheSausageAndTheCornSmokeOnTheGrill) {
    LegRun r;
    runLeg("floor2-grill", r);
    if (HasFatalFailure()) return;
    for (const char* food : {"Sausage", "Corn"}) {
        SCOPED_TRACE(food);
        EXPECT_TRUE(r.shows("kitchen-grill", std::string("Floor2/Grill/BBQ/") + food));
        EXPECT_NE(r.find(std::string("BarbecueVessel 'Floor2/Grill/BBQ': hot smoke on '") + food + "'"),
                  std::string::npos)
            << r.log;
    }
}

}  // namespace
