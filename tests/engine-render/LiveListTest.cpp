// The engine's live renderers and cameras: they follow enable, disable, deactivation and
// destruction, and ties in drawing order follow the hierarchy as objects move in it.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/RenderLists.h"

using namespace eng;
using rt::RenderWorld;

TEST_F(RenderWorld, LiveRenderersFollowEnableDisableAndDestroy) {
    RenderLists& lists = world.engine().service<RenderLists>();
    GameObject* shelf = world.create("Shelf");
    SpriteRenderer* a = addSprite("A", Color::red, {0, 0, 0}, shelf);
    SpriteRenderer* b = addSprite("B", Color::blue, {0, 0, 0}, shelf);
    addSprite("C", Color::green, {5, 0, 0});
    EXPECT_EQ(lists.liveRenderers(), 3u);
    a->setEnabled(false);
    EXPECT_EQ(lists.liveRenderers(), 2u);
    shelf->setActive(false);
    EXPECT_EQ(lists.liveRenderers(), 1u) << "a deactivated parent takes its renderers out";
    shelf->setActive(true);
    EXPECT_EQ(lists.liveRenderers(), 2u) << "the disabled one stays out";
    destroyImmediate(b->gameObject());
    EXPECT_EQ(lists.liveRenderers(), 1u);
    a->setEnabled(true);
    draw();
    EXPECT_EQ(at(20, 20), rt::c32(Color::red));
    ASSERT_EQ(lists.renderers().size(), 2u);
}

TEST_F(RenderWorld, EqualSortsDrawInHierarchyOrderAsObjectsMove) {
    // Same layer, order and depth: the later in the hierarchy is drawn on top.
    GameObject* back = world.create("Back");
    GameObject* front = world.create("Front");
    SpriteRenderer* red = addSprite("Red", Color::red, {0, 0, 0}, back);
    addSprite("Blue", Color::blue, {0, 0, 0}, front);
    draw();
    EXPECT_EQ(at(20, 20), rt::c32(Color::blue));

    back->transform()->setAsLastSibling();
    draw();
    EXPECT_EQ(at(20, 20), rt::c32(Color::red)) << "a sibling moved last comes on top";

    red->transform()->setParent(nullptr);  // a root, the last one
    front->transform()->setAsLastSibling();
    draw();
    EXPECT_EQ(at(20, 20), rt::c32(Color::blue)) << "roots: Back, Red, Front";

    red->transform()->setParent(front->transform());  // under Front, after Blue
    draw();
    EXPECT_EQ(at(20, 20), rt::c32(Color::red));
    red->transform()->setAsFirstSibling();
    draw();
    EXPECT_EQ(at(20, 20), rt::c32(Color::blue));
}

TEST_F(RenderWorld, HiddenCamerasAreNeitherFoundNorDrawnWith) {
    GameObject* helper = world.create("Helper");
    helper->setHidden(true);
    auto* hidden = helper->addComponent<Camera>();
    helper->setTag("MainCamera");
    EXPECT_EQ(Camera::main(), camera);
    const auto all = Camera::allCameras();
    EXPECT_EQ(std::count(all.begin(), all.end(), hidden), 0);

    // Hierarchy order decides between two tagged cameras, also after a move.
    GameObject* first = world.create("First");
    first->setTag("MainCamera");
    auto* earlier = first->addComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    first->transform()->setAsFirstSibling();
    EXPECT_EQ(Camera::main(), earlier);
}
