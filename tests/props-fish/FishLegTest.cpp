// The sea room's fish leg, run by the built program on the shipped content: the tank's fish swim
// inside the tank, one is carried out and held, let go beside the tank where it stays, then swims
// back in; the sponge held up.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "support/LegRun.h"

namespace {

using nlohmann::json;

// World units from picture pixels, measured on the mast rope (centre x 17) and the floor line
// (top y -3.2), which stand still and stay in view at the room's right end.
struct View {
    double scale = 1280.0 / 19.2;
    double x0 = 0, y0 = 0;  // picture pixel of world (0, 0)
    std::array<double, 2> centre(const json& o) const {
        const auto& r = o["rect"];
        const double cx = r[0].get<double>() + r[2].get<double>() / 2;
        const double cy = r[1].get<double>() + r[3].get<double>() / 2;
        return {(cx - x0) / scale, (y0 - cy) / scale};
    }
    double width(const json& o) const { return o["rect"][2].get<double>() / scale; }
};

View viewOf(const testsupport::LegRun& run, const std::string& shot) {
    View v;
    const auto rope = run.object(shot, "Floor3/SeaPond/MastRope");
    const auto ground = run.object(shot, "Floor3/Ground/GroundLine");
    EXPECT_TRUE(rope && ground) << shot;
    if (!rope || !ground) return v;
    const auto& d = (*rope)["rect"];
    v.x0 = d[0].get<double>() + d[2].get<double>() / 2 - 17.0 * v.scale;
    v.y0 = (*ground)["rect"][1].get<double>() - 3.2 * v.scale;
    return v;
}

bool inTank(const std::array<double, 2>& p) {
    return p[0] > 21.3 && p[0] < 25.1 && p[1] > -2.95 && p[1] < -0.65;
}

class FishLeg : public testsupport::LegSuite<FishLeg> {
protected:
    // One run of the leg carries every check below.
    static const testsupport::LegRun& run() { return leg("floor3-fish"); }
};

TEST_F(FishLeg, RunsCleanly) {
    EXPECT_EQ(run().status, 0) << run().log.substr(0, 4000);
    EXPECT_EQ(run().log.find("step skipped"), std::string::npos);
    EXPECT_EQ(run().log.find("FishMoveRange"), std::string::npos) << "a range without a point";
}

TEST_F(FishLeg, TheTanksFishSwimInsideTheTank) {
    const View first = viewOf(run(), "sea-fish-swimming");
    const View later = viewOf(run(), "sea-fish-swimming-later");
    double moved = 0;
    for (const char* name : {"TankFish1", "TankFish2", "TankFish3"}) {
        const std::string path = std::string("Floor3/FishTank/") + name;
        const auto a = run().object("sea-fish-swimming", path);
        const auto b = run().object("sea-fish-swimming-later", path);
        ASSERT_TRUE(a && b) << path;
        const auto pa = first.centre(*a);
        const auto pb = later.centre(*b);
        EXPECT_TRUE(inTank(pa)) << path << " at " << pa[0] << ", " << pa[1];
        EXPECT_TRUE(inTank(pb)) << path << " at " << pb[0] << ", " << pb[1];
        moved = std::max(moved, std::hypot(pb[0] - pa[0], pb[1] - pa[1]));
    }
    EXPECT_GT(moved, 0.2) << "no fish swam in 4 s";
}

TEST_F(FishLeg, ACarriedFishIsHeldLetGoWhereReleasedAndSwimsBack) {
    // Carried, the fish leaves the tank for the room's root and grows by a fifth.
    const auto held = run().object("sea-fish-held", "Floor3/TankFish1");
    ASSERT_TRUE(held);
    const View v = viewOf(run(), "sea-fish-held");
    const auto ph = v.centre(*held);
    EXPECT_NEAR(ph[0], 26.2, 0.15);
    EXPECT_NEAR(ph[1], -0.6, 0.15);
    EXPECT_NEAR(v.width(*held), 0.96, 0.05);

    const auto released = run().object("sea-fish-released", "Floor3/TankFish1");
    ASSERT_TRUE(released);
    const View r = viewOf(run(), "sea-fish-released");
    const auto pr = r.centre(*released);
    EXPECT_NEAR(pr[0], 25.9, 0.15);
    EXPECT_NEAR(pr[1], -1.6, 0.15);
    EXPECT_NEAR(r.width(*released), 0.8, 0.05);

    const auto back = run().object("sea-fish-back", "Floor3/TankFish1");
    ASSERT_TRUE(back);
    const auto pb = viewOf(run(), "sea-fish-back").centre(*back);
    EXPECT_TRUE(inTank(pb)) << pb[0] << ", " << pb[1];
}

TEST_F(FishLeg, TheSpongeIsHeldUp) {
    const auto sponge = run().object("sea-spray-bubbles", "Floor3/Sponge");
    ASSERT_TRUE(sponge);
    const auto p = viewOf(run(), "sea-spray-bubbles").centre(*sponge);
    EXPECT_NEAR(p[0], 26.6, 0.2);
    EXPECT_GT(p[1], -1.2);
}

}  // namespace
