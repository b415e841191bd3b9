// QuaternionMath: Euler order and read-back, from-to edge cases, look, slerp and rotate-towards.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"

using eng::Mathf;
using eng::Quaternion;
using eng::QuaternionMath;
using eng::Vector3;

namespace {
// Checks QuaternionMath mainly by turning vectors and by measuring the angle between rotations,
// because comparing components would tell q from -q although both turn vectors alike. The axis
// constants and the helper predicates below serve the tests, and the predicates return
// AssertionResult so that a failure prints the measured values. sameRotation rests on
// QuaternionMath::angle, so a mistake there would surface in many tests besides its own.
const Vector3 kRight(1.0f, 0.0f, 0.0f);
const Vector3 kUp(0.0f, 1.0f, 0.0f);
const Vector3 kForward(0.0f, 0.0f, 1.0f);

// q and -q are the same rotation.
testing::AssertionResult sameRotation(const Quaternion& a, const Quaternion& b, float degrees = 0.01f) {
    const float between = QuaternionMath::angle(a, b);
    if (std::isfinite(between) && between <= degrees) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "rotations differ by " << between << " degrees";
}

// Compares by distance, not per component. A NaN makes the <= false, so it ends in the failure
// branch.
testing::AssertionResult near(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
    if (glm::length(a - b) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                       << b.y << ", " << b.z << ")";
}

testing::AssertionResult isUnit(const Quaternion& q) {
    const float length = glm::length(q);
    if (std::fabs(length - 1.0f) < 1e-5f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "length " << length;
}
}  // namespace

TEST(MathQuaternion, EulerAppliesZThenXThenY) {
    // Single-axis turns first pin the sign of each angle: +Y carries forward to right, +X tips
    // forward down and +Z lifts right to up. The combined turns below can then show the order.
    EXPECT_TRUE(near(QuaternionMath::euler(0, 90, 0) * kForward, kRight));
    EXPECT_TRUE(near(QuaternionMath::euler(90, 0, 0) * kForward, -kUp));
    EXPECT_TRUE(near(QuaternionMath::euler(0, 0, 90) * kRight, kUp));
    // X before Y: forward first tips down, and the Y turn leaves down alone.
    EXPECT_TRUE(near(QuaternionMath::euler(90, 90, 0) * kForward, -kUp));
    // Z before X: right first turns up, then the X turn carries up to forward.
    EXPECT_TRUE(near(QuaternionMath::euler(90, 0, 90) * kRight, kForward));
    // Three different angles, so swapped components in the vector overload would show.
    EXPECT_TRUE(sameRotation(QuaternionMath::euler(Vector3(10, 20, 30)), QuaternionMath::euler(10, 20, 30)));
}

TEST(MathQuaternion, EulerAnglesReadBackTheSameRotationInRange) {
    // Mixes plain angles, angles beyond a full turn, X past 90, and X at or near 90 and 270, where
    // Y and Z turn about the same line and only their combination is defined. The angles read back
    // may differ from the input there, so the loop compares rotations.
    const Vector3 angles[] = {
        {0, 0, 0},
        {30, 45, 60},
        {-30, -45, -60},
        {370, -10, 725},
        {89, 10, 20},
        {-89, 200, 300},
        {45, 180, 270},
        {100, 0, 0},
        {180, 0, 0},
        {0, 0, 180},
        {90, 30, 0},
        {90, 0, 30},
        {-90, 0, 45},
        {270, 10, 10},
        {89.99f, 40, 70},
        {-720, 360, -360},
        {12.5f, -359.5f, 359.9f},
    };
    for (const Vector3& a : angles) {
        SCOPED_TRACE(testing::Message() << "euler(" << a.x << ", " << a.y << ", " << a.z << ")");
        const Quaternion q = QuaternionMath::euler(a);
        const Vector3 back = QuaternionMath::eulerAngles(q);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            // The range is half-open: a full turn must read back as 0, not 360.
            EXPECT_LT(back[i], 360.0f);
        }
        // The tolerance is wider than the default because near X = 90 a small rounding error in
        // the sine becomes a much larger error in the angle.
        EXPECT_TRUE(sameRotation(QuaternionMath::euler(back), q, 0.05f));
    }
}

TEST(MathQuaternion, EulerAnglesKeepTheInputWhereItIsUnique) {
    struct Case {
        Vector3 in, out;
    };
    // Results lie in 0..360, so -30 reads back as 330 and 725 as 725 - 720 = 5. X past 90 takes
    // its other form, 180 - X with Y and Z turned by 180: {100, 0, 0} becomes {80, 180, 180}. With
    // X at 90 or 270, Z is expected to be 0 and the turn to sit in Y.
    const Case cases[] = {
        {{30, 45, 60}, {30, 45, 60}}, {{-30, -45, -60}, {330, 315, 300}}, {{370, -10, 725}, {10, 350, 5}},
        {{0, 360, 0}, {0, 0, 0}},     {{100, 0, 0}, {80, 180, 180}},      {{180, 0, 0}, {0, 180, 180}},
        {{90, 30, 0}, {90, 30, 0}},   {{-90, 0, 0}, {270, 0, 0}},
    };
    // Measures the gap around the circle, so 359.999 and 0 count as 0.001 apart.
    auto wrappedGap = [](float a, float b) { return std::fabs(Mathf::deltaAngle(a, b)); };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler(" << c.in.x << ", " << c.in.y << ", " << c.in.z << ")");
        const Vector3 back = QuaternionMath::eulerAngles(QuaternionMath::euler(c.in));
        for (int i = 0; i < 3; ++i)
            EXPECT_LT(wrappedGap(back[i], c.out[i]), 0.01f) << "axis " << i << " " << back[i];
    }
}

