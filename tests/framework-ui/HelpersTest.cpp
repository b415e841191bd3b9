// The hint hand's press, lift and tap loop; the particles that home in on a UI element; the glow
// that plays, stops and plays again.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TaskScheduler.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/core/HintHand.h"
#include "game/framework/core/ParMove.h"
#include "game/framework/core/SpecialEffect.h"

using namespace eng;
using tt::HintHand;
using tt::ParMove;
using tt::SpecialEffect;

namespace {

// Wraps the angle into -180 up to but not including 180, so that a slight backward turn reads as a
// small negative number. For 340: 340 + 540 = 880, the remainder by 360 is 160, and less 180 that
// is -20.
float zAngle(const Transform* t) {
    const float z = t->localEulerAngles().z;
    return std::fmod(z + 540.0f, 360.0f) - 180.0f;
}

// A hint object with the two children that HintHand looks for, \"Hand\" and \"ClickHint\". They
// are created before the component, so they are there when it searches.
struct HandWorld {
    TestWorld world{0.05};
    GameObject* root = nullptr;
    Transform* hand = nullptr;
    ParticleSystem* particles = nullptr;
    HintHand* hint = nullptr;
    HandWorld() {
        world.engine().service<RenderSystem>();
        root = world.create("Hint");
        hand = world.create("Hand", root)->transform();
        particles = world.create("ClickHint", root)->addComponent<ParticleSystem>();
        // Nothing but the hint may start the particles, so isPlaying in the tests shows that a
        // press fired them.
        particles->main.playOnAwake = false;
        particles->main.loop = false;
        particles->main.duration = 0.2f;
        hint = root->addComponent<HintHand>();
        world.step();
    }
    // Steps to `seconds` after the start of the test's clock.
    void at(double seconds) { world.stepSeconds(seconds - elapsed_), elapsed_ = seconds; }
    // Game time requested through at() so far. It starts after the constructor's own step, and
    // because at() steps the difference, the times in a test must rise.
    double elapsed_ = 0;
};

TEST(HintHand, FindsItsPartsAndTapsEvery1point8Seconds) {
    HandWorld w;
    ASSERT_EQ(w.hint->hand_Tf.get(), w.hand);
    ASSERT_EQ(w.hint->Click_Partic.get(), w.particles);
    // Hidden first, so the test can tell that ClickHint itself brings the object back.
    w.root->setActive(false);
    w.hint->ClickHint();
    EXPECT_TRUE(w.root->activeSelf()) << "the loop shows the hand";
    EXPECT_NEAR(zAngle(w.hand), -20.0f, 0.01f);
    w.at(0.15);
    EXPECT_NEAR(zAngle(w.hand), -20.0f, 0.01f) << "the press waits 0.2 s";
    EXPECT_FALSE(w.particles->isPlaying());
    w.at(0.55);
    EXPECT_NEAR(zAngle(w.hand), 0.0f, 0.01f);
    EXPECT_TRUE(w.particles->isPlaying()) << "click particles when pressed";
    w.at(0.95);
    EXPECT_NEAR(zAngle(w.hand), 0.0f, 0.01f);
    w.at(1.15);
    // Sampled in the middle of the lift. The wide bounds ask only that the hand is between its two
    // poses, without fixing the easing curve.
    const float lifting = zAngle(w.hand);
    EXPECT_LT(lifting, -1.0f);
    EXPECT_GT(lifting, -19.0f);
    w.at(1.4);
    EXPECT_NEAR(zAngle(w.hand), -20.0f, 0.01f);
    // One round lasts 1.8 s and begins with the 0.2 s wait, so the second press starts at 2.0 s
    // and is under way at 2.1 s.
    w.at(2.1);
    EXPECT_LT(zAngle(w.hand), -1.0f) << "pressing again from 2.0 s";
    w.at(2.4);
    EXPECT_NEAR(zAngle(w.hand), 0.0f, 0.01f);
}

TEST(HintHand, StopLeavesTheHandUprightAndASecondClickHintReplacesTheLoop) {
    HandWorld w;
    w.hint->ClickHint();
    w.at(0.3);
    // This falls inside the first press, between 0.2 s and 0.55 s, so the running loop is replaced
    // while the hand is turning.
    w.hint->ClickHint();  // over the running loop
    w.at(1.2);
    w.hint->StopClickHint();
    EXPECT_TRUE(w.root->activeSelf());
    EXPECT_NEAR(zAngle(w.hand), 0.0f, 0.01f);
    w.at(6.0);
    EXPECT_NEAR(zAngle(w.hand), 0.0f, 0.01f) << "no orphaned loop turns it";
    EXPECT_FALSE(w.hint->clickCoro);
}

TEST(HintHand, OneArgumentCallsPlayNoParticlesAndTheLoopEndsWithTheHand) {
    HandWorld w;
    w.hint->HandsDown(0.1f);
    w.at(0.5);
    EXPECT_NEAR(zAngle(w.hand), 0.0f, 0.01f);
    EXPECT_FALSE(w.particles->isPlaying());
    int lifted = 0;
    // The callback must run once, when the lift is over, and the hand then rests at -20 degrees,
    // the raised pose.
    w.hint->HandsUp(0.0f, [&]() { ++lifted; });
    w.at(1.0);
    EXPECT_EQ(lifted, 1);
    EXPECT_NEAR(zAngle(w.hand), -20.0f, 0.01f);

    // Taken as a difference, because the world may be running tasks of its own.
    const std::size_t before = w.world.engine().tasks().runningCount();
    w.hint->ClickHint();
    EXPECT_EQ(w.world.engine().tasks().runningCount(), before + 1);
    w.world.engine().destroy(w.root);
    w.at(2.0);
    EXPECT_EQ(w.world.engine().tasks().runningCount(), before) << "the loop ends with the hand";
    // Runs on well past another round, so a leftover task would get its chance to touch the
    // destroyed hand. The raw pointers in w are not used after the destroy.
    w.at(5.0);
}

TEST(HintHand, WithoutItsPartsItLogsAndStillShows) {
    // Capturing starts before the world exists, so a message from the component's first frame is
    // caught.
    LogCapture log;
    TestWorld world;
    HintHand* hint = world.add<HintHand>("Bare");
    world.step();
    EXPECT_TRUE(log.contains("no \"Hand\""));
    hint->ClickHint();
    // Longer than two rounds of 1.8 s, so the loop has to pass its press and lift steps without a
    // hand or particles.
    world.stepSeconds(4.0);
    hint->StopClickHint();
    EXPECT_TRUE(hint->gameObject()->activeSelf());
}

struct ParWorld {
    TestWorld world{0.05};
    GameObject* target = nullptr;
    ParticleSystem* par = nullptr;
    ParMove* move = nullptr;
    explicit ParWorld(bool withTarget = true) {
        world.engine().service<RenderSystem>();
        target = world.create("Target");
        target->addComponent<RectTransform>();
        target->transform()->setPosition({5, 0, 0});
        GameObject* o = world.create("Sparkles");
        // Kept inactive while the parts are set up, so the system and ParMove first become active
        // with their settings and target in place.
        o->setActive(false);
        par = o->addComponent<ParticleSystem>();
        par->main.playOnAwake = false;
        par->main.startSpeed = 0;
        par->main.startLifetime = 3;
        par->main.loop = false;
        par->main.maxParticles = 8;
        // With emission off, the particles put in by seed() are the whole population, and the
        // tests can rely on a count of 2.
        par->emission.enabled = false;
        move = o->addComponent<ParMove>();
        if (withTarget) move->target = Handle<RectTransform>(target->getComponent<RectTransform>());
        o->setActive(true);
        world.step();
    }
    // Two still particles at the origin (world): one with velocity x of 0, one drifting in x.
    void seed() {
        std::vector<Particle> ps(2);
        for (Particle& p : ps) {
            // The system simulates in a custom space, so the world origin has to be converted;
            // writing zeros directly would mean the origin of that space.
            p.position = par->toSimulationSpace({0, 0, 0});
            p.startLifetime = p.remainingLifetime = 3;
        }
        ps[0].velocity = {0, 0.001f, 0};
        // Any sideways speed excludes a particle from the pull. This one is so slow that it drifts
        // just 0.002 in 2 s, well inside the 0.01 tolerance of the checks.
        ps[1].velocity = {0.001f, 0, 0};
        par->setParticles(ps, 2);
    }
};

TEST(ParMove, PullsOnlyParticlesWithoutSidewaysSpeedTowardTheTargetAfterItsDelay) {
    ParWorld w;
    EXPECT_EQ(w.par->main.simulationSpace, ParticleSimulationSpace::Custom);
    EXPECT_EQ(w.move->arrPar.size(), 8u) << "a buffer for the system's maximum";
    EXPECT_TRUE(w.par->isPlaying());
    w.seed();
    w.world.stepSeconds(0.5);
    std::vector<Particle> ps;
    ASSERT_EQ(w.par->getParticles(ps), 2);
    EXPECT_NEAR(w.par->worldPosition(ps[0]).x, 0.0f, 0.01f) << "nothing moves before delayTime";
    // 2 s in total, still short of the 3 s lifetime, so both particles are there to be measured.
    w.world.stepSeconds(1.5);
    ASSERT_EQ(w.par->getParticles(ps), 2);
    EXPECT_NEAR(w.par->worldPosition(ps[0]).x, 5.0f, 0.05f) << "pulled to the target";
    EXPECT_NEAR(w.par->worldPosition(ps[1]).x, 0.0f, 0.01f) << "a particle moving sideways is left alone";

    // In the target's space: particles follow the target when it moves.
    w.target->transform()->setPosition({5, 2, 0});
    // The second particle has no speed in y, so its rise to 2 comes entirely from the moved space.
    w.world.step();
    w.par->getParticles(ps);
    EXPECT_NEAR(w.par->worldPosition(ps[1]).y, 2.0f, 0.01f);
}

TEST(ParMove, HidesItsObjectWhenNoParticleIsLeftAndDoesNothingWithoutATarget) {
    ParWorld w;
    w.seed();
    w.world.stepSeconds(1.5);
    EXPECT_TRUE(w.move->gameObject()->activeSelf());
    w.world.stepSeconds(2.0);  // lifetimes of 3 s run out
    EXPECT_FALSE(w.move->gameObject()->activeSelf());

    ParWorld lone(false);
    lone.seed();
    // The same 3.5 s that emptied and hid the first object, so the missing target is what makes
    // the difference.
    lone.world.stepSeconds(3.5);
    EXPECT_TRUE(lone.move->gameObject()->activeSelf()) << "no target: no pull, no hiding";

    LogCapture log;
    TestWorld bare;
    bare.add<ParMove>("NoParticles");
    bare.stepSeconds(2.0);
    EXPECT_TRUE(log.contains("no particle system"));
}

TEST(SpecialEffect, PlaysStopsAndPlaysAgain) {
    TestWorld world{0.05};
    GameObject* glow = world.create("Glow");
    Transform* rays = world.create("guang", glow)->transform();
    auto* effect = glow->addComponent<SpecialEffect>();
    // The first PlayEffect therefore meets an object that has been inactive since before its first
    // frame.
    glow->setActive(false);
    world.step();

    effect->PlayEffect();
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_EQ(rays->localScale().x, 0.0f) << "grows in from nothing";
    world.stepSeconds(0.6);
    EXPECT_FLOAT_EQ(rays->localScale().x, 1.0f);
    // The grow-in is over by now, so any later change of angle belongs to the lasting turn.
    const float turned = rays->localEulerAngles().z;
    world.stepSeconds(1.0);
    EXPECT_GT(std::fabs(rays->localEulerAngles().z - turned), 1.0f) << "it turns on and on";

    effect->StopEffect();
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_EQ(rays->localScale().x, 0.0f);
    const float stopped = rays->localEulerAngles().z;
    world.stepSeconds(0.5);
    EXPECT_FLOAT_EQ(rays->localEulerAngles().z, stopped) << "rewound and paused";

    // A second run must grow in and turn like the first, which shows that StopEffect leaves the
    // animations reusable.
    effect->PlayEffect();
    world.stepSeconds(0.6);
    EXPECT_FLOAT_EQ(rays->localScale().x, 1.0f);
    const float again = rays->localEulerAngles().z;
    world.stepSeconds(0.3);
    EXPECT_NE(rays->localEulerAngles().z, again);
}

}  // namespace
