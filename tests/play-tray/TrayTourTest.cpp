// The tray's leg of the tour (content/scripts/floor1-tray.json) run by the built program on the
// shipped building from an empty data folder: the objects listed beside each screenshot say where
// every animal is (the path of its collider), so the test follows mao, lu, tuzi and houzi from the
// strip to the floors and back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/LegRun.h"

namespace {

constexpr const char* kStrip = "Main Camera/BanShi/Panel/Ban/RenWu/ScrollRange/";
const std::vector<std::string> kAnimals{"mao",  "lu",    "gou",  "zhu",     "houzi",   "niao",
                                        "tuzi", "shizi", "yang", "songshu", "xiongmao"};

// The leg's one run, with the seed the tour runs with.
class TrayTour : public testsupport::LegSuite<TrayTour> {
protected:
    static const testsupport::LegRun& run() { return leg("floor1-tray", "--seed 1"); }

    // The collider paths of a screenshot's objects.
    static std::vector<std::string> colliders(const std::string& shot) {
        EXPECT_TRUE(std::filesystem::is_regular_file(run().shots / (shot + ".objects.json")))
            << "no objects beside " << shot;
        return run().paths(shot, "collider");
    }
    static bool hasUi(const std::string& shot, const std::string& path) {
        return run().lists(shot, path, "ui");
    }
    // Where an animal is in a screenshot: the path of its own collider ("" when not listed).
    static std::string placeOf(const std::vector<std::string>& paths, const std::string& animal) {
        for (const std::string& p : paths)
            if (p == animal || (p.size() > animal.size() && p.compare(p.size() - animal.size() - 1,
                                                                      std::string::npos, "/" + animal) == 0))
                return p;
        return "";
    }
    static bool inStrip(const std::string& place) { return place.rfind(kStrip, 0) == 0; }
    static bool onFloor(const std::string& place, const std::string& floor) {
        return place.rfind(floor + "/", 0) == 0;
    }
    static std::string log() { return run().log; }
};

// One run of the program; the places are checked screenshot by screenshot.
TEST_F(TrayTour, AnimalsGoFromTheTrayToTheFloorsAndBack) {
    ASSERT_EQ(run().status, 0) << log();
    EXPECT_EQ(log().find("step skipped"), std::string::npos) << log();
    {
        SCOPED_TRACE("tray-open: Floor1 takes its two animals, the tray holds the rest");
        const auto paths = colliders("tray-open");
        for (const std::string& a : kAnimals) {
            const std::string place = placeOf(paths, a);
            if (a == "mao" || a == "lu")
                EXPECT_TRUE(onFloor(place, "Floor1")) << a << " at " << place;
            else
                EXPECT_TRUE(inStrip(place)) << a << " at " << place;
        }
        EXPECT_TRUE(hasUi("tray-open", "Main Camera/BanShi/Panel"));
    }
    {
        SCOPED_TRACE("pulled out, then mao put back");
        const auto pulled = colliders("tray-pulled-out");
        EXPECT_TRUE(onFloor(placeOf(pulled, "tuzi"), "Floor1")) << placeOf(pulled, "tuzi");
        const auto back = colliders("tray-put-back");
        EXPECT_TRUE(inStrip(placeOf(back, "mao"))) << placeOf(back, "mao");
        EXPECT_TRUE(onFloor(placeOf(back, "tuzi"), "Floor1")) << placeOf(back, "tuzi");
    }
    EXPECT_FALSE(hasUi("lobby-no-tray", "Main Camera/BanShi/Open_Btn")) << "the lobby hides the open button";
    {
        SCOPED_TRACE("floor1-as-left");
        const auto again = colliders("floor1-as-left");
        EXPECT_TRUE(onFloor(placeOf(again, "tuzi"), "Floor1")) << placeOf(again, "tuzi");
        EXPECT_TRUE(onFloor(placeOf(again, "lu"), "Floor1")) << placeOf(again, "lu");
        EXPECT_TRUE(inStrip(placeOf(again, "mao"))) << placeOf(again, "mao");
    }
    {
        SCOPED_TRACE("floor3-door-arrival");
        const auto paths = colliders("floor3-door-arrival");
        EXPECT_TRUE(onFloor(placeOf(paths, "houzi"), "Floor3")) << placeOf(paths, "houzi");
    }
}

}  // namespace