TEST(MathQuaternion, FromToRotationEdgeCases) {
    const Quaternion identity = QuaternionMath::identity();
    // A zero vector has no direction to turn from or to, so the result is no rotation.
    EXPECT_TRUE(sameRotation(QuaternionMath::fromToRotation(Vector3(0), kUp), identity));
    EXPECT_TRUE(sameRotation(QuaternionMath::fromToRotation(kUp, Vector3(0)), identity));
    EXPECT_TRUE(sameRotation(QuaternionMath::fromToRotation(Vector3(0), Vector3(0)), identity));
    EXPECT_TRUE(sameRotation(QuaternionMath::fromToRotation(kRight, kRight * 5.0f), identity));
    EXPECT_TRUE(sameRotation(QuaternionMath::fromToRotation(Vector3(1, 2, 3), Vector3(2, 4, 6)), identity));

    // Opposite vectors have a zero cross product, and many axes give a valid half turn. The loop
    // therefore checks unit length, the 180 degree angle and the landing point, not a particular
    // axis. The vectors along the main axes matter because a fixed helper axis would be parallel
    // to one of them.
    const Vector3 opposite[] = {kRight, kUp * 2.0f, kForward, Vector3(1, 1, 1), Vector3(-0.3f, 0.2f, 5.0f)};
    for (const Vector3& from : opposite) {
        SCOPED_TRACE(testing::Message()
                     << "antiparallel to (" << from.x << ", " << from.y << ", " << from.z << ")");
        const Quaternion q = QuaternionMath::fromToRotation(from, -from);
        EXPECT_TRUE(isUnit(q));
        EXPECT_NEAR(QuaternionMath::angle(identity, q), 180.0f, 1e-3f);
        const Vector3 unit = glm::normalize(from);
        EXPECT_TRUE(near(q * unit, -unit));
    }
    // Almost opposite: still lands close to the target and stays finite.
    const Vector3 almost = glm::normalize(Vector3(-1.0f, 1e-4f, 0.0f));
    // The target is about 1e-4 radians short of opposite, so the cross product that gives the axis
    // is tiny and loses digits; hence the looser tolerance.
    EXPECT_TRUE(near(QuaternionMath::fromToRotation(kRight, almost) * kRight, almost, 1e-3f));
}

TEST(MathQuaternion, FromToRotationTurnsTheShortestWay) {
    struct Case {
        Vector3 from, to;
    };
    // Lengths differ on purpose, down to 0.01, since only the directions may matter.
    const Case cases[] = {
        {kRight, kUp},
        {kForward, Vector3(1, 1, 0)},
        {Vector3(3, -1, 2), Vector3(-1, 4, 0.5f)},
        {kUp, kRight * 0.01f},
    };
    for (const Case& c : cases) {
        const Quaternion q = QuaternionMath::fromToRotation(c.from, c.to);
        EXPECT_TRUE(isUnit(q));
        EXPECT_TRUE(near(q * glm::normalize(c.from), glm::normalize(c.to)));
        // Landing on the target is not enough, because an extra twist about it would land there
        // too. The smallest possible turn equals the angle between the directions, so a larger one
        // reveals a twist.
        const float expected =
            std::acos(glm::dot(glm::normalize(c.from), glm::normalize(c.to))) * Mathf::Rad2Deg;
        EXPECT_NEAR(QuaternionMath::angle(QuaternionMath::identity(), q), expected, 1e-3f);
    }
    EXPECT_TRUE(sameRotation(QuaternionMath::fromToRotation(kRight, kUp), QuaternionMath::euler(0, 0, 90)));
}

