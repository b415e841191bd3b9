// The built program on the shipped content runs Floor1's rocking-chair leg from a fresh data
// folder: the chair from the panel's furniture tab, mao seated on it rocks it, the panel's
// outlines hold it upright, and it rocks again once the panel closes with mao still seated. The
// seat's on-screen box shows the angle: an upright seat is exactly its own size, a tilted one's box
// is larger.
#include <gtest/gtest.h>

#include <string>

#include "LegRun.h"

using namespace machinetest;

namespace {
const std::string kChair = "Floor1/FurnitureCorner/FurnitureGround/furniture_ins_07(Clone)/Rocker/";
}  // namespace

TEST(RockingLeg, TheChairRocksForMaoAndStandsStillWhileThePanelIsOpen) {
    LegRun r("floor1-rocking");
    ASSERT_EQ(r.status, 0) << r.log.substr(0, 4000);
    EXPECT_EQ(r.log.find("step skipped"), std::string::npos) << r.log;

    EXPECT_TRUE(r.rect("floor1-rocking", kChair + "Seat/mao")) << "mao sits in the seat";
    const auto rocking = r.rect("floor1-rocking", kChair + "Seat");
    const auto still = r.rect("floor1-rocking-stopped", kChair + "Seat");
    const auto again = r.rect("floor1-rocking-again", kChair + "Seat");
    ASSERT_TRUE(rocking && still && again);
    const float upright = 0.9f * kPixelsPerUnit;
    EXPECT_NEAR(still->w, upright, 1.0f) << "upright while the outline shows";
    EXPECT_GT(rocking->w, upright + 1.5f) << "tilted while mao sits";
    EXPECT_GT(again->w, upright + 1.5f) << "tilted again once the panel closed";
    EXPECT_TRUE(r.rect("floor1-rocking-again", kChair + "Seat/mao")) << "still seated";
    EXPECT_EQ(r.count("furniture_ins_07(Clone)/Rocker': rocking"), 2);
    EXPECT_EQ(r.count("FurnitureGround/furniture_ins_07(Clone)/Rocker': upright while its outline shows"), 1)
        << "held upright once, when the panel opened over the seated mao";
}
