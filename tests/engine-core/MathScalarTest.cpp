// Mathf: clamping with crossed bounds, exact lerp ends, stepping without overshoot, wrapping.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"

using eng::Mathf;
using eng::Vector2;
using eng::Vector3;

// Checks Mathf with tables of inputs and expected results, and with loops that step a value
// towards a target. Exact comparison is used where a caller relies on landing on a value, as with
// clamp bounds, lerp ends and the last moveTowards step. The loops feed each result back in as the
// next input and are capped, so a value that never arrives fails the test instead of hanging it.
TEST(MathScalar, ClampTreatsBoundsInEitherOrder) {
    struct Case {
        float value, a, b, expected;
    };
    // The second row repeats the first with the bounds swapped and expects the same results.
    const Case cases[] = {
        {5.0f, 1.0f, 3.0f, 3.0f},     {0.0f, 1.0f, 3.0f, 1.0f}, {2.0f, 1.0f, 3.0f, 2.0f},
        {5.0f, 3.0f, 1.0f, 3.0f},     {0.0f, 3.0f, 1.0f, 1.0f}, {2.0f, 3.0f, 1.0f, 2.0f},
        {-7.0f, -2.0f, -5.0f, -5.0f}, {4.0f, 4.0f, 4.0f, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in " << c.a << ".." << c.b);
        EXPECT_EQ(Mathf::clamp(c.value, c.a, c.b), c.expected);
    }
    EXPECT_EQ(Mathf::clamp(10, 5, 1), 5);
    EXPECT_EQ(Mathf::clamp(-10, 5, 1), 1);
    EXPECT_EQ(Mathf::clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::clamp01(-0.5f), 0.0f);
}

// For a = 1e8 and b = 1, b - a rounds to -1e8 in float, so adding it to a gives 0 where 1 is
// wanted.
TEST(MathScalar, LerpEndsExactlyAndClamps) {
    // a + (b - a) * t misses b for operands of very different size; tweens must land exactly.
    EXPECT_EQ(Mathf::lerp(1e8f, 1.0f, 1.0f), 1.0f);
    EXPECT_EQ(Mathf::lerp(0.1f, 1e7f, 0.0f), 0.1f);
    EXPECT_EQ(Mathf::lerp(2.0f, 4.0f, 2.0f), 4.0f);
    EXPECT_EQ(Mathf::lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::lerp(2.0f, 4.0f, 0.25f), 2.5f);
    // The unclamped form runs on past the ends: 2 + 2 * 2 = 6.
    EXPECT_FLOAT_EQ(Mathf::lerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
    EXPECT_FLOAT_EQ(Mathf::lerpUnclamped(2.0f, 4.0f, -1.0f), 0.0f);
}

TEST(MathScalar, InverseLerp) {
    EXPECT_FLOAT_EQ(Mathf::inverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    // A falling range works too: (12 - 20) / (10 - 20) = 0.8.
    EXPECT_FLOAT_EQ(Mathf::inverseLerp(20.0f, 10.0f, 12.0f), 0.8f);
    EXPECT_EQ(Mathf::inverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    EXPECT_EQ(Mathf::inverseLerp(10.0f, 20.0f, 0.0f), 0.0f);
    EXPECT_EQ(Mathf::inverseLerp(5.0f, 5.0f, 5.0f), 0.0f);  // no division by zero
}

TEST(MathScalar, MoveTowardsNeverOvershoots) {
    struct Case {
        float from, to, step;
    };
    // The third case has a step longer than the distance. The last starts on its target, so the
    // loop body is skipped.
    const Case cases[] = {{0.0f, 1.0f, 0.3f}, {1.0f, -2.5f, 0.7f}, {0.0f, 0.1f, 5.0f}, {3.0f, 3.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " by " << c.step);
        float value = c.from;
        for (int i = 0; i < 100 && value != c.to; ++i) {
            const float next = Mathf::moveTowards(value, c.to, c.step);
            EXPECT_LE(std::fabs(next - value), c.step + 1e-6f);
            EXPECT_LE(std::fabs(c.to - next), std::fabs(c.to - value));
            value = next;
        }
        // The last step has to be cut short to land exactly: from 0 by 0.3, about 0.1 is left
        // after three steps.
        EXPECT_EQ(value, c.to);
    }
}

TEST(MathScalar, MoveTowardsVectorsLandsOnTarget) {
    const Vector3 target(3.0f, -4.0f, 12.0f);
    Vector3 value(0.0f);
    int steps = 0;
    while (value != target && steps < 100) {
        const Vector3 next = Mathf::moveTowards(value, target, 1.0f);
        EXPECT_LE(glm::length(next - value), 1.0f + 1e-5f);
        value = next;
        ++steps;
    }
    EXPECT_EQ(value, target);
    // Length 13 at one unit a step; rounding may leave a last sliver for one more step.
    EXPECT_GE(steps, 13);
    EXPECT_LE(steps, 14);

    const Vector2 target2(0.5f, 0.0f);
    // The step of 2 exceeds the distance of 0.5, so the target itself comes back.
    EXPECT_EQ(Mathf::moveTowards(Vector2(0.0f), target2, 2.0f), target2);
    EXPECT_EQ(Mathf::moveTowards(target2, target2, 0.0f), target2);  // zero distance, no NaN
    const Vector2 half = Mathf::moveTowards(Vector2(0.0f), Vector2(0.0f, 4.0f), 1.0f);
    EXPECT_FLOAT_EQ(half.y, 1.0f);
    EXPECT_FLOAT_EQ(half.x, 0.0f);
}

TEST(MathScalar, ApproximatelyIsRelative) {
    EXPECT_TRUE(Mathf::approximately(1.0f, 1.0f + 1e-7f));
    // Here 0.5 is allowed because it is tiny next to 1e6, while 0.0001 next to 1 is refused below.
    // Near zero the allowance is smaller still, so 1e-30 differs from 0.
    EXPECT_TRUE(Mathf::approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::approximately(0.0f, 0.0f));
    EXPECT_TRUE(Mathf::approximately(0.1f + 0.2f, 0.3f));
    EXPECT_FALSE(Mathf::approximately(1.0f, 1.0001f));
    EXPECT_FALSE(Mathf::approximately(0.0f, 1e-30f));
}

TEST(MathScalar, RepeatAndPingPong) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // Negative times wrap upwards: repeat of -0.5 over 2 is -0.5 + 2 = 1.5. pingPong folds over
    // twice the length: 5.5 leaves 1.5 in a period of 4, and -0.5 wraps to 3.5, which folds to 4 -
    // 3.5 = 0.5. At t = length the two part, 0 against 2.
    const Case cases[] = {
        {0.0f, 2.0f, 0.0f, 0.0f},  {1.0f, 2.0f, 1.0f, 1.0f},  {2.0f, 2.0f, 0.0f, 2.0f},
        {3.0f, 2.0f, 1.0f, 1.0f},  {4.0f, 2.0f, 0.0f, 0.0f},  {5.5f, 2.0f, 1.5f, 1.5f},
        {-0.5f, 2.0f, 1.5f, 0.5f}, {-3.0f, 2.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t=" << c.t << " length=" << c.length);
        EXPECT_FLOAT_EQ(Mathf::repeat(c.t, c.length), c.repeat);
        EXPECT_FLOAT_EQ(Mathf::pingPong(c.t, c.length), c.pingPong);
    }
    // A zero length would divide by zero; it gives 0 instead of NaN.
    EXPECT_EQ(Mathf::repeat(3.0f, 0.0f), 0.0f);
    EXPECT_EQ(Mathf::pingPong(3.0f, 0.0f), 0.0f);
    // Tiny negatives round to length itself in t - floor(t / length) * length.
    EXPECT_LT(Mathf::repeat(-1e-9f, 360.0f), 360.0f);
    // In float, 360 - 1e-9 is 360 again, so the result must be brought back into the half-open
    // range.
    EXPECT_GE(Mathf::repeat(-1e-9f, 360.0f), 0.0f);
}

TEST(MathScalar, DeltaAngleTakesTheShortWay) {
    struct Case {
        float current, target, expected;
    };
    // Results lie above -180 and up to 180, so a half turn is positive from either side: 0 to -180
    // gives 180. From 10 to 350 is 340 the long way, so -20 is expected.
    const Case cases[] = {
        {10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f}, {0.0f, 180.0f, 180.0f},  {0.0f, -180.0f, 180.0f},
        {0.0f, 540.0f, 180.0f},  {720.0f, 30.0f, 30.0f}, {-90.0f, 90.0f, 180.0f}, {45.0f, 45.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target);
        EXPECT_NEAR(Mathf::deltaAngle(c.current, c.target), c.expected, 1e-4f);
    }
}

TEST(MathScalar, MoveTowardsAngleCrossesZeroAndStops) {
    float angle = 340.0f;
    // The gap is 30: four steps of 7 and one of 2 reach the target, and the remaining rounds check
    // that it stays there.
    for (int i = 0; i < 20; ++i) {
        const float next = Mathf::moveTowardsAngle(angle, 10.0f, 7.0f);
        EXPECT_LE(std::fabs(Mathf::deltaAngle(angle, next)), 7.0f + 1e-4f);
        // Always approaching from below: never past the target.
        EXPECT_GE(Mathf::deltaAngle(next, 10.0f), -1e-4f);
        angle = next;
    }
    // Compared through deltaAngle, so 10 and 370 both count as arrived.
    EXPECT_NEAR(Mathf::deltaAngle(angle, 10.0f), 0.0f, 1e-4f);
}

TEST(MathScalar, SmoothStepAndSign) {
    EXPECT_EQ(Mathf::smoothStep(2.0f, 6.0f, 0.0f), 2.0f);
    EXPECT_EQ(Mathf::smoothStep(2.0f, 6.0f, 1.0f), 6.0f);
    EXPECT_EQ(Mathf::smoothStep(2.0f, 6.0f, 3.0f), 6.0f);
    EXPECT_FLOAT_EQ(Mathf::smoothStep(2.0f, 6.0f, 0.5f), 4.0f);
    // 3t^2 - 2t^3 at 0.25 is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(Mathf::smoothStep(0.0f, 1.0f, 0.25f), 0.15625f);

    EXPECT_EQ(Mathf::sign(0.0f), 1.0f);
    // Zero counts as positive, and negative zero compares equal to it, so sign gives 1 for both.
    EXPECT_EQ(Mathf::sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::sign(2.5f), 1.0f);
    EXPECT_EQ(Mathf::sign(-1e-30f), -1.0f);
    EXPECT_FLOAT_EQ(90.0f * Mathf::Deg2Rad, Mathf::PI / 2.0f);
    EXPECT_FLOAT_EQ(Mathf::PI * Mathf::Rad2Deg, 180.0f);
}