TEST(MathQuaternion, AngleAxisAndLookRotation) {
    // A zero axis gives no rotation, and an axis of length 3 must act like a unit one; used as it
    // is, it would spoil the quaternion's length.
    EXPECT_TRUE(sameRotation(QuaternionMath::angleAxis(45, Vector3(0)), QuaternionMath::identity()));
    EXPECT_TRUE(sameRotation(QuaternionMath::angleAxis(90, kUp * 3.0f), QuaternionMath::euler(0, 90, 0)));

    EXPECT_TRUE(sameRotation(QuaternionMath::lookRotation(kRight), QuaternionMath::euler(0, 90, 0)));
    EXPECT_TRUE(sameRotation(QuaternionMath::lookRotation(kForward), QuaternionMath::identity()));
    EXPECT_TRUE(sameRotation(QuaternionMath::lookRotation(Vector3(0)), QuaternionMath::identity()));

    const Vector3 forward = glm::normalize(Vector3(1, 2, -3));
    const Quaternion look = QuaternionMath::lookRotation(forward * 4.0f, kUp);
    EXPECT_TRUE(near(look * kForward, forward));
    EXPECT_NEAR(glm::dot(look * kRight, kUp), 0.0f, 1e-5f);  // no roll: right stays level
    // A level right vector also fits a view that is upside down; this rules that out.
    EXPECT_GT(glm::dot(look * kUp, kUp), 0.0f);

    // Forward along up has no defined roll; it must still face the right way and stay finite.
    const Quaternion straightUp = QuaternionMath::lookRotation(kUp, kUp);
    EXPECT_TRUE(isUnit(straightUp));
    EXPECT_TRUE(near(straightUp * kForward, kUp));
}

TEST(MathQuaternion, AngleBetween) {
    const Quaternion a = QuaternionMath::euler(0, 10, 0);
    EXPECT_NEAR(QuaternionMath::angle(a, QuaternionMath::euler(0, 40, 0)), 30.0f, 1e-3f);
    EXPECT_NEAR(QuaternionMath::angle(a, -a), 0.0f, 1e-4f);
    // For a gap of 0.01 degrees the dot product is about 1 - 4e-9, which a float rounds to 1. An
    // angle taken from acos of it would read 0 and miss this tolerance.
    EXPECT_NEAR(QuaternionMath::angle(a, QuaternionMath::euler(0, 10.01f, 0)), 0.01f, 1e-3f);
    // 270 degrees one way is 90 the other, and the smaller angle is reported.
    EXPECT_NEAR(QuaternionMath::angle(QuaternionMath::identity(), QuaternionMath::euler(0, 270, 0)), 90.0f,
                1e-3f);
}

TEST(MathQuaternion, SlerpTakesTheShortArc) {
    const Quaternion a = QuaternionMath::identity();
    const Quaternion b = QuaternionMath::euler(0, 90, 0);
    EXPECT_TRUE(sameRotation(QuaternionMath::slerp(a, b, 0.0f), a));
    EXPECT_TRUE(sameRotation(QuaternionMath::slerp(a, b, 1.0f), b));
    // Factors above 1 stop at the end here, while slerpUnclamped below carries on: twice 90 gives
    // 180.
    EXPECT_TRUE(sameRotation(QuaternionMath::slerp(a, b, 2.0f), b));
    EXPECT_TRUE(sameRotation(QuaternionMath::slerp(a, b, 0.5f), QuaternionMath::euler(0, 45, 0)));
    // -b is b; the blend must not swing the long way round.
    EXPECT_TRUE(sameRotation(QuaternionMath::slerp(a, -b, 0.5f), QuaternionMath::euler(0, 45, 0)));
    EXPECT_TRUE(sameRotation(QuaternionMath::slerpUnclamped(a, b, 2.0f), QuaternionMath::euler(0, 180, 0)));
    // Nearly equal rotations would make the usual slerp formula divide by the sine of a tiny
    // angle.
    EXPECT_TRUE(isUnit(QuaternionMath::slerp(a, QuaternionMath::euler(0, 1e-4f, 0), 0.5f)));
}

TEST(MathQuaternion, RotateTowardsStopsAtTarget) {
    const Quaternion target = QuaternionMath::euler(20, 100, -30);
    Quaternion current = QuaternionMath::identity();
    const float total = QuaternionMath::angle(current, target);
    float previous = total;
    // 40 steps of 7 degrees make 280, more than the 180 that can separate two rotations, so the
    // loop has to arrive.
    for (int i = 0; i < 40; ++i) {
        current = QuaternionMath::rotateTowards(current, target, 7.0f);
        const float left = QuaternionMath::angle(current, target);
        EXPECT_LE(left, previous + 1e-3f);
        previous = left;
    }
    // Compares components exactly, so the last step must yield the target itself, sign included,
    // and later steps must keep it.
    EXPECT_EQ(current, target);
    const Quaternion step = QuaternionMath::rotateTowards(QuaternionMath::identity(), target, 10.0f);
    EXPECT_NEAR(QuaternionMath::angle(QuaternionMath::identity(), step), 10.0f, 1e-2f);
    // The remaining angle shrinks by the full step only if the step lies on the shortest path.
    EXPECT_NEAR(QuaternionMath::angle(step, target), total - 10.0f, 1e-2f);
}

TEST(MathQuaternion, InverseUndoesRotation) {
    const Quaternion q = QuaternionMath::euler(33, -71, 190);
    const Vector3 v(1.5f, -2.0f, 0.25f);
    // The inverse is applied last, so it has to take back the whole turn.
    EXPECT_TRUE(near(QuaternionMath::rotate(QuaternionMath::inverse(q), QuaternionMath::rotate(q, v)), v));
    EXPECT_TRUE(sameRotation(q * QuaternionMath::inverse(q), QuaternionMath::identity()));
}
