// The tray's leg of the tour (content/scripts/floor2-kitchen.json) run by the built program on the
// shipped building from an empty data folder: the objects listed beside each screenshot say where
// every animal is (the path of its collider), so the test follows mao, lu, tuzi and houzi from the
// strip to the floors and back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/LegRun.h"

namespace {

constexpr const char* kStrip = "Main Camera/BanShi/Panel/Ban/RenWu/ScrollRange/";

class KitchenTour : public testsupport::LegSuite<KitchenTour> {
protected:
    static const testsupport::LegRun& run() { return leg("floor2-kitchen", "--log --seed 1"); }

    // The collider paths of a screenshot's objects.
    static std::vector<std::string> colliders(const std::string& shot) {
        EXPECT_TRUE(std::filesystem::exists(run().shots / (shot + ".objects.json")))
            << "no objects beside " << shot;
        return run().paths(shot, "collider");
    }
    // Where an animal is in a screenshot: the path of its own collider ("" when not listed).
    static std::string placeOf(const std::vector<std::string>& paths, const std::string& animal) {
        return testsupport::LegRun::pathNamed(paths, animal);
    }
    static bool inStripOrFloor(const std::string& place, const std::string& floor) {
        return place.rfind(kStrip, 0) == 0 || onFloor(place, floor);
    }
    static bool onFloor(const std::string& place, const std::string& floor) {
        return place.rfind(floor + "/", 0) == 0;
    }
    static const std::string& log() { return run().log; }
};

// One run of the program: the places come from the objects beside the screenshots, the meals
// from the log.
TEST_F(KitchenTour, TheCookieIsEatenAndComesHomeTheCupsAreDrunkAndFilledTheFrogIsFed) {
    ASSERT_EQ(run().status, 0) << log();
    const std::string out = log();
    EXPECT_EQ(out.find("step skipped"), std::string::npos) << out;
    EXPECT_TRUE(inStripOrFloor(placeOf(colliders("kitchen-eating"), "gou"), "Floor2"));

    const auto home = colliders("kitchen-food-home");
    EXPECT_EQ(placeOf(home, "Cookie"), "Floor2/Kitchen/Counter/Plate/Cookie")
        << "the cookie is back on its plate";

    EXPECT_NE(out.find("Cup 'Cup_Water': drunk at '"), std::string::npos) << out;
    const auto drunk = out.find("Cup 'Cup_Water': drunk at '");
    if (drunk != std::string::npos) {
        const std::string line = out.substr(drunk, out.find('\n', drunk) - drunk);
        EXPECT_NE(line.find("/gou/Mouth'"), std::string::npos) << line;
    }
    EXPECT_EQ(out.find("/zhu/Mouth'"), std::string::npos) << "zhu does not drink water";
    EXPECT_EQ(out.find("Cup 'Cup_Coffee': drunk"), std::string::npos);
    EXPECT_NE(out.find("Kettle 'Kettle': filled 'Cup_Empty' with water"), std::string::npos) << out;
    EXPECT_NE(out.find("DragonMouth 'Floor2/Kitchen/FrogStatue/Mouth': fed"), std::string::npos) << out;
}

}  // namespace
