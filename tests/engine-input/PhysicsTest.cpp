// Collider shapes, bounds and the 3D and 2D ray casts.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "support/InputFixtures.h"

using namespace eng;

namespace {

// The position is set before the component is added, so the collider starts out at its final
// place. Each call makes an object of its own, which a test reaches again through the collider's
// transform() or gameObject().
template <class C>
C* addAt(TestWorld& world, const std::string& name, Vector3 position) {
    GameObject* o = world.create(name);
    o->transform()->setPosition(position);
    return o->addComponent<C>();
}

}  // namespace

// Far is created before Near, so a query that merely returned the first collider it met would fail
// here.
TEST(Physics3D, NearestHitAndBoxesFollowRotationAndScale) {
    TestWorld world;
    auto* far = addAt<BoxCollider>(world, "Far", {0, 0, 10});
    auto* near = addAt<BoxCollider>(world, "Near", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Ray({0, 0, -10}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider.get(), near);
    // The box is one unit deep, so its front face lies at z = 5 - 0.5 = 4.5, which is 14.5 from
    // the origin at z = -10.
    EXPECT_NEAR(hit.distance, 14.5f, 1e-4);
    // The normal points back against the ray, out of the face that was struck.
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4);
    EXPECT_EQ(Physics::raycastAll(Ray({0, 0, -10}, {0, 0, 1})).size(), 2u);
    // A reach of 10 ends at z = 0, short of the front face at 4.5.
    EXPECT_FALSE(Physics::raycast(Ray({0, 0, -10}, {0, 0, 1}), hit, 10.0f));  // out of reach

    // Scaled by 4 in x and turned 90 degrees about z: now 4 units tall.
    near->transform()->setLocalScale({4, 1, 1});
    // Scale works along the box's own x axis before the turn, so the stretched side ends up along
    // world y: 2 units up and 2 down from the centre. A ray at y = 1.8 then strikes it, where the
    // unscaled box stopped at 0.5.
    near->transform()->setEulerAngles({0, 0, 90});
    ASSERT_TRUE(Physics::raycast(Ray({0, 1.8f, -10}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider.get(), near);
    EXPECT_FALSE(Physics::raycast(Ray({1.8f, 0, -10}, {0, 0, 1}), hit, 12.0f));
    EXPECT_NEAR(near->bounds().size().y, 4.0f, 1e-4);

    // A ray from inside a box does not hit that box; layers filter.
    ASSERT_TRUE(Physics::raycast(Ray({0, 0, 5}, {0, 0, 1}), hit));
    // The ray starts at the centre of Near, so the first box it can enter is Far.
    EXPECT_EQ(hit.collider.get(), far);
    // The default mask leaves this layer out. Passing AllLayers below brings Far back, which shows
    // that the mask hid it and not its position.
    far->gameObject()->setLayer(Physics::IgnoreRaycastLayer);
    EXPECT_FALSE(Physics::raycast(Ray({0, 0, 5}, {0, 0, 1}), hit));
    EXPECT_TRUE(Physics::raycast(Ray({0, 0, 5}, {0, 0, 1}), hit, Physics::Infinity, Physics::AllLayers));
}

// The ray runs down the y axis from y = 1, so each expected distance is 1 minus the y at which a
// shape is entered. Colliders are not created in the order of their distances, so the result has
// to be sorted.
TEST(Physics2D, RaycastAllSortsByDistanceWithZeroForAContainingCollider) {
    TestWorld world;
    auto* holder = addAt<BoxCollider2D>(world, "Holder", {0, 0, 0});
    // Spans y from -2 to 2 and so contains the ray's origin, which gives distance 0 instead of
    // being skipped as in the 3D cast.
    holder->setSize({4, 4});
    auto* circle = addAt<CircleCollider2D>(world, "Circle", {0, -6, 0});
    circle->setRadius(1);
    auto* poly = addAt<PolygonCollider2D>(world, "Poly", {0, -10, 0});
    poly->setPoints({{-1, -1}, {1, -1}, {0, 1}});
    auto* edge = addAt<EdgeCollider2D>(world, "Edge", {0, -3, 0});
    edge->setPoints({{-1, 0}, {1, 0}});
    // Circle and Twin both have their top at y = -5, so both give distance 6. The tie is expected
    // in the order they were added.
    auto* twin = addAt<BoxCollider2D>(world, "Twin", {0, -6, 0});  // same entry as the circle
    twin->setSize({2, 2});
    // Stands well to the side of the ray at x = 5 and must be missing from the hits.
    auto* offside = addAt<BoxCollider2D>(world, "Offside", {5, -5, 0});
    (void)offside;

    const auto hits = Physics2D::raycastAll({0, 1}, {0, -1});
    std::vector<std::string> names;
    std::vector<float> distances;
    for (const auto& h : hits) {
        names.push_back(h.gameObject()->name());
        distances.push_back(h.distance);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Holder", "Edge", "Circle", "Twin", "Poly"}));
    // Stops the test on a wrong count, since the lines below index the vector directly.
    ASSERT_EQ(distances.size(), 5u);
    EXPECT_FLOAT_EQ(distances[0], 0.0f);
    EXPECT_NEAR(distances[1], 4.0f, 1e-4);
    EXPECT_NEAR(distances[2], 6.0f, 1e-4);
    EXPECT_NEAR(distances[3], 6.0f, 1e-4);
    EXPECT_NEAR(distances[4], 10.0f, 1e-4);  // the triangle's apex at y = -9

    // A reach of 3.5 ends at y = -2.5, before the edge at y = -3, so only the containing box is
    // left.
    EXPECT_EQ(Physics2D::raycast({0, 1}, {0, -1}, 3.5f).collider.get(), holder);
    EXPECT_EQ(Physics2D::raycastAll({0, 1}, {0, -1}, 3.5f).size(), 1u);
    // Nothing lies above y = 10. A 2D cast reports a miss through a result that converts to false.
    EXPECT_FALSE(Physics2D::raycast({0, 10}, {0, 1}));
}

// A covers x and y from 1 to 3, and B is a circle of radius 0.5 around (3, 2), so the point (2.9,
// 2) is inside both. Once A is disabled, every query must act as if it were gone while B still
// answers.
TEST(Physics2D, OverlapPointAndDisabledCollidersHaveNoBounds) {
    TestWorld world;
    auto* a = addAt<BoxCollider2D>(world, "A", {2, 2, 5});
    a->setSize({2, 2});
    auto* b = addAt<CircleCollider2D>(world, "B", {3, 2, -5});  // other depth: bounds ignore z
    EXPECT_NEAR(a->bounds().center.x, 2, 1e-5);
    EXPECT_NEAR(a->bounds().center.z, 5, 1e-5);
    EXPECT_TRUE(a->boundsOverlap(*b));
    EXPECT_EQ(Physics2D::overlapPoint({2.9f, 2}), a);
    EXPECT_EQ(Physics2D::overlapPointAll({2.9f, 2}).size(), 2u);

    a->setEnabled(false);
    EXPECT_EQ(a->bounds().size(), Vector3(0));
    EXPECT_EQ(a->bounds().center, Vector3(0));
    EXPECT_FALSE(a->boundsOverlap(*b));
    EXPECT_FALSE(a->overlapPoint({2, 2}));
    EXPECT_EQ(Physics2D::overlapPoint({2.9f, 2}), b);
    // The ray ends at y = 2.5. An enabled A would be hit at its top, y = 3, after 7 units; B
    // begins at x = 2.5 and is out of the path.
    EXPECT_FALSE(Physics2D::raycast({2, 10}, {0, -1}, 7.5f));

    auto* box = addAt<BoxCollider>(world, "Box", {0, 0, 0});
    // Deactivating the object must have the same effect as disabling the component: empty bounds
    // and no hit, though the ray runs straight through the box's place.
    box->gameObject()->setActive(false);
    EXPECT_EQ(box->bounds().size(), Vector3(0));
    RaycastHit hit;
    EXPECT_FALSE(Physics::raycast(Ray({0, 0, -5}, {0, 0, 1}), hit));
}

TEST(Physics2D, ShapesFollowTheirTransform) {
    TestWorld world;
    auto* box = addAt<BoxCollider2D>(world, "Box", {10, 0, 0});
    box->setSize({2, 1});
    box->setOffset({1, 0});
    box->transform()->setEulerAngles({0, 0, 90});  // the offset turns too: centre at (10, 1)
    // After the turn the box covers x from 9.5 to 10.5 and y from 0 to 2. Without it, it would
    // cover x from 10 to 12, and the point (11.5, 0) tested next would be inside.
    EXPECT_TRUE(box->overlapPoint({10, 1.9f}));
    EXPECT_FALSE(box->overlapPoint({11.5f, 0}));
    auto* circle = addAt<CircleCollider2D>(world, "Circle", {0, 0, 0});
    // The default radius of 0.5 times the x scale of 3 gives 1.5, so 1.4 is inside and 1.6
    // outside.
    circle->transform()->setLocalScale({3, 1, 1});
    EXPECT_TRUE(circle->overlapPoint({1.4f, 0}));
    EXPECT_FALSE(circle->overlapPoint({1.6f, 0}));
    auto* concave = addAt<PolygonCollider2D>(world, "U", {0, 20, 0});
    // Points are local to the object at y = 20. The notch runs from x = -1 to 1 above local y = 1,
    // so a test against the convex hull would wrongly accept (0, 21.5).
    concave->setPoints({{-2, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {-1, 1}, {-1, 2}, {-2, 2}});
    EXPECT_TRUE(concave->overlapPoint({1.5f, 21.5f}));
    EXPECT_FALSE(concave->overlapPoint({0, 21.5f}));  // inside the notch
}

TEST(Physics2D, CollidersFollowTheMovesOfTheirParents) {
    // Each query reads the collider's cached inverse; a move above it must reach it at once.
    TestWorld world;
    GameObject* tray = world.create("Tray");
    // Item keeps its place at the tray's origin, so its world pose comes entirely from the parent
    // until it is detached.
    GameObject* item = world.create("Item", tray);
    auto* box = item->addComponent<BoxCollider2D>();
    box->setSize({1, 1});
    // Queried before the first move so that a pose is already in use when the parent changes.
    EXPECT_TRUE(box->overlapPoint({0, 0}));
    tray->transform()->setPosition({10, 0, 0});
    EXPECT_FALSE(box->overlapPoint({0, 0}));
    EXPECT_TRUE(box->overlapPoint({10.4f, 0}));
    // The unit box is now 4 wide around x = 10, from 8 to 12.
    tray->transform()->setLocalScale({4, 1, 1});
    EXPECT_TRUE(box->overlapPoint({11.9f, 0}));
    tray->transform()->setLocalEulerAngles({0, 0, 90});  // the long side now runs along y
    EXPECT_FALSE(box->overlapPoint({11.9f, 0}));
    EXPECT_TRUE(box->overlapPoint({10, 1.9f}));
    // The 3D ray runs along z and meets the 2D plane at (10, 1.9), inside the turned box.
    const RaycastHit2D hit = Physics2D::getRayIntersection(Ray({10, 1.9f, -10}, {0, 0, 1}));
    EXPECT_EQ(hit.collider.get(), box);
    // Once detached, the box must stay where it was, so the tray's move on the next line may no
    // longer affect it.
    item->transform()->setParent(nullptr);  // keeps its world pose
    tray->transform()->setPosition({0, 0, 0});
    EXPECT_TRUE(box->overlapPoint({10, 1.9f}));
}
