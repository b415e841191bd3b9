// The built program on the shipped content runs the lab's machines leg from a fresh data folder:
// the crate and the duck ride the belt to its end, the cup under the coffee machine is filled,
// the laser's beam holds two toys and drops them when closed. Checked by the named objects beside
// the screenshots and by the program's log.
#include <gtest/gtest.h>

#include <string>

#include "LegRun.h"

using namespace machinetest;

namespace {

const std::string kLab = "Floor6/Machines/";

}  // namespace

TEST(MachinesLeg, TheLabsBeltCoffeeMachineAndLaser) {
    LegRun r("floor6-machines");
    ASSERT_EQ(r.status, 0) << r.log.substr(0, 4000);
    EXPECT_EQ(r.log.find("step skipped"), std::string::npos) << r.log;
    EXPECT_EQ(r.log.find("is left out"), std::string::npos) << "broken content";

    // The belt: the crate put in at start and the duck through the chute each ride once to the
    // end, the path's last point, 0.2 units in from the belt's right edge.
    EXPECT_EQ(r.count("MachinesCrate reached the end of the belt"), 1);
    EXPECT_EQ(r.count("Toy_Duck reached the end of the belt"), 1);
    const auto belt = r.rect("tech-belt-end", kLab + "MachinesBelt");
    const auto riding = r.rect("tech-belt-riding", kLab + "MachinesBelt/Toy_Duck");
    ASSERT_TRUE(belt && riding) << "the duck is on the belt";
    const float endX = belt->x + belt->w - 0.2f * kPixelsPerUnit;
    EXPECT_LT(riding->cx(), endX - 10) << "still on its way";
    for (const char* goods : {"MachinesCrate", "Toy_Duck"}) {
        const auto at = r.rect("tech-belt-end", kLab + "MachinesBelt/" + goods);
        ASSERT_TRUE(at) << goods;
        EXPECT_NEAR(at->cx(), endX, 6) << goods << " at the end of the path";
    }

    // The coffee machine: the cup stands in it while pouring and is filled once, after the
    // pouring picture.
    EXPECT_TRUE(r.rect("tech-coffee-pouring", kLab + "MachinesCoffee/MachinesCup1"));
    EXPECT_TRUE(r.rect("tech-coffee-filled", kLab + "MachinesCoffee/MachinesCup1"));
    EXPECT_EQ(r.count("MachinesCup1 filled with water_coffee"), 1);
    EXPECT_TRUE(r.before("tech-coffee-pouring.png", "MachinesCup1 filled with water_coffee"));
    EXPECT_EQ(r.count("filled with water_juice") + r.count("filled with water_milk"), 0);

    // The laser: both toys in the beam, then dropped below it, the beam empty.
    const auto beam = r.rect("tech-laser-floating", kLab + "MachinesLaser/FloatVessel");
    ASSERT_TRUE(beam);
    for (const char* toy : {"MachinesToyDuck", "MachinesToyCar"}) {
        SCOPED_TRACE(toy);
        const auto floating = r.rect("tech-laser-floating", kLab + "MachinesLaser/FloatVessel/" + toy);
        ASSERT_TRUE(floating) << "in the beam";
        EXPECT_LT(floating->bottom(), beam->bottom() + 1);
        EXPECT_FALSE(r.rect("tech-laser-dropped", kLab + "MachinesLaser/FloatVessel/" + toy));
    }
    EXPECT_EQ(r.count("MachinesLaser': closed, 2 goods dropped"), 1);
    const auto ground = r.rect("tech-laser-dropped", "Floor6/Ground/GroundLine");
    ASSERT_TRUE(ground);
    for (const char* toy : {"MachinesToyDuck", "MachinesToyCar"}) {
        SCOPED_TRACE(toy);
        const auto dropped = r.named("tech-laser-dropped", toy);
        ASSERT_TRUE(dropped);
        EXPECT_EQ(dropped->first.find("FloatVessel"), std::string::npos) << dropped->first;
        EXPECT_GT(dropped->second.bottom(), beam->bottom() + 3 * kPixelsPerUnit) << "fell from the beam";
        EXPECT_LE(dropped->second.bottom(), ground->y + ground->h) << "onto the floor";
    }
}
