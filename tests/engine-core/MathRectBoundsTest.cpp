// Rect and Bounds: edge rules of contains and overlap, encapsulate, closest point, ray entry.
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"

using eng::Bounds;
using eng::Rect;
using eng::Vector2;
using eng::Vector3;

// Checks Rect and Bounds with small numbers whose corners and centres can be compared exactly. The
// two types treat their borders differently: Rect leaves out its maximum edges and needs shared
// area to overlap, while Bounds counts its faces as inside and touching boxes as intersecting.
// Bounds is built from a centre and a full size but stores half sizes.
TEST(MathRect, ContainsIsHalfOpen) {
    const Rect r(1, 2, 3, 4);
    EXPECT_EQ(r.max(), Vector2(4, 6));
    EXPECT_EQ(r.center(), Vector2(2.5f, 4));
    EXPECT_TRUE(r.contains({1, 2}));
    EXPECT_TRUE(r.contains({3.9f, 5.9f}));
    // x = 4 is the maximum edge, 1 + 3, and lies outside, so two rects side by side don't both
    // hold a point on their shared edge.
    EXPECT_FALSE(r.contains({4, 3}));
    EXPECT_FALSE(r.contains({2, 6}));
    EXPECT_FALSE(r.contains({0.9f, 3}));
    // A rect with negative size covers the same area as its flipped form.
    const Rect flipped(4, 6, -3, -4);
    EXPECT_TRUE(flipped.contains({2, 3}));
    EXPECT_FALSE(flipped.contains({5, 3}));
}

TEST(MathRect, OverlapsNeedsSharedArea) {
    const Rect a(0, 0, 2, 2);
    EXPECT_TRUE(a.overlaps(Rect(1, 1, 2, 2)));
    EXPECT_TRUE(a.overlaps(Rect(0.5f, 0.5f, 0.5f, 0.5f)));
    EXPECT_FALSE(a.overlaps(Rect(2, 0, 2, 2)));  // touching edges
    EXPECT_FALSE(a.overlaps(Rect(0, 3, 2, 2)));
    // Negative size again: this covers 1..3 on both axes and shares the square 1..2.
    EXPECT_TRUE(a.overlaps(Rect(3, 3, -2, -2)));
}

TEST(MathRect, EdgeSettersKeepTheOppositeEdge) {
    Rect r = Rect::minMaxRect(1, 1, 5, 3);
    EXPECT_EQ(r, Rect(1, 1, 4, 2));
    r.setXMin(2);
    EXPECT_EQ(r.xMax(), 5.0f);
    // The left edge moved from 1 to 2 while the right stayed at 5, so the width drops from 4 to 3.
    EXPECT_EQ(r.width, 3.0f);
    r.setYMax(10);
    EXPECT_EQ(r.yMin(), 1.0f);
    r.setCenter({0, 0});
    EXPECT_EQ(r.size(), Vector2(3, 9));
    EXPECT_EQ(r.center(), Vector2(0, 0));
}

TEST(MathBounds, ContainsAndIntersectsIncludeFaces) {
    const Bounds b(Vector3(1, 1, 1), Vector3(2, 4, -6));
    // The size of -6 on z is stored as a positive half size of 3.
    EXPECT_EQ(b.extents, Vector3(1, 2, 3));
    EXPECT_EQ(b.min(), Vector3(0, -1, -2));
    EXPECT_TRUE(b.contains({2, 3, 4}));
    EXPECT_TRUE(b.contains({0, 0, 0}));
    EXPECT_FALSE(b.contains({2.01f, 0, 0}));
    EXPECT_TRUE(b.intersects(Bounds(Vector3(3, 1, 1), Vector3(2, 2, 2))));  // touching at x = 2
    EXPECT_FALSE(b.intersects(Bounds(Vector3(3.5f, 1, 1), Vector3(2, 2, 2))));
}

TEST(MathBounds, EncapsulateAndClosestPoint) {
    Bounds b(Vector3(0), Vector3(2));
    b.encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    // Centre -5 with half size 0.5 reaches down to -5.5.
    b.encapsulate(Bounds(Vector3(0, -5, 0), Vector3(1)));
    EXPECT_EQ(b.min(), Vector3(-1, -5.5f, -1));
    b.encapsulate(Vector3(0));  // already inside: unchanged
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));

    const Bounds unit(Vector3(0), Vector3(2));
    EXPECT_EQ(unit.closestPoint({0.5f, 0.2f, -0.3f}), Vector3(0.5f, 0.2f, -0.3f));
    // Each axis is clamped by itself; y is already in range and stays.
    EXPECT_EQ(unit.closestPoint({5, 0.5f, -9}), Vector3(1, 0.5f, -1));
}

TEST(MathBounds, IntersectRay) {
    const Bounds box(Vector3(0), Vector3(2));
    float distance = -1.0f;
    // The box starts at x = -1, 4 units away. Measuring in multiples of the raw direction would
    // give 2.
    ASSERT_TRUE(box.intersectRay({-5, 0, 0}, {2, 0, 0}, distance));
    EXPECT_FLOAT_EQ(distance, 4.0f);  // along the normalised direction
    ASSERT_TRUE(box.intersectRay({-5, -5, 0}, {1, 1, 0}, distance));
    EXPECT_NEAR(distance, 4.0f * 1.41421356f, 1e-4f);
    ASSERT_TRUE(box.intersectRay({0.5f, 0, 0}, {0, 0, 1}, distance));
    EXPECT_EQ(distance, 0.0f);  // origin inside

    EXPECT_FALSE(box.intersectRay({-5, 0, 0}, {-1, 0, 0}));  // pointing away
    EXPECT_FALSE(box.intersectRay({-5, 3, 0}, {1, 0, 0}));   // parallel, outside the slab
    // The ray reaches x = -1 after 4 steps, when y is already 8.
    EXPECT_FALSE(box.intersectRay({-5, 0, 0}, {1, 2, 0}));   // passes above
    EXPECT_FALSE(box.intersectRay({-5, 0, 0}, {0, 0, 0}));   // no direction
    EXPECT_TRUE(box.intersectRay({-5, 1, 0}, {1, 0, 0}));    // grazing a face
}
