// Eases: exact ends for every ease, continuity near the ends, known midpoints, symmetry of the
// in-out forms, and the overshoot parameter.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Ease.h"

using eng::Ease;
using eng::evaluateEase;

namespace {
// Drives evaluateEase through tables of eases and sample times, checking the curves at their ends,
// at known points and against each other. The first table feeds the end checks and holds eases
// that must run from 0 to 1, so Unset is absent and has its own test; the second feeds the
// symmetry check. Both are plain lists, so a new ease gets these checks once it is added to them.
const Ease kMoving[] = {
    Ease::Linear,       Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart,   Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,    Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc,  Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,  Ease::OutBack,  Ease::InOutBack,  Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

// InOutElastic is left out: its phase shift makes the two halves alike in shape only.
const Ease kInOut[] = {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                       Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack,  Ease::InOutBounce};
}  // namespace

TEST(MathEase, EveryEaseEndsExactlyAndIsContinuousThere) {
    for (Ease ease : kMoving) {
        SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(ease));
        EXPECT_EQ(evaluateEase(ease, 0.0f), 0.0f);
        EXPECT_EQ(evaluateEase(ease, 1.0f), 1.0f);
        // Times outside 0..1 give the end values, also for the back and elastic eases that leave
        // that range in between.
        EXPECT_EQ(evaluateEase(ease, -0.5f), 0.0f);
        EXPECT_EQ(evaluateEase(ease, 1.5f), 1.0f);
        // Fixing the ends must not hide a formula that jumps there.
        EXPECT_NEAR(evaluateEase(ease, 1e-6f), 0.0f, 0.01f);
        // The 0.01 tolerance leaves room for ends that are steep but continuous: a circular arc is
        // still about sqrt(2e-6) = 0.0014 away, and an exponential about 2^-10 = 0.001.
        EXPECT_NEAR(evaluateEase(ease, 1.0f - 1e-6f), 1.0f, 0.01f);
        for (float t = 0.0f; t <= 1.0f; t += 0.01f) EXPECT_TRUE(std::isfinite(evaluateEase(ease, t))) << t;
    }
}

TEST(MathEase, UnsetMeansNoMotion) {
    for (float t : {-1.0f, 0.0f, 0.3f, 1.0f, 2.0f}) EXPECT_EQ(evaluateEase(Ease::Unset, t), 0.0f) << t;
}

TEST(MathEase, KnownMidpoints) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // InQuad at 0.5 is 0.25 and OutQuad mirrors it as 1 - 0.25. An in-out form runs the in curve
    // at double speed and half height: InOutCubic at 0.25 is 0.5^3 / 2 = 0.0625. InOutBack
    // differs, as half of InBack at 0.5 would be -0.0438; its -0.0997 needs the overshoot
    // multiplied by 1.525.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 0.13397460f},
        {Ease::OutCirc, 0.5f, 0.86602540f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::OutBounce, 0.9f, 0.988125f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " at " << c.t);
        EXPECT_NEAR(evaluateEase(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(MathEase, InOutFormsArePointSymmetric) {
    for (Ease ease : kInOut) {
        SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(ease));
        for (float t : {0.1f, 0.2f, 0.3f, 0.45f, 0.5f}) {
            // The values at t and 1 - t must add up to 1, so InOutBack, about -0.0997 at 0.25, has
            // to give 1.0997 at 0.75. The sample at 0.5 pins the middle to 0.5.
            EXPECT_NEAR(evaluateEase(ease, t) + evaluateEase(ease, 1.0f - t), 1.0f, 1e-4f) << t;
        }
    }
}

TEST(MathEase, OvershootShapesBackAndElastic) {
    // No overshoot turns the back eases into plain cubics.
    for (float t : {0.2f, 0.5f, 0.8f}) {
        EXPECT_NEAR(evaluateEase(Ease::InBack, t, 0.0f), evaluateEase(Ease::InCubic, t), 1e-6f);
        EXPECT_NEAR(evaluateEase(Ease::OutBack, t, 0.0f), evaluateEase(Ease::OutCubic, t), 1e-6f);
    }
    // The default overshoots by about 10% and a larger one overshoots further.
    float peak = 0.0f, biggerPeak = 0.0f;
    for (float t = 0.0f; t <= 1.0f; t += 0.001f) {
        peak = std::max(peak, evaluateEase(Ease::OutBack, t));
        biggerPeak = std::max(biggerPeak, evaluateEase(Ease::OutBack, t, 3.0f));
    }
    EXPECT_NEAR(peak, 1.1f, 0.005f);
    EXPECT_GT(biggerPeak, peak);

    // Elastic swings past 1; a longer period gives fewer, wider swings, so its first peak is later.
    auto firstPeak = [](float period) {
        // Walks forward until the value first drops, so the time returned belongs to the sample
        // just after the highest one.
        float last = 0.0f;
        for (float t = 0.0f; t <= 1.0f; t += 0.001f) {
            const float v = evaluateEase(Ease::OutElastic, t, 1.0f, period);
            if (v < last) return t;
            last = v;
        }
        // Reached when the curve never falls; the end of the range stands for its peak.
        return 1.0f;
    };
    EXPECT_LT(firstPeak(0.0f), firstPeak(0.6f));
    EXPECT_NEAR(firstPeak(0.0f), firstPeak(0.3f), 0.002f);  // 0 means the usual 0.3
    // One step back from the first drop is the highest sample, which must lie above the end value.
    EXPECT_GT(evaluateEase(Ease::OutElastic, firstPeak(0.0f) - 0.001f), 1.0f);
}
