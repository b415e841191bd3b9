// Water: an item slides to its point on the water's outline (x in at most 0.2 s, y ease-in over
// the longer of that and a time growing with the fall), then every sprite it draws switches to
// the water mask with the water line at its resting height; goods sink by their height (at most
// 0.8) and bob, a character stands 0.8 deep. Leaving the water, by a finger, pushed out by a newer
// item or packed into the tray, gives the plain material back; coming back from the tray redraws
// the line 0.8 above the feet.
#include <gtest/gtest.h>

#include <cmath>

#include "ContainersWorld.h"
#include "engine/render/Sprite.h"
#include "game/framework/core/MyEvent.h"
#include "game/play/containers/WaterVessel.h"
#include "game/play/goods/Toys.h"

using namespace tt;
using namespace containerstest;
using traytest::TrayWorld;

namespace {

constexpr float kEps = 2e-3f;
const eng::Vector3 kPondAt{2, -1, 0};
const eng::Color kBlue{0.2f, 0.5f, 1.0f, 1.0f};

json pond(int maxCount = -1) {
    json water = {
        {"type", "WaterVessel"}, {"pointCount", 2},      {"maskColor", {kBlue.r, kBlue.g, kBlue.b, kBlue.a}},
        {"blendAlpha", 0.4},     {"maxCount", maxCount}, {"howDoWenSetFull", "noMove"}};
    return container("Pond", kPondAt, water, {5, 1}, {at("P0", {-2.5f, 0, 0}), at("P1", {2.5f, 0, 0})});
}

TrayWorld pondWorld(int maxCount = -1) {
    return TrayWorld({}, [maxCount](json& d) {
        TrayWorld::addTo(d, SceneNameType::Floor1, pond(maxCount));
        TrayWorld::addTo(d, SceneNameType::Floor1, item("Duck", {-8, 0, 0}, {0.6f, 0.6f}));
        TrayWorld::addTo(d, SceneNameType::Floor1, item("Log", {-6, 0, 0}, {0.8f, 2.0f}));
        TrayWorld::addTo(d, SceneNameType::Floor1, TrayWorld::roomCharacter("houzi", {-4, -3.6f, 0}));
    });
}

WaterVessel* pondOf(TrayWorld& w) {
    return w.find("Floor1/Pond")->getComponent<WaterVessel>();
}

Goods* goodsNamed(TrayWorld& w, const std::string& name) {
    return w.world().engine().find(name, true)->getComponent<Goods>();
}

// Every sprite renderer of the item is on the water material with the block the water gives.
void expectUnderWater(Goods* g, float line, const eng::Color& color, float alpha) {
    auto renderers = g->gameObject()->getComponentsInChildren<eng::SpriteRenderer>(true);
    ASSERT_FALSE(renderers.empty());
    for (eng::SpriteRenderer* r : renderers) {
        SCOPED_TRACE(r->gameObject()->name());
        EXPECT_EQ(r->material(), WaterVessel::WaterMat());
        ASSERT_TRUE(r->hasPropertyBlock());
        eng::MaterialPropertyBlock b;
        r->getPropertyBlock(b);
        EXPECT_EQ(b.getFloat("_IfMask"), 1.0f);
        const eng::Color c = b.getColor("_MaskColor");
        EXPECT_NEAR(c.r, color.r, 1e-5f);
        EXPECT_NEAR(c.g, color.g, 1e-5f);
        EXPECT_NEAR(c.b, color.b, 1e-5f);
        EXPECT_NEAR(b.getFloat("_AlphaFactor"), alpha, 1e-5f);
        EXPECT_NEAR(b.getFloat("_MaskThreshold"), line, kEps);
        if (r->sprite()) {
            EXPECT_EQ(b.getTexture("_MainTex"), r->sprite()->texture());
        }
    }
}

void expectPlain(Goods* g) {
    for (eng::SpriteRenderer* r : g->gameObject()->getComponentsInChildren<eng::SpriteRenderer>(true))
        EXPECT_NE(r->material(), WaterVessel::WaterMat()) << r->gameObject()->name();
}

// Whole frames of the world's clock for a span of seconds.
int frames(double seconds) {
    return static_cast<int>(std::lround(seconds / TrayWorld::kStep));
}

struct Drop {
    const char* name;
    float fall;      // height above the resting point it is dropped from
    float ySeconds;  // the slide's y time
    float depth;     // how deep it sinks
    float bob;       // how far it bobs up (0: it stands still)
};

class WaterDrop : public ::testing::TestWithParam<Drop> {};

TEST_P(WaterDrop, SlidesSinksAndBobsUnderTheMask) {
    const Drop& d = GetParam();
    TrayWorld w = pondWorld();
    WaterVessel* water = pondOf(w);
    Goods* g = goodsNamed(w, d.name);
    const eng::Vector3 dropAt{2.5f, 2.0f, 0};
    const eng::Vector3 end = water->InVesselEndPos(g, dropAt);
    // 0.1 to the side of its point: the x slide takes 0.1 s.
    g->transform()->setPosition(kPondAt + eng::Vector3(end.x + 0.1f, end.y + d.fall, 0));
    water->InVessel(g, dropAt);
    eng::Transform* tf = g->transform();

    w.step(frames(0.1));
    EXPECT_NEAR(tf->localPosition().x, end.x, kEps) << "x is there after min(|dx|, 0.2) s";
    w.step(frames(d.ySeconds - 0.1) - 1);
    EXPECT_GT(tf->localPosition().y, end.y + kEps) << "still falling a frame before the y time";
    expectPlain(g);
    // The tween completes on the frame after its last value lands (its clock sums whole frames).
    w.step(2);
    EXPECT_NEAR(tf->localPosition().y, end.y, kEps);
    expectUnderWater(g, kPondAt.y + end.y, kBlue, 0.4f);

    w.step(frames(0.5) + 1);
    const float sunk = end.y - d.depth;
    EXPECT_NEAR(tf->localPosition().y, sunk, kEps) << "sunk in 0.5 s";
    w.step(frames(1.0));
    EXPECT_NEAR(tf->localPosition().y, sunk + d.bob, kEps) << "up in 1 s";
    w.step(frames(1.0));
    EXPECT_NEAR(tf->localPosition().y, sunk, kEps) << "and down again in 1 s";
    w.step(frames(0.5));
    EXPECT_NEAR(tf->localPosition().y, sunk + d.bob * 0.5f, 2 * kEps) << "in-out sine: halfway at half time";
}

INSTANTIATE_TEST_SUITE_P(
    Items, WaterDrop,
    ::testing::Values(Drop{"Duck", 4.0f, 0.4f, 0.36f, 0.06f},  // sqrt(4) x 0.2; 0.6 x 0.6 deep; 0.1 x 0.6 bob
                      Drop{"Log", 1.0f, 0.2f, 0.8f, 0.1f},     // both capped for a tall item
                      Drop{"houzi", 2.25f, 0.3f, 0.8f, 0.0f}),  // a character stands 0.8 deep
    [](const auto& info) { return std::string(info.param.name); });

void pickUp(TrayWorld&, WaterVessel*, Goods* g) {
    g->MyOnTouchDown.invoke();
}
void pushOut(TrayWorld& w, WaterVessel* water, Goods*) {
    water->InVessel(goodsNamed(w, "Log"));
}
void packed(TrayWorld&, WaterVessel* water, Goods* g) {
    water->BackBan(static_cast<Character*>(g));
}

struct Leave {
    const char* name;
    const char* item;
    void (*how)(TrayWorld&, WaterVessel*, Goods*);
};

class LeavingWater : public ::testing::TestWithParam<Leave> {};

TEST_P(LeavingWater, GivesThePlainMaterialBack) {
    TrayWorld w = pondWorld(1);
    WaterVessel* water = pondOf(w);
    Goods* g = goodsNamed(w, GetParam().item);
    g->transform()->setPosition(kPondAt + eng::Vector3(0, 0.5f, 0));
    water->InVessel(g);
    w.seconds(1.0);
    ASSERT_EQ(g->gameObject()->getComponentInChildren<eng::SpriteRenderer>(true)->material(),
              WaterVessel::WaterMat());
    GetParam().how(w, water, g);
    w.step();
    expectPlain(g);
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingWater,
                         ::testing::Values(Leave{"PickUp", "Duck", pickUp},
                                           Leave{"PushedOut", "Duck", pushOut},
                                           Leave{"BackBan", "houzi", packed}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WaterTray, ARoundTripRedrawsTheLine08AboveTheFeet) {
    TrayWorld w = pondWorld();
    WaterVessel* water = pondOf(w);
    Character* houzi = w.chara("houzi");
    houzi->transform()->setPosition(kPondAt + eng::Vector3(-1, 0.5f, 0));
    water->InVessel(houzi);
    w.seconds(1.0);
    const float feet = houzi->transform()->position().y;

    w.go(SceneNameType::Floor2, true);
    ASSERT_TRUE(houzi->InStrip());
    expectPlain(houzi);
    w.go(SceneNameType::Floor1, false);
    ASSERT_EQ(houzi->transform()->parent(), water->transform());
    EXPECT_NEAR(houzi->transform()->position().y, feet, kEps);
    expectUnderWater(houzi, feet + WaterVessel::kCharacterDepth, kBlue, 0.4f);
}

TEST(WaterTray, ACharacterPackedStraightFromTheWaterLosesItsMask) {
    TrayWorld w = pondWorld();
    WaterVessel* water = pondOf(w);
    Character* houzi = w.chara("houzi");
    houzi->transform()->setPosition(kPondAt + eng::Vector3(-1, 0.5f, 0));
    water->InVessel(houzi);
    w.seconds(1.0);
    houzi->PutInBanShi();  // as a deleted piece of furniture sends its characters
    w.step();
    ASSERT_TRUE(houzi->InStrip());
    expectPlain(houzi);
}

}  // namespace
