// VectorMath: zero vectors stay finite, signed angles, projection and reflection.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/VectorMath.h"

using eng::Vector2;
using eng::Vector3;
using eng::VectorMath;

// Checks VectorMath for both vector sizes with short examples worked by hand. Degenerate input
// comes first: without a direction, normalising, measuring angles and projecting must return zero,
// because a NaN would spread through later arithmetic. Angles are in degrees and mostly carry a
// tolerance, while lerp ends and axis-aligned results are compared exactly.
TEST(MathVector, ZeroVectorsGiveZeroNotNaN) {
    EXPECT_EQ(VectorMath::normalized(Vector2(0.0f)), Vector2(0.0f));
    EXPECT_EQ(VectorMath::normalized(Vector3(0.0f)), Vector3(0.0f));
    // A vector this short counts as zero and is not scaled up to unit length.
    EXPECT_EQ(VectorMath::normalized(Vector3(1e-7f, 0.0f, 0.0f)), Vector3(0.0f));
    EXPECT_EQ(VectorMath::angle(Vector3(0.0f), Vector3(1, 0, 0)), 0.0f);
    EXPECT_EQ(VectorMath::angle(Vector2(1, 0), Vector2(0.0f)), 0.0f);
    EXPECT_EQ(VectorMath::signedAngle(Vector2(0.0f), Vector2(1, 0)), 0.0f);
    EXPECT_EQ(VectorMath::project(Vector3(1, 2, 3), Vector3(0.0f)), Vector3(0.0f));

    const Vector3 unit = VectorMath::normalized(Vector3(3, 0, 4));
    EXPECT_FLOAT_EQ(VectorMath::magnitude(unit), 1.0f);
    EXPECT_FLOAT_EQ(unit.x, 0.6f);
}

TEST(MathVector, Angles) {
    EXPECT_FLOAT_EQ(VectorMath::angle(Vector3(1, 0, 0), Vector3(0, 5, 0)), 90.0f);
    EXPECT_FLOAT_EQ(VectorMath::angle(Vector3(1, 0, 0), Vector3(-2, 0, 0)), 180.0f);
    // Parallel vectors whose dot product rounds just above 1 must not give NaN from acos.
    EXPECT_NEAR(VectorMath::angle(Vector3(0.1f, 0.2f, 0.3f), Vector3(0.1f, 0.2f, 0.3f) * 3.0f), 0.0f, 1e-3f);
    // The cosine here is about 1 - 5e-7, only a few float steps below 1, so acos of a float cosine
    // is too coarse for this tolerance.
    EXPECT_NEAR(VectorMath::angle(Vector3(1, 0, 0), Vector3(1, 1e-3f, 0)), 0.0572958f, 1e-5f);

    struct Case {
        Vector2 from, to;
        float expected;
    };
    // Counter-clockwise is positive, so swapping the vectors flips the sign. A half turn is
    // expected as 180, not -180, and lengths don't matter.
    const Case cases[] = {
        {{1, 0}, {0, 1}, 90.0f},   {{0, 1}, {1, 0}, -90.0f},  {{1, 0}, {1, -1}, -45.0f},
        {{1, 0}, {-1, 1}, 135.0f}, {{2, 0}, {-1, 0}, 180.0f}, {{0, -1}, {0, -3}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "expected " << c.expected);
        EXPECT_NEAR(VectorMath::signedAngle(c.from, c.to), c.expected, 1e-4f);
        EXPECT_NEAR(VectorMath::angle(c.from, c.to), std::fabs(c.expected), 1e-3f);
    }
}

TEST(MathVector, ProjectReflectScaleCross) {
    // The length of the target cancels out: 5 / 25 * 5 = 1. Its sign does too, as the next line
    // shows.
    EXPECT_EQ(VectorMath::project(Vector3(1, 1, 0), Vector3(0, 5, 0)), Vector3(0, 1, 0));
    EXPECT_EQ(VectorMath::project(Vector3(2, -3, 0), Vector3(0, -1, 0)), Vector3(0, -3, 0));
    // Takes away twice the part along the unit normal: -1 - 2 * (-1) = 1 on y.
    EXPECT_EQ(VectorMath::reflect(Vector3(1, -1, 0), Vector3(0, 1, 0)), Vector3(1, 1, 0));
    EXPECT_EQ(VectorMath::reflect(Vector2(-2, 3), Vector2(1, 0)), Vector2(2, 3));
    EXPECT_EQ(VectorMath::scale(Vector3(1, 2, 3), Vector3(4, 5, -6)), Vector3(4, 10, -18));
    EXPECT_EQ(VectorMath::cross(Vector3(1, 0, 0), Vector3(0, 1, 0)), Vector3(0, 0, 1));
    EXPECT_FLOAT_EQ(VectorMath::dot(Vector2(1, 2), Vector2(3, 4)), 11.0f);
    EXPECT_FLOAT_EQ(VectorMath::distance(Vector3(1, 1, 1), Vector3(4, 5, 1)), 5.0f);
    EXPECT_FLOAT_EQ(VectorMath::sqrMagnitude(Vector2(3, 4)), 25.0f);
}

TEST(MathVector, LerpEndsExactlyAndConversions) {
    // x mixes 1e8 with 1, where a + (b - a) * t would give 0 at t = 1.
    const Vector3 a(1e8f, -3.0f, 0.1f), b(1.0f, 7.0f, -2.0f);
    EXPECT_EQ(VectorMath::lerp(a, b, 1.0f), b);
    EXPECT_EQ(VectorMath::lerp(a, b, 0.0f), a);
    EXPECT_EQ(VectorMath::lerp(a, b, 5.0f), b);
    EXPECT_EQ(VectorMath::lerp(Vector2(0, 0), Vector2(2, 4), 0.5f), Vector2(1, 2));
    EXPECT_EQ(VectorMath::lerpUnclamped(Vector2(0, 0), Vector2(2, 4), -1.0f), Vector2(-2, -4));

    EXPECT_EQ(VectorMath::toVector2(Vector3(1, 2, 3)), Vector2(1, 2));
    EXPECT_EQ(VectorMath::toVector3(Vector2(1, 2)), Vector3(1, 2, 0));
    // z is 0 unless a second argument supplies it.
    EXPECT_EQ(VectorMath::toVector3(Vector2(1, 2), -5.0f), Vector3(1, 2, -5));
}
