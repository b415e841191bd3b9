// The sprite preparation tool over its three cases (a new parent at the sprite's foot, a sprite on
// a child, an object with a sorting group already): places, parents, sibling orders, the box's
// centre and size, "GroundColl" first with its 2D box; a missing sprite; a second press on a
// prepared object; a scaled object.
#include <gtest/gtest.h>

#include "SceneWorld.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "game/tools/scene/A3.h"

using namespace tt;
using scenetest::ExpectNear;
using scenetest::SceneWorld;

namespace {

// Checks the ground object against the 3D box passed in, so it holds for any sprite size. A failed
// ASSERT here leaves only this helper, and the calling test goes on.
void ExpectGround(eng::GameObject* owner, const eng::BoxCollider* box) {
    ASSERT_GT(owner->transform()->childCount(), 0);
    eng::GameObject* ground = owner->transform()->child(0)->gameObject();
    EXPECT_EQ(ground->name(), A3::kGroundName);
    ExpectNear(ground->transform()->localPosition(), {0, 0, 0}, "GroundColl at the owner's origin");
    const auto* flat = ground->getComponent<eng::BoxCollider2D>();
    ASSERT_NE(flat, nullptr);
    // GroundColl sits at the owner's origin, so the 2D box can repeat the x and y of the 3D box's
    // size and centre unchanged and cover the same rectangle.
    EXPECT_NEAR(flat->size().x, box->size().x, 1e-4f);
    EXPECT_NEAR(flat->size().y, box->size().y, 1e-4f);
    EXPECT_NEAR(flat->offset().x, box->center().x, 1e-4f);
    EXPECT_NEAR(flat->offset().y, box->center().y, 1e-4f);
    // Counting the children by name catches a second GroundColl further down the list, which
    // looking at child 0 alone would miss.
    int grounds = 0;
    for (int i = 0; i < owner->transform()->childCount(); ++i)
        grounds += owner->transform()->child(i)->gameObject()->name() == A3::kGroundName;
    EXPECT_EQ(grounds, 1);
}

}  // namespace

// The cases share one body: the tool object is built differently for each, then the place, group,
// box and ground are checked on whatever object Act returns.
TEST(A3, PreparesTheBoxOwnerInEachOfItsThreeCases) {
    enum class Kind { CreateParent, SpriteOnChild, HasGroup };
    struct Case {
        const char* what;
        Kind kind;
    };
    const Case cases[] = {{"a new parent at the sprite's foot", Kind::CreateParent},
                          {"the sprite on a child", Kind::SpriteOnChild},
                          {"a sorting group already there", Kind::HasGroup}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SceneWorld w;
        eng::GameObject* room = w.world().create("Room");
        // The siblings "Before" and "After" put the tool object at index 1 of 3, so an owner
        // appended at the end or moved to the front would show up.
        w.world().create("Before", room);
        eng::GameObject* tool = nullptr;
        const eng::Vector3 at{2, 1, 0};
        if (k.kind == Kind::SpriteOnChild) {
            tool = w.world().create("Lamp", room);
            tool->transform()->setPosition(at);
            // The sprite stands half a unit above Lamp's origin, so the object that holds the tool
            // and the one that draws are at different places.
            w.SpriteObject("Art", tool, at + eng::Vector3{0, 0.5f, 0});
        } else {
            tool = w.SpriteObject("Chair", room, at);
        }
        w.world().create("After", room);
        // The order 7 marks this group, so the check below can tell a kept group from a replaced
        // one.
        if (k.kind == Kind::HasGroup) tool->addComponent<eng::SortingGroup>()->setSortingOrder(7);
        auto* a3 = tool->addComponent<A3>();
        a3->isCreateParent = k.kind == Kind::CreateParent;
        // The bounds are taken before Act, which may move the object under a new parent. All
        // expected places and sizes come from this unprepared state.
        const eng::Bounds b = tool->getComponentInChildren<eng::SpriteRenderer>()->bounds();

        // Act returns the object that owns the box: the new parent in the first case, the tool
        // object itself in the other two.
        eng::GameObject* owner = a3->Act();
        ASSERT_NE(owner, nullptr);
        if (k.kind == Kind::CreateParent) {
            EXPECT_EQ(owner->name(), A3::kParentName);
            EXPECT_EQ(owner->transform()->parent(), room->transform());
            EXPECT_EQ(owner->transform()->siblingIndex(), 1) << "Obj takes the tool object's place";
            EXPECT_EQ(tool->transform()->parent(), owner->transform());
            // The foot is the bounds' centre lowered by half the height. For a sprite centred at
            // (2, 1) and 3 units high, that would be (2, -0.5).
            ExpectNear(owner->transform()->position(), b.center - eng::Vector3{0, b.extents.y, 0},
                       "Obj at the sprite's foot");
            // Moving under Obj must not shift the sprite on screen, so its local position has to
            // make up for the parent's place at the foot.
            ExpectNear(tool->transform()->position(), at, "the tool object keeps its world place");
            EXPECT_EQ(tool->getComponent<eng::SortingGroup>(), nullptr);
            EXPECT_EQ(tool->getComponent<eng::BoxCollider>(), nullptr);
        } else {
            EXPECT_EQ(owner, tool);
            EXPECT_EQ(tool->transform()->siblingIndex(), 1);
        }
        // "After" is still third, so the new parent took over the old slot and added no extra
        // child to the room.
        EXPECT_EQ(room->transform()->child(2)->gameObject()->name(), "After");
        EXPECT_EQ(owner->getComponents<eng::SortingGroup>().size(), 1u) << "one sorting group";
        if (k.kind == Kind::HasGroup) {
            EXPECT_EQ(owner->getComponent<eng::SortingGroup>()->sortingOrder(), 7) << "the group is kept";
        }
        const auto boxes = owner->getComponents<eng::BoxCollider>();
        // The count is asserted because the lines below index the first box.
        ASSERT_EQ(boxes.size(), 1u);
        // A centre half a height up puts the box's lower edge on the owner's origin. With a height
        // of 3 the centre is at 1.5 and the edge at 1.5 - 1.5 = 0. Depth comes from a constant,
        // since it cannot be taken from a flat sprite.
        ExpectNear(boxes[0]->center(), {0, b.extents.y, 0}, "box centre");
        ExpectNear(boxes[0]->size(), {b.size().x, b.size().y, A3::kBoxDepth}, "box size");
        ExpectGround(owner, boxes[0]);
        w.step();
        EXPECT_EQ(tool->getComponent<A3>(), nullptr) << "the tool goes";
    }
}

