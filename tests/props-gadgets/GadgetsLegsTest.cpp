// The gadgets' legs, each run by the built program on the shipped content from a fresh data folder:
// Floor4's mine cart held at its track's end and the balance's beam at its limit with its pan level;
// Floor2's teapot held over the teacup fills it with tea; Floor5's slide carries songshu down and the
// panel's candy crowns it.
#include <gtest/gtest.h>

#include <array>

#include "support/LegRun.h"

namespace {

using nlohmann::json;

constexpr double kScale = 1280.0 / 19.2;  // picture pixels a world unit

std::array<double, 2> centre(const json& o) {
    const auto& r = o["rect"];
    return {r[0].get<double>() + r[2].get<double>() / 2, r[1].get<double>() + r[3].get<double>() / 2};
}

// Each leg's suite shares one run of its script among its checks.
class MagicGadgetsLeg : public testsupport::LegSuite<MagicGadgetsLeg> {
protected:
    static const testsupport::LegRun& run() { return leg("floor4-gadgets"); }
};

TEST_F(MagicGadgetsLeg, TheCartStopsAtItsTrackEndAndTheBeamAtItsLimit) {
    const testsupport::LegRun& r = run();
    ASSERT_EQ(r.status, 0) << r.log.substr(0, 4000);
    EXPECT_EQ(r.log.find("step skipped"), std::string::npos);
    // Measured from the ball dispenser (x 9) and the floor line (y -3.2).
    const auto dispenser = r.object("magic-cart-end", "Floor4/BallDispenser");
    const auto ground = r.object("magic-cart-end", "Floor4/Ground/GroundLine");
    ASSERT_TRUE(dispenser && ground);
    const double x0 = centre(*dispenser)[0] - 9.0 * kScale;
    const double y0 = (*ground)["rect"][1].get<double>() - 3.2 * kScale;
    const auto cart = r.object("magic-cart-end", "Floor4/MagicGadgets/MineCart");
    ASSERT_TRUE(cart);
    // The finger went on to x 15.6; the cart stands at the right end (13.8, -2.2), its box 0.9 high.
    EXPECT_NEAR((centre(*cart)[0] - x0) / kScale, 13.8, 0.05);
    EXPECT_NEAR((y0 - centre(*cart)[1]) / kScale, -2.2 + 0.45, 0.05);

    const auto beam = r.object("magic-balance-tilted", "Floor4/MagicGadgets/PotionBalance/Beam");
    const auto pan = r.object("magic-balance-tilted", "Floor4/MagicGadgets/PotionBalance/Beam/PanL");
    const auto before = r.object("magic-cart-end", "Floor4/MagicGadgets/PotionBalance/Beam");
    ASSERT_TRUE(beam && pan && before);
    EXPECT_EQ((*before)["angle"].get<double>(), 0.0);
    EXPECT_NEAR((*beam)["angle"].get<double>(), 20.0, 0.05);
    EXPECT_NEAR((*pan)["angle"].get<double>(), 0.0, 0.05);
}

class TeaLeg : public testsupport::LegSuite<TeaLeg> {
protected:
    static const testsupport::LegRun& run() { return leg("floor2-tea"); }
};

TEST_F(TeaLeg, TheTeapotHeldOverTheCupFillsItWithTea) {
    const testsupport::LegRun& r = run();
    ASSERT_EQ(r.status, 0) << r.log.substr(0, 4000);
    EXPECT_EQ(r.log.find("step skipped"), std::string::npos);
    EXPECT_NE(r.log.find("FillCupOnHit 'Teapot': filled 'Teacup' with tea"), std::string::npos);
    // Held above and to the right of the cup while it pours; let go, it comes down to the floor.
    const auto pouring = r.object("royal-teapot-pouring", "Floor2/Teapot");
    const auto cup = r.object("royal-teapot-pouring", "Floor2/TeaCorner/Teacup");
    const auto filled =
        r.object("royal-teacup-filled", "Floor2/CharaFloor_Front/Teapot");  // on the floor area
    ASSERT_TRUE(pouring && cup && filled);
    EXPECT_GT(centre(*pouring)[0], centre(*cup)[0]);
    EXPECT_LT(centre(*pouring)[1], centre(*cup)[1] - 0.5 * kScale);
    EXPECT_GT(centre(*filled)[1], centre(*pouring)[1] + 0.5 * kScale);
}

class SlideLeg : public testsupport::LegSuite<SlideLeg> {
protected:
    static const testsupport::LegRun& run() { return leg("floor5-slide"); }
};

double bottom(const json& o) {
    return o["rect"][1].get<double>() + o["rect"][3].get<double>();
}

TEST_F(SlideLeg, SongshuRidesTheSlideDownAndLandsOnTheFloor) {
    const testsupport::LegRun& r = run();
    ASSERT_EQ(r.status, 0) << r.log.substr(0, 4000);
    EXPECT_EQ(r.log.find("step skipped"), std::string::npos);
    const auto seat = r.object("cute-slide-start", "Floor5/Slide/Seat");
    ASSERT_TRUE(seat);
    ASSERT_TRUE(r.object("cute-slide-start", "Floor5/CharaFloor_Front/songshu"));

    // Riding: off the seat's count, carried by the slide and turned down the chute; its own
    // collider and the seat's are off, so nobody else can climb on.
    const auto riding = r.object("cute-slide-riding", "Floor5/Slide/Seat/songshu/Body");
    ASSERT_TRUE(riding) << "songshu rides on the slide's seat";
    EXPECT_LT((*riding)["angle"].get<double>(), -19.0);
    EXPECT_GT((*riding)["angle"].get<double>(), -36.0);
    EXPECT_FALSE(r.object("cute-slide-riding", "Floor5/Slide/Seat/songshu"));
    EXPECT_FALSE(r.object("cute-slide-riding", "Floor5/Slide/Seat"));
    EXPECT_GT(centre(*riding)[0], centre(*seat)[0]);

    // Landed: upright on the floor line at the chute's foot, its collider back; the seat is back
    // at the top of the ladder and takes the next rider.
    const auto landed = r.object("cute-slide-landed", "Floor5/songshu");
    const auto ground = r.object("cute-slide-landed", "Floor5/Ground/GroundLine");
    const auto seatAfter = r.object("cute-slide-landed", "Floor5/Slide/Seat");
    ASSERT_TRUE(landed && ground && seatAfter);
    EXPECT_EQ((*landed)["angle"].get<double>(), 0.0);
    EXPECT_NEAR(bottom(*landed), (*ground)["rect"][1].get<double>(), 0.1 * kScale);
    EXPECT_GT(centre(*landed)[0], centre(*seat)[0] + 1.0 * kScale);
    EXPECT_EQ((*seatAfter)["rect"], (*seat)["rect"]);
}

TEST_F(SlideLeg, ThePanelsCandyCrownsSongshuAndTheDuckStaysOut) {
    const testsupport::LegRun& r = run();
    ASSERT_EQ(r.status, 0) << r.log.substr(0, 4000);
    // Eaten: the candy is gone and the crown sits on songshu's head, above its face.
    const auto crown = r.object("cute-head-effect", "Floor5/songshu/Head/Crown_Cute");
    const auto songshu = r.object("cute-head-effect", "Floor5/songshu");
    ASSERT_TRUE(crown && songshu);
    EXPECT_LT(centre(*crown)[1], (*songshu)["rect"][1].get<double>() + 0.2 * kScale);
    EXPECT_NEAR(centre(*crown)[0], centre(*songshu)[0], 0.1 * kScale);
    const json shot = r.objects("cute-head-effect");
    for (const json& o : shot["objects"])
        EXPECT_EQ(o.value("path", "").find("foodf_cute_01(Clone)"), std::string::npos) << "not eaten";
    EXPECT_TRUE(r.object("cute-head-effect", "Floor5/CharaFloor_Front/foodf_cute_02(Clone)"));
}

}  // namespace
