// The containers' legs of the tour, each run by the built program on the shipped building from a
// fresh data folder: the duck and houzi in the sea room's pond, drawn through the water mask with
// its line at the water's surface, and houzi's line redrawn after a trip to the lobby; niao on the
// mast rope; xiongmao asleep in the bedroom's bed with its slots off, the quilt folded back, and
// xiongmao awake again on the floor; the car on the magic stand; the duck on the lab's scanner;
// the sausage and the corn smoking on the grill.
#include <gtest/gtest.h>

#include <string>

#include "support/LegRun.h"

namespace {

// Each test runs its leg; a leg's run is shared by the suite's tests that ask for it.
class ContainersTour : public testsupport::LegSuite<ContainersTour> {
protected:
    // Whether the collider at `path` is listed beside the screenshot.
    static bool shows(const testsupport::LegRun& r, const std::string& shot, const std::string& path) {
        return r.lists(shot, path, "collider");
    }
};

constexpr const char* kPond = "WaterVessel 'Floor3/SeaPond/Pond': ";

TEST_F(ContainersTour, TheDuckAndHouziSinkInThePondAndHouziComesBackMasked) {
    const testsupport::LegRun& r = leg("floor3-sea-pond");
    ASSERT_TRUE(ranEveryStep(r));
    EXPECT_TRUE(shows(r, "sea-pond", "Floor3/SeaPond/Pond/Toy_Duck"));
    EXPECT_TRUE(shows(r, "sea-pond", "Floor3/SeaPond/Pond/houzi"));
    // The pond's surface is its outline, 0.15 above the pond at y -3.75.
    EXPECT_NE(r.log.find(std::string(kPond) + "'Toy_Duck' under the water line at y -3.600000"),
              std::string::npos)
        << r.log;
    const std::size_t first = r.log.find(std::string(kPond) + "'houzi' under the water line at y -3.600000");
    ASSERT_NE(first, std::string::npos) << r.log;
    const std::size_t away =
        r.log.find(std::string(kPond) + "'houzi' leaves for the tray, drawn plain", first);
    ASSERT_NE(away, std::string::npos) << "leaving the room takes its mask off";
    EXPECT_NE(r.log.find(std::string(kPond) + "'houzi' under the water line at y -3.600000", away),
              std::string::npos)
        << "back from the tray, the line is drawn again 0.8 above its feet";
    EXPECT_TRUE(shows(r, "sea-pond-after-return", "Floor3/SeaPond/Pond/houzi"));
}

TEST_F(ContainersTour, NiaoHangsOnTheMastRope) {
    const testsupport::LegRun& r = leg("floor3-sea-rope");
    ASSERT_TRUE(ranEveryStep(r));
    EXPECT_TRUE(shows(r, "sea-rope", "Floor3/SeaPond/MastRope/niao"));
}

TEST_F(ContainersTour, XiongmaoSleepsInTheBedUnderTheQuiltAndWakesWhenTakenOut) {
    const testsupport::LegRun& r = leg("floor5-bedroom");
    ASSERT_TRUE(ranEveryStep(r));
    EXPECT_TRUE(shows(r, "bedroom-asleep", "Floor5/Bedroom/Bed/xiongmao"));
    const std::size_t asleep =
        r.log.find("Bed_Vessel 'Floor5/Bedroom/Bed': 'xiongmao' asleep (face shuijiao), its slots off");
    ASSERT_NE(asleep, std::string::npos) << r.log;
    const std::size_t quilt = r.log.find("Bed_Vessel 'Floor5/Bedroom/Bed': quilt opening", asleep);
    EXPECT_NE(quilt, std::string::npos) << r.log;
    EXPECT_EQ(r.log.find("'xiongmao' awake", asleep), r.log.find("'xiongmao' awake", quilt))
        << "the tap on the bed folds the quilt without waking xiongmao";
    EXPECT_NE(
        r.log.find("Bed_Vessel 'Floor5/Bedroom/Bed': 'xiongmao' awake (face moren), its slots on", quilt),
        std::string::npos)
        << r.log;
    EXPECT_TRUE(shows(r, "bedroom-awake", "Floor5/CharaFloor_Front/xiongmao"));
}

TEST_F(ContainersTour, TheCarStandsOnTheMagicStand) {
    const testsupport::LegRun& r = leg("floor4-stand");
    ASSERT_TRUE(ranEveryStep(r));
    EXPECT_TRUE(shows(r, "magic-stand", "Floor4/PoseStand/Stand/Toy_Car"));
}

TEST_F(ContainersTour, TheDuckLiesOnTheScanner) {
    const testsupport::LegRun& r = leg("floor6-scanner");
    ASSERT_TRUE(ranEveryStep(r));
    EXPECT_TRUE(shows(r, "tech-scanner", "Floor6/Scanner/ScanBed/Toy_Duck"));
}

TEST_F(ContainersTour, TheSausageAndTheCornSmokeOnTheGrill) {
    const testsupport::LegRun& r = leg("floor2-grill");
    ASSERT_TRUE(ranEveryStep(r));
    for (const char* food : {"Sausage", "Corn"}) {
        SCOPED_TRACE(food);
        EXPECT_TRUE(shows(r, "kitchen-grill", std::string("Floor2/Grill/BBQ/") + food));
        EXPECT_NE(r.log.find(std::string("BarbecueVessel 'Floor2/Grill/BBQ': hot smoke on '") + food + "'"),
                  std::string::npos)
            << r.log;
    }
}

}  // namespace
