// AnimationCurve: values at keys, Hermite shape between them (tangents scaled by segment
// length), clamping outside, factories and key bookkeeping.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/AnimationCurve.h"

using eng::AnimationCurve;
using eng::Keyframe;

TEST(MathAnimationCurve, HitsKeysAndClampsOutside) {
    const AnimationCurve curve{
        {0.0f, 1.0f, 0.0f, 3.0f}, {0.5f, 4.0f, -2.0f, 5.0f}, {2.0f, -1.0f, 1.0f, 0.0f}};
    EXPECT_EQ(curve.evaluate(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.evaluate(0.5f), 4.0f);
    EXPECT_EQ(curve.evaluate(2.0f), -1.0f);
    EXPECT_EQ(curve.evaluate(-10.0f), 1.0f);
    EXPECT_EQ(curve.evaluate(10.0f), -1.0f);
    EXPECT_EQ(curve.evaluate(std::numeric_limits<float>::infinity()), -1.0f);
    EXPECT_EQ(curve.evaluate(std::numeric_limits<float>::quiet_NaN()), 1.0f);
}

TEST(MathAnimationCurve, HermiteBetweenKeys) {
    // Flat ends: the classic smoothstep shape.
    const AnimationCurve flat{{0.0f, 0.0f}, {1.0f, 1.0f}};
    EXPECT_FLOAT_EQ(flat.evaluate(0.5f), 0.5f);
    EXPECT_NEAR(flat.evaluate(0.25f), 0.15625f, 1e-6f);

    // Tangents are slopes per unit of time, so a segment twice as long bulges twice as far.
    const AnimationCurve bulge{{0.0f, 0.0f, 0.0f, 1.0f}, {2.0f, 0.0f, 0.0f, 0.0f}};
    EXPECT_NEAR(bulge.evaluate(1.0f), 0.25f, 1e-6f);
    const AnimationCurve arriving{{0.0f, 0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 1.0f, 0.0f}};
    EXPECT_NEAR(arriving.evaluate(1.0f), -0.25f, 1e-6f);

    // Each segment uses its own pair of keys.
    const AnimationCurve steps{{0.0f, 0.0f}, {1.0f, 10.0f}, {3.0f, 20.0f}};
    EXPECT_FLOAT_EQ(steps.evaluate(2.0f), 15.0f);
}

TEST(MathAnimationCurve, Factories) {
    const AnimationCurve line = AnimationCurve::linear(1.0f, 2.0f, 3.0f, 6.0f);
    for (float t : {1.0f, 1.5f, 2.0f, 2.75f, 3.0f})
        EXPECT_NEAR(line.evaluate(t), 2.0f + (t - 1.0f) * 2.0f, 1e-5f) << t;
    EXPECT_EQ(line.evaluate(0.0f), 2.0f);
    EXPECT_EQ(line.evaluate(4.0f), 6.0f);

    const AnimationCurve ease = AnimationCurve::easeInOut(0.0f, 10.0f, 2.0f, 20.0f);
    EXPECT_FLOAT_EQ(ease.evaluate(1.0f), 15.0f);
    EXPECT_LT(ease.evaluate(0.2f), 11.0f);  // slow start, unlike the line (11.0)
    EXPECT_GT(ease.evaluate(1.8f), 19.0f);

    EXPECT_EQ(AnimationCurve::constant(0.0f, 1.0f, 7.0f).evaluate(0.4f), 7.0f);
    // Equal times would divide by zero; a single key is kept instead.
    const AnimationCurve point = AnimationCurve::linear(1.0f, 5.0f, 1.0f, 9.0f);
    EXPECT_EQ(point.length(), 1);
    EXPECT_EQ(point.evaluate(0.0f), 5.0f);
    EXPECT_EQ(point.evaluate(3.0f), 5.0f);
}

TEST(MathAnimationCurve, KeysStaySortedAndUnique) {
    AnimationCurve curve{{2.0f, 20.0f}, {0.0f, 0.0f}, {1.0f, 10.0f}, {1.0f, 99.0f}};
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[0].time, 0.0f);
    EXPECT_EQ(curve.keys()[1].value, 10.0f);  // the first key at t = 1 wins
    EXPECT_EQ(curve.keys()[2].time, 2.0f);

    EXPECT_EQ(curve.addKey({1.5f, 15.0f}), 2);
    EXPECT_EQ(curve.addKey({1.5f, 0.0f}), -1);
    EXPECT_EQ(curve.addKey({std::numeric_limits<float>::quiet_NaN(), 0.0f}), -1);
    EXPECT_EQ(curve.length(), 4);
    curve.removeKey(0);
    curve.removeKey(42);  // out of range: ignored
    EXPECT_EQ(curve.evaluate(0.0f), 10.0f);

    EXPECT_EQ(AnimationCurve().evaluate(0.5f), 0.0f);
    EXPECT_EQ(AnimationCurve{Keyframe(3.0f, 4.0f)}.evaluate(-1.0f), 4.0f);
}

TEST(MathAnimationCurve, InfiniteTangentHoldsTheValue) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve stepped{{0.0f, 1.0f, 0.0f, inf}, {1.0f, 5.0f, inf, 0.0f}};
    EXPECT_EQ(stepped.evaluate(0.5f), 1.0f);
    EXPECT_EQ(stepped.evaluate(0.99f), 1.0f);
    EXPECT_EQ(stepped.evaluate(1.0f), 5.0f);
}