// A failed Act must leave no half-finished work: no new parent, group, box or ground. The tool
// also stays on the object, unlike A2, which goes even when it typed nothing.
TEST(A3, WithoutASpriteWhereItLooksChangesNothingAndStays) {
    for (bool createParent : {true, false}) {
        SCOPED_TRACE(createParent ? "isCreateParent" : "children");
        SceneWorld w;
        eng::LogCapture log;
        eng::GameObject* room = w.world().create("Room");
        eng::GameObject* tool = w.world().create("Bare", room);
        // With a new parent only the object's own sprite counts, not a child's.
        if (createParent) w.SpriteObject("Art", tool, {0, 0, 0});
        auto* a3 = tool->addComponent<A3>();
        a3->isCreateParent = createParent;
        EXPECT_EQ(a3->Act(), nullptr);
        EXPECT_TRUE(log.contains("Room/Bare")) << "the object is named";
        // One child means that no empty Obj was left behind in the room.
        EXPECT_EQ(room->transform()->childCount(), 1);
        EXPECT_EQ(tool->transform()->parent(), room->transform());
        EXPECT_EQ(tool->getComponent<eng::SortingGroup>(), nullptr);
        EXPECT_EQ(tool->getComponent<eng::BoxCollider>(), nullptr);
        EXPECT_EQ(tool->transform()->find(A3::kGroundName), nullptr);
        // The frame gives a pending removal time to take effect; without it the next check would
        // prove little.
        w.step();
        EXPECT_NE(tool->getComponent<A3>(), nullptr);
    }
}

// The ground helper compares against the box as it is after the second press, so a ground left at
// an older size would fail.
TEST(A3, RefitsTheBoxAndGroundOfAPreparedObjectInsteadOfAddingMore) {
    SceneWorld w;
    eng::GameObject* tool = w.SpriteObject("Chair", nullptr, {0, 0, 0});
    tool->addComponent<A3>()->Act();
    // The first tool goes during this step, so the second press comes from a newly added one and
    // not from two tools on one object.
    w.step();
    tool->transform()->setLocalScale({1.5f, 1.5f, 1});  // the author resized the sprite
    tool->addComponent<A3>()->Act();
    const auto boxes = tool->getComponents<eng::BoxCollider>();
    ASSERT_EQ(boxes.size(), 1u);
    ExpectGround(tool, boxes[0]);
    EXPECT_EQ(tool->getComponents<eng::SortingGroup>().size(), 1u);
}

TEST(A3, SizesTheBoxInTheOwnersUnitsSoAScaledSpriteIsCoveredOnScreen) {
    SceneWorld w;
    eng::GameObject* tool = w.SpriteObject("Chair", nullptr, {0, 0, 0});
    // Measured before the scale is set, because the renderer's bounds are in world units and grow
    // with it.
    const eng::Vector3 unscaled = tool->getComponent<eng::SpriteRenderer>()->bounds().size();
    tool->transform()->setLocalScale({2, 2, 1});
    auto* box = tool->addComponent<A3>()->Act()->getComponent<eng::BoxCollider>();
    // At scale 2 a sprite 3 units wide has world bounds of 6, and the box must store 6 / 2 = 3.
    // The owner's scale then brings it back to 6 on screen; storing 6 would cover 12.
    ExpectNear(box->size(), {unscaled.x, unscaled.y, A3::kBoxDepth}, "local size = the sprite's own size");
    ExpectNear(box->center(), {0, unscaled.y / 2, 0}, "centre");
}
