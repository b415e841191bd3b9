// The spray toy: its emission rates by frame around a press and a release.
#include <gtest/gtest.h>

#include "GadgetsWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/furniture/props/gadgets/Spa_DragShowEffect.h"
#include "game/play/goods/Toys.h"
#include "game/play/input/DragMoveCam.h"

namespace gadgetstest {
namespace {

// Handles to the spray and its particle system, both owned by the world, so copying this struct is
// harmless. The two rates are read live from the particle system at each call.
struct Sponge {
    tt::Spa_DragShowEffect* spray = nullptr;
    eng::ParticleSystem* part = nullptr;
    float overTime() const { return part->emission.rateOverTime; }
    float overDistance() const { return part->emission.rateOverDistance; }
};

Sponge makeSponge(GadgetsWorld& w) {
    Sponge s;
    eng::GameObject* o = w.create("Sponge", {0, 0, 0});
    o->addComponent<eng::SpriteRenderer>();
    o->addComponent<eng::BoxCollider>()->setSize({0.8f, 0.6f, 1});
    o->addComponent<tt::DragMoveCam>();
    auto* toy = o->addComponent<tt::Toys>();
    toy->Reset();
    toy->this_Coll()->setSize({0.8f, 0.6f, 1});
    toy->offset = {0, 0, 0};
    s.part = w.create("Bubbles", {0, 0, 0}, o)->addComponent<eng::ParticleSystem>();
    // Both rates are set before the spray component is added and started. On its start it
    // remembers them, 20 and 6, and sets the live ones to zero.
    s.part->emission.rateOverTime = 20;
    s.part->emission.rateOverDistance = 6;
    s.spray = o->addComponent<tt::Spa_DragShowEffect>();
    s.spray->part = s.part;
    s.spray->playSound = tt::SoundType::spongeBubble;
    w.step();
    return s;
}

TEST(SprayTest, RatesComeBackOverTimeAtThePressAndOverDistanceAFrameLater) {
    GadgetsWorld w;
    Sponge s = makeSponge(w);
    EXPECT_EQ(s.overTime(), 0.0f);
    EXPECT_EQ(s.overDistance(), 0.0f);
    EXPECT_EQ(s.spray->playRateOverTime, 20.0f);
    EXPECT_EQ(s.spray->playRateOverDistance, 6.0f);
    w.press({0, 0, 0});
    // press has already stepped one frame, so this is the state at the end of the press's own
    // frame: the rate over time is back, the rate over distance is not.
    EXPECT_EQ(s.overTime(), 20.0f);
    EXPECT_EQ(s.overDistance(), 0.0f);
    EXPECT_TRUE(s.spray->sourceItem.isPlaying());
    w.step();
    EXPECT_EQ(s.overTime(), 20.0f);
    EXPECT_EQ(s.overDistance(), 6.0f);
    w.slide({1, 0, 0}, 5);
    // Copied before the lift, so that the loop which was playing can still be asked whether it
    // stopped.
    const tt::PlayingSound loop = s.spray->sourceItem;
    w.lift();
    EXPECT_EQ(s.overTime(), 0.0f);
    EXPECT_EQ(s.overDistance(), 0.0f);
    EXPECT_FALSE(loop.isPlaying());
}

TEST(SprayTest, AReleaseBeforeTheNextFrameKeepsTheSprayOff) {
    GadgetsWorld w;
    Sponge s = makeSponge(w);
    w.press({0, 0, 0});
    // The release falls on the very frame in which the rate over distance would return. Three more
    // frames show that no delayed restore comes through afterwards.
    w.lift();
    w.step(3);
    EXPECT_EQ(s.overTime(), 0.0f);
    EXPECT_EQ(s.overDistance(), 0.0f);
}

TEST(SprayTest, NoParticleSystemIsLoggedAndHarmless) {
    GadgetsWorld w;
    Sponge s = makeSponge(w);
    // Takes the system away from the spray only. s.part still points at it, so its rate can be
    // read, and it stays at the zero set on start.
    s.spray->part = nullptr;
    w.press({0, 0, 0});
    w.step();
    w.lift();
    EXPECT_EQ(s.overTime(), 0.0f);
}

}  // namespace
}  // namespace gadgetstest
