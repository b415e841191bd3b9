// Line renderers (width, colour along the line, round caps) and particle systems (emission over
// time and distance, lifetime, pause, stop, colour over life, repeatable with a seed).
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

using namespace eng;
using rt::RenderWorld;

TEST_F(RenderWorld, LineHasItsWidthColoursAndCaps) {
    auto* line = world.add<LineRenderer>("Line");
    line->setPositions({{-1, 0, 0}, {1, 0, 0}});
    line->setStartWidth(0.4f);  // 4 px
    line->setEndWidth(0.4f);
    line->setStartColor(Color::red);
    line->setEndColor(Color::blue);
    draw();
    const Color32 left = at(11, 20), right = at(28, 20);
    EXPECT_GT(left.r, 200);
    EXPECT_LT(left.b, 60);
    EXPECT_GT(right.b, 200);
    EXPECT_LT(right.r, 60);
    EXPECT_EQ(at(20, 21).a, 255);                  // inside the width
    EXPECT_EQ(at(20, 23), rt::c32(Color::black));  // outside it
    EXPECT_EQ(at(8, 20), rt::c32(Color::black));   // flat end: nothing past the point

    line->setNumCapVertices(2);
    draw();
    EXPECT_GT(at(8, 20).r, 200);  // a round cap reaches half the width past the end

    // Local points follow the object.
    line->setUseWorldSpace(false);
    line->transform()->setPosition({0, 1, 0});
    draw();
    EXPECT_EQ(at(20, 20), rt::c32(Color::black));
    EXPECT_GT(at(20, 30).a, 0);
}

TEST_F(RenderWorld, ParticlesEmitLiveAndPause) {
    auto* ps = world.add<ParticleSystem>("Sparks");
    ps->main.startLifetime = 0.5f;
    ps->main.startSpeed = 0.0f;
    ps->emission.rateOverTime = 60.0f;  // one a frame at 60 Hz
    world.step(30);
    EXPECT_TRUE(ps->isPlaying());  // plays on awake
    const int live = ps->particleCount();
    EXPECT_GE(live, 28);  // half a second of particles alive, older ones gone
    EXPECT_LE(live, 31);

    ps->pause();
    EXPECT_TRUE(ps->isPaused());
    world.step(60);
    EXPECT_EQ(ps->particleCount(), live) << "paused: nothing is born or dies";

    ps->play();
    world.step(1);
    EXPECT_TRUE(ps->isPlaying());
    ps->stop();
    EXPECT_TRUE(ps->isStopped());
    world.step(60);
    EXPECT_EQ(ps->particleCount(), 0) << "stopped: the rest die out";

    ps->play();
    world.step(5);
    ps->stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(RenderWorld, ParticlesEmitOverDistanceAndRepeatWithASeed) {
    auto run = [&](std::uint64_t seed) {
        Random::seed(seed);
        auto* ps = world.add<ParticleSystem>("Trail");
        ps->emission.rateOverTime = 0.0f;
        ps->emission.rateOverDistance = 10.0f;
        ps->main.startLifetime = 10.0f;
        world.step(1);
        EXPECT_EQ(ps->particleCount(), 0) << "no motion, no particles";
        ps->transform()->setPosition({1.0f, 0, 0});
        world.step(1);
        EXPECT_EQ(ps->particleCount(), 10);
        std::vector<Particle> out;
        ps->getParticles(out);
        Vector3 sum(0.0f);
        for (const Particle& p : out) sum += p.velocity;
        destroyImmediate(ps->gameObject());
        return sum;
    };
    const Vector3 a = run(7), b = run(7);
    EXPECT_EQ(a, b);
}

TEST_F(RenderWorld, ParticleColourOverLifetimeFades) {
    auto* ps = world.add<ParticleSystem>("Glow");
    ps->stop();  // it played on awake; only the one emitted below should live
    ps->main.startSpeed = 0.0f;
    ps->main.startSize = 1.0f;
    ps->main.startLifetime = 1.0f;
    ps->main.startColor = Color::green;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.start = Color::white;
    ps->colorOverLifetime.end = Color(1, 1, 1, 0);
    ps->emit(1);
    draw();
    EXPECT_GT(at(20, 20).g, 240);
    world.stepSeconds(0.9);
    EXPECT_LT(at(20, 20).g, 60) << "nearly faded at the end of its life";
}
