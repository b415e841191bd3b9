// Cached world values of transforms: every change of a transform or of anything above it shows
// in the next read of the world matrix, its inverse, the world rotation and the lossy scale,
// however recently they were read.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/testing/TestWorld.h"

using namespace eng;

namespace {

// The world matrix made afresh from the local values up the chain.
Matrix4 fromLocals(const Transform* t) {
    // Each pass multiplies the local matrix on the left, so the walk from leaf to root ends as
    // root * mid * leaf. With a leaf at (1, 2, 3) under a root moved to (5, 0, 0), the translation
    // comes out as (6, 2, 3).
    Matrix4 m(1.0f);
    for (; t; t = t->parent())
        m = glm::translate(Matrix4(1), t->localPosition()) * glm::mat4_cast(t->localRotation()) *
            glm::scale(Matrix4(1), t->localScale()) * m;
    return m;
}

// World rotation and lossy scale: the products of the local ones up the chain.
Quaternion rotationFromLocals(const Transform* t) {
    // The constructor takes w first, so this is the identity rotation. Parents multiply on the
    // left, as in the matrix, because the order of rotations matters.
    Quaternion q(1, 0, 0, 0);
    for (; t; t = t->parent()) q = t->localRotation() * q;
    return q;
}
Vector3 scaleFromLocals(const Transform* t) {
    // This product is taken per component, so its order does not matter and rotations along the
    // chain have no part in it.
    Vector3 s(1.0f);
    for (; t; t = t->parent()) s *= t->localScale();
    return s;
}

// GLM matrices are indexed by column first, so a failure message names the column and then the
// row.
void expectNear(const Matrix4& a, const Matrix4& b, const std::string& what) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(a[c][r], b[c][r], 1e-4f) << what << " [" << c << "][" << r << "]";
}

}  // namespace

TEST(TransformCache, WorldValuesFollowEveryChangeAbove) {
    TestWorld world;
    GameObject* root = world.create("Root");
    GameObject* mid = world.create("Mid", root);
    GameObject* leaf = world.create("Leaf", mid);
    GameObject* other = world.create("Other");
    // The offset makes turns and scales higher up show in the leaf's position too, not only in its
    // axes.
    leaf->transform()->setLocalPosition({1, 2, 3});
    other->transform()->setPosition({-4, 0, 0});

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes build on each other, since the hierarchy is not reset between them. The order
    // matters: the new parent can affect the leaf only after the leaf has moved to it, and before
    // it moves back.
    const std::vector<Change> changes = {
        {"root moves",
         [&] {
             root->transform()->setLocalPosition({5, 0, 0});
         }},
        {"root turns",
         [&] {
             root->transform()->setLocalEulerAngles({0, 0, 30});
         }},
        {"mid scales",
         [&] {
             mid->transform()->setLocalScale({2, 0.5f, 1});
         }},
        {"mid turns in world space",
         [&] {
             mid->transform()->rotate({0, 0, 15}, true);
         }},
        {"mid set to a world place",
         [&] {
             mid->transform()->setPosition({1, 1, 1});
         }},
        {"root translated",
         [&] {
             root->transform()->translate({0, 3, 0});
         }},
        {"leaf moves to another parent keeping its pose",
         [&] { leaf->transform()->setParent(other->transform()); }},
        {"the new parent turns",
         [&] {
             other->transform()->setRotation(quaternionFromEuler({0, 0, -45}));
         }},
        {"leaf moves back keeping its locals",
         [&] { leaf->transform()->setParent(mid->transform(), false); }},
        {"mid becomes a root", [&] { mid->transform()->setParent(nullptr); }},
        {"leaf turns locally",
         [&] {
             leaf->transform()->setLocalRotation(quaternionFromEuler({10, 20, 30}));
         }},
    };
    for (const Change& change : changes) {
        // Read everything first, so that each transform holds clean cached values.
        for (GameObject* o : {root, mid, leaf, other}) {
            o->transform()->localToWorldMatrix();
            o->transform()->worldToLocalMatrix();
        }
        change.apply();
        // All four objects are checked after each change, so one that should have stayed put is
        // compared as well.
        for (GameObject* o : {root, mid, leaf, other}) {
            const Transform* t = o->transform();
            const Matrix4 expected = fromLocals(t);
            const std::string what = std::string(change.what) + ": " + o->name();
            expectNear(t->localToWorldMatrix(), expected, what);
            // The inverse exists because no scale used here is zero.
            expectNear(t->worldToLocalMatrix(), glm::inverse(expected), what + " inverse");
            const Vector3 p = t->position();
            EXPECT_NEAR(p.x, expected[3].x, 1e-4f) << what;
            EXPECT_NEAR(p.y, expected[3].y, 1e-4f) << what;
            // A quaternion and its negative stand for the same rotation, so the dot product of two
            // equal unit rotations may be 1 or -1. The absolute value accepts both.
            EXPECT_NEAR(std::fabs(glm::dot(t->rotation(), rotationFromLocals(t))), 1.0f, 1e-4f)
                << what << " rotation";
            // For example, once mid is scaled to (2, 0.5, 1) and the other local scales are 1, the
            // leaf's product is (2, 0.5, 1).
            const Vector3 scale = t->lossyScale(), expectedScale = scaleFromLocals(t);
            EXPECT_NEAR(scale.x, expectedScale.x, 1e-4f) << what << " scale";
            EXPECT_NEAR(scale.y, expectedScale.y, 1e-4f) << what << " scale";
        }
    }
}
