// The built program on the shipped content runs the sea floor's bathroom leg from a fresh data
// folder: the boat bobs in the washbasin, two toys in the tub bring bubbles and water, the shower
// button shuts the water, and houzi (who starts on the sea floor) on the toilet makes it ignore
// taps until he is taken off it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "LegRun.h"

using namespace machinetest;

namespace {
const std::string kBath = "Floor3/Bathroom/";
}  // namespace

TEST(BathroomLeg, BasinBathtubShowerAndToilet) {
    LegRun r("floor3-bathroom");
    ASSERT_EQ(r.status, 0) << r.log.substr(0, 4000);
    EXPECT_EQ(r.log.find("step skipped"), std::string::npos) << r.log;
    EXPECT_EQ(r.log.find("is left out"), std::string::npos) << "broken content";

    // The boat was put into the basin at start and bobs there.
    const auto low = r.rect("sea-basin-bob", kBath + "BathBasin/BathBoat");
    const auto high = r.rect("sea-basin-bob-high", kBath + "BathBasin/BathBoat");
    ASSERT_TRUE(low && high) << "the boat is in the basin";
    EXPECT_GT(std::abs(low->y - high->y), 3.0f) << "it bobs";
    EXPECT_LT(std::abs(low->y - high->y), 0.2f * kPixelsPerUnit) << "by the basin's small bob";

    // Two toys in the tub: bubbles once, the water opened once, shut by the shower button.
    for (const char* toy : {"BathDuck", "BathCar"})
        EXPECT_TRUE(r.rect("sea-bath-bubbles", kBath + "BathTub/" + toy)) << toy << " in the tub";
    EXPECT_EQ(r.count("BathTub': bubbles"), 1);
    EXPECT_EQ(r.count("BathTub': water open"), 1);
    EXPECT_EQ(r.count("BathTub': water shut"), 1);
    EXPECT_TRUE(r.before("sea-bath-bubbles.png", "BathTub': water shut"));
    EXPECT_EQ(r.count("BathTub': no bubbles"), 0) << "nothing was taken out";

    // houzi sits on the toilet's seat, its feet on the seat, and the toilet is busy.
    const auto seat = r.rect("sea-toilet-busy", kBath + "BathToilet/Seat");
    const auto houzi = r.named("sea-toilet-busy", "houzi");
    ASSERT_TRUE(seat && houzi);
    EXPECT_NEAR(houzi->second.cx(), seat->cx(), 0.5f * kPixelsPerUnit);
    EXPECT_LT(houzi->second.bottom(), seat->bottom() + 0.3f * kPixelsPerUnit) << "seated, not on the floor";
    EXPECT_EQ(r.count("ToiletChair 'Floor3/Bathroom/BathToilet/Seat': taken, the toilet ignores taps"), 1);
    EXPECT_EQ(r.count("ToiletChair 'Floor3/Bathroom/BathToilet/Seat': free"), 1)
        << "houzi was taken off the seat";
}
